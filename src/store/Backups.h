#pragma once

#include <QString>
#include <QStringList>

class Database;

// Backups of a roster file: encrypted copies with the same password, made with
// the engine's online backup into backups/ beside the file, named by date and
// time (data-20261213-091500-042.mdb), readable by their owner only, the newest ten kept.

// Makes a backup now; returns its path. Throws DbError.
QString makeBackup(Database& db);

// Makes today's first backup unless there is one; returns its path, or empty.
QString makeDailyBackup(Database& db);

// The backups of a roster file, oldest first.
QStringList backupsOf(const QString& databasePath);

constexpr int keptBackups = 10;
