#pragma once

#include <QString>
#include <QStringList>
#include <mutex>

class Database;

// Backups of a roster file NAME.mdb: encrypted copies with the same password,
// single files made with the engine's online backup into backups/ beside the
// file, named exactly NAME-YYYYMMDD-HHMMSS-mmm.mdb, readable by their owner
// only, the newest ten kept. A backup is written under a temporary name and
// renamed when complete, so an interrupted one never counts as a backup.

// Writes a backup now, without trimming the set; returns its path. Throws DbError.
QString writeBackup(Database& db);

// Writes a backup and trims the set; returns its path. Throws DbError.
QString makeBackup(Database& db);

// Makes today's first backup unless there is one; returns its path, or empty.
QString makeDailyBackup(Database& db);

// The same through a connection of its own (read-only, a small cache), opened
// and closed while no other backup of the program runs. Throws DbError.
QString makeDailyBackupOf(const QString& path, const QByteArray& key);

// Keeps every backup of the program waiting while it is held (a password change
// must find no other connection on the file).
std::unique_lock<std::recursive_mutex> holdBackups();

// Removes the oldest backups beyond the newest ten, never the files in keep.
void trimBackups(const QString& databasePath, const QStringList& keep = {});

// The backups of a roster file, oldest first.
QStringList backupsOf(const QString& databasePath);

constexpr int keptBackups = 10;
