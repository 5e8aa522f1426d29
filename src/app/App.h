#pragma once

#include "layouts/PrintValues.h"
#include "postal/PostalIndex.h"

#include <memory>

class Database;
class Dialogs;
class MainWindow;

// The program's state for the whole run: the open database and the main
// window. It opens the other windows when the main window asks.
class App {
public:
    // The main window, built beforehand (while the roster opened), shows the roster.
    App(std::unique_ptr<Database> db, std::unique_ptr<MainWindow> window, Dialogs& dialogs);
    App(std::unique_ptr<Database> db, Dialogs& dialogs);
    ~App();

    MainWindow& mainWindow() { return *main; }
    Database& database() { return *db; }
    PrintValues& printValues() { return print; }
    PostalIndex& postalIndex() { return postal; }

private:
    void openEntryWindow();

    std::unique_ptr<Database> db;
    Dialogs& dialogs;
    PrintValues print;
    PostalIndex postal;  // built in the background once the window is up
    std::unique_ptr<MainWindow> main;  // a window open over it goes with it
};
