/*
 * Decides, for each filter, whether a record's New Year marks for the year pass; a value outside
 * the listed cases passes.
 */
#include "newyear/NewYearFilter.h"

bool passes(NewYearFilter filter, const NewYearMarks& marks, int year)
{
    switch (filter) {
    case NewYearFilter::All: return true;
    case NewYearFilter::SentNotReceived: return marks.sent && !marks.received;
    case NewYearFilter::ReceivedNotSent: return marks.received && !marks.sent;
    case NewYearFilter::Mourning: return marks.mourning;
    case NewYearFilter::Stopped: return marks.stoppedBy(year);
    }
    return true;
}
