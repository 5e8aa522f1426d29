#pragma once

#include "roster/NewYearHistory.h"

#include <QStringList>

// A year's history line: ID, name, sent, received, 喪中 (1 or 0 each), the year
// cards stopped from (empty when they did not), the note.
QStringList historyFields(const NewYearRow& row);

// Writes the lines as a CSV file in code page 932 with CR LF line ends,
// owner-only, whole or not at all, never onto the roster's own files. Throws
// OutputError with the cause. Returns the names of the records holding
// characters code page 932 lacks (written as 〓).
QStringList writeHistoryCsv(const QString& path, const QString& rosterPath, const std::vector<NewYearRow>& rows);
