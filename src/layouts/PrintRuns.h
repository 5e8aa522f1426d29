#pragma once

#include "layouts/PrintContext.h"

#include <functional>

class Target;

// 全件印刷: every record of the list on the printer at full size. Postcards: one
// job per card, the run word empty, currentrow on each record in turn; labels:
// one job per sheet, as many sheets as the records (and the empty slots before
// the start position) fill; the list: one job of all its pages. eachCard runs before each card and once
// after the last (the print screen refreshes its preview there).
void printAllRecords(Target& printer, PrintContext& context, const std::function<void()>& eachCard);

// １件印刷: the card of the record at currentrow, the first label sheet, or the
// list's first page, as one job.
void printOneRecord(Target& printer, PrintContext& context);
