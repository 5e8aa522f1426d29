#pragma once

#include "roster/PrintJob.h"

class Target;
struct PrintContext;

// print9: the group's member list: a two-line heading, then for each member a
// person line and an address line closed by a rule; a principal and partner
// both in the group share one entry of three lines. Ordered by the list's sort
// key, then by reading. On the preview (scale not 1) and in a "single" run only
// the first page; otherwise new pages with the heading again.
void print9(Target& target, double scale, const PrintContext& context);

// print1: a person line at the target's current height.
void print1(Target& target, const Row& record, double scale);
// print5: an address line at the target's current height; the postal mark when asked for.
void print5(Target& target, const Row& record, double scale, bool postalMark);
