#pragma once

#include <QByteArray>
#include <QString>

// The database password: ROSTERA_DB_KEY, or the roster's original password.
QByteArray databaseKey();

// Where the database file is: ROSTERA_DB when set; else data.mdb in the program
// folder when the user may write there (a build run from its folder); else
// data.mdb in the user's data folder (an installed program).
struct DatabaseLocation {
    QString path;
    bool chosenByUser;  // ROSTERA_DB: a missing file is refused, never created
};
DatabaseLocation databaseLocation(const QString& programFolder);

// The path alone.
QString databasePath(const QString& programFolder);
