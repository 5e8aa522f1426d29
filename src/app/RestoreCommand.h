#pragma once

#include <QStringList>

class QTextStream;

// rostera restore FILE: puts a backup back into the roster after asking on the
// terminal, keeping the current file as one more backup first. The backup must
// open with the roster's password and hold its tables. 0 done, 1 declined or
// refused, 2 a usage error.
int runRestoreCommand(const QStringList& arguments, QTextStream& answers);
