#pragma once

#include "roster/PrintJob.h"

class Target;
struct PrintContext;

// The group's member list: a two-line heading, then for each member a
// person line and an address line closed by a rule; a principal and partner
// both in the group share one entry of three lines. A care-of line comes
// before the person line, the company and department on a line after the address. Ordered by the list's sort
// key, then by reading. The first page alone (the preview, one record
// printed), or every page, each with the heading again.
enum class ListPages { First, All };
void drawList(Target& target, const PrintContext& context, ListPages pages);

// A person line at the target's current height; the title, when there is one, before the name.
void drawListPerson(Target& target, const Row& record, const QString& title = {});
// An address line at the target's current height; the postal mark when asked for.
void drawListAddress(Target& target, const Row& record, bool postalMark);
