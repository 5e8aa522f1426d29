#pragma once

#include <QDir>
#include <QString>

// The files that belong to a roster file NAME.mdb: the engine's companions
// (-wal, -shm, -journal), the one-copy lock (.lock) and the backups in the
// folder backups/ beside it, named NAME-YYYYMMDD-HHMMSS-mmm.mdb.

// The folder of the roster's backups.
QDir backupFolder(const QString& rosterPath);

// Whether a file name is one of this roster's backups.
bool isBackupName(const QString& rosterPath, const QString& fileName);

// The backup file name for a moment, e.g. data-20261213-091500-042.mdb.
QString backupName(const QString& rosterPath, const QDateTime& moment);

// Whether a path, its symbolic links followed, is the roster, one of its
// companion files or a file in its backup folder.
bool belongsToRoster(const QString& rosterPath, const QString& path);
