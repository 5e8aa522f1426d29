#pragma once

#include <QByteArray>
#include <QString>

// The database password: ROSTERA_DB_KEY, or the roster's original password.
QByteArray databaseKey();

// The database file: ROSTERA_DB, or data.mdb in the given program folder.
QString databasePath(const QString& programFolder);
