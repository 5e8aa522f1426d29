#pragma once

class Target;
struct PrintContext;

// print3: the address side of the postcard for the record at currentrow, at the
// scale: vertical columns (一般) with the sender block, or a horizontal block
// (the label options). A record whose ID another member of the group holds as
// partner is printed on that member's card: nothing is drawn, and the panel
// steps on in the direction of the run word ("+" ＞, "-" ＜).
void print3(Target& target, double scale, PrintContext& context);
