#pragma once

#include <QString>
#include <memory>

class Database;
class Dialogs;

// Opens the roster file the settings name (ROSTERA_DB, ROSTERA_DB_KEY). When it
// cannot be used, says which file and why, on stderr and in a message box, and
// returns null: the program then ends with a non-zero status.
std::unique_ptr<Database> openRosterDatabase(const QString& programFolder, Dialogs& dialogs);
