#pragma once

#include "layouts/PrintContext.h"

#include <functional>

class Target;

// Told before each card or sheet of a run how many are done (postcards: the
// member about to print is done + 1); false cancels the run.
using RunProgress = std::function<bool(int step)>;

// 全件印刷: every member on the printer at full size. Postcards: one job per
// card, members on their partner's card passed over; labels: one job per
// sheet, as many sheets as the members (and the empty slots before the start
// position) fill; the list: one job of all its pages. Returns false when the
// progress cancelled the run.
bool printAllRecords(Target& printer, const PrintContext& context, const RunProgress& progress);

// １件印刷: the card of the member at the row, the first label sheet, or the
// list's first page, as one job.
void printOneRecord(Target& printer, const PrintContext& context, int row);

// The steps of a full run, for a progress bar: the cards or sheets; 1 for the list.
int runSteps(const PrintContext& context);
