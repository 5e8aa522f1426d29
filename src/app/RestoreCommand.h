#pragma once

#include <QStringList>

class QTextStream;

// rostera restore FILE: puts a backup back into the roster after asking on the
// terminal, keeping the current file as one more backup first. It holds the
// roster's one-copy lock (refused while Rostera runs on the file); the backup
// must pass the same checks as the roster and is never changed. The set of
// backups is trimmed afterwards, keeping the file restored and the one kept
// before it. 0 done, 1 declined or refused, 2 a usage error.
int runRestoreCommand(const QStringList& arguments, QTextStream& answers);
