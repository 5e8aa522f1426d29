#pragma once

#include "store/DbSettings.h"
#include "store/RosterFile.h"

#include <QString>
#include <memory>

class App;
class DailyBackup;
class Dialogs;
class HelpKey;
class RosterLock;

// The running program: the lock that keeps a second copy off the database
// file, the App on it, the day's backup (each declared after what it needs,
// so it goes first) and F1's manual.
struct Running {
    Running(std::unique_ptr<RosterLock> lock, std::unique_ptr<App> app);
    ~Running();
    std::unique_ptr<RosterLock> lock;
    std::unique_ptr<App> app;
    std::unique_ptr<DailyBackup> backup;
    std::unique_ptr<HelpKey> help;
};

// The running program's folder.
QString runningProgramFolder();

// Start-up, once the application object exists: locks and opens the roster
// file the settings name (ROSTERA_DB, ROSTERA_DB_KEY; else the default path,
// where a missing file is created empty on the first start, with a message
// saying where) on a thread of its own while the main window is built, and
// builds the App on them; the day's first backup follows in the background once
// the window is painted. F1 opens the manual found from the program folder.
// When anything fails (the file missing, damaged, locked, not writable, already
// open in another copy), it says which file and why, on stderr and in a message
// box, leaves the file and its folder as they were, and returns null: the
// program then ends with status 1.
std::unique_ptr<Running> startRostera(const QString& programFolder, Dialogs& dialogs);
