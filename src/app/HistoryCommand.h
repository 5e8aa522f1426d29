#pragma once

#include <QStringList>

// rostera history: a year of the New Year history of a group (every record by
// default), on stdout or into a CSV file. Returns the exit status; messages go
// to standard error.
int runHistoryCommand(const QStringList& arguments);
