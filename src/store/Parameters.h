#pragma once

#include <QString>
#include <optional>

class Database;

// Settings kept as rows (コード, 値) of パラメータ, at most one row per code.

// The value of a code, or nullopt when the code has no row.
std::optional<QString> readParameter(Database& db, const QString& code);

// The value of a code; a missing code is inserted with the default first.
QString readOrInsertParameter(Database& db, const QString& code, const QString& defaultValue);

// Sets the value of a code that is known to exist.
void updateParameter(Database& db, const QString& code, const QString& value);

// Stores the code with the value, whether or not it existed.
void replaceParameter(Database& db, const QString& code, const QString& value);

void deleteParameter(Database& db, const QString& code);
