#pragma once

#include <QByteArray>
#include <QString>

// The database password: ROSTERA_DB_KEY, or the roster's original password.
QByteArray databaseKey();
// The key every roster without a password of its own is encrypted with.
QByteArray builtInKey();

// Where the database file is: ROSTERA_DB when set; else data.mdb in the program
// folder when it is a build folder the user may write to (build/bin, with
// CMakeCache.txt beside it); else data.mdb in the user's data folder (an
// installed program, run by root too).
struct DatabaseLocation {
    QString path;
    bool chosenByUser;  // ROSTERA_DB: a missing file is refused, never created
};
DatabaseLocation databaseLocation(const QString& programFolder);

// The path alone.
QString databasePath(const QString& programFolder);
