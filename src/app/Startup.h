#pragma once

#include "store/DbSettings.h"
#include "store/RosterFile.h"

#include <QString>
#include <future>
#include <memory>

class App;
class DailyBackup;
class Dialogs;
class QLockFile;

// The running program: the lock that keeps a second copy off the database
// file, the App on it and the day's backup (each declared after what it
// needs, so it goes first).
struct Running {
    Running(std::unique_ptr<QLockFile> lock, std::unique_ptr<App> app);
    ~Running();
    std::unique_ptr<QLockFile> lock;
    std::unique_ptr<App> app;
    std::unique_ptr<DailyBackup> backup;
};

// The roster's place and its first try with the usual key, started on a
// thread of its own as the program starts: deriving the key and checking the
// file take about as long as making the application object and building the
// main window, which go on meanwhile. A default roster not made yet is not
// tried: the first start makes it, with a message, then opens it.
struct FirstOpening {
    DatabaseLocation location;
    std::future<RosterForWriting> tried;
};
FirstOpening beginOpening(const QString& programFolder);

// The running program's folder, known before the application object is.
QString runningProgramFolder();

// Start-up: locks and opens the roster file the settings name (ROSTERA_DB,
// ROSTERA_DB_KEY; else the default path, where a missing file is created empty
// on the first start, with a message saying where) and builds the App with its
// main window; the day's first backup follows in the background once the
// window is painted. When anything fails
// (the file missing, damaged, locked, not writable, already open in another
// copy), it says which file and why, on stderr and in a message box, leaves the
// file and its folder as they were, and returns null: the program then ends
// with status 1.
std::unique_ptr<Running> startRostera(FirstOpening opening, Dialogs& dialogs);
std::unique_ptr<Running> startRostera(const QString& programFolder, Dialogs& dialogs);
