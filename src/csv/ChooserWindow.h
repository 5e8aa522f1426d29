#pragma once

#include "csv/CsvExport.h"
#include "ui/Boundary.h"

#include <QWidget>
#include <functional>

class Database;
class MainWindow;
class PostalIndex;
class QLabel;
class QPushButton;

// Form7 "インポート／エクスポート": import a CSV file (from the entry window
// only) or export the records: every record from the entry window, the main
// window's group from there (group mode, Label2 "group_exp").
class ChooserWindow : public QWidget {
    Q_OBJECT
public:
    // clearEntry empties the entry window before an import; unused in group mode.
    ChooserWindow(Database& db, Dialogs& dialogs, MainWindow& main, PostalIndex& postal, ExportMode mode,
                  std::function<void()> clearEntry = {});

    // アドレスのインポート: asks for the file and opens the import settings over this window.
    void chooseImportFile();
    // アドレスのエクスポート: asks for the file, writes it and closes.
    void exportFile();

private:
    void buildControls();

    Database& db;
    Boundary guard;
    MainWindow& main;
    PostalIndex& postal;
    ExportMode mode;
    std::function<void()> clearEntry;
    QPushButton* importButton = nullptr;
    QPushButton* exportButton = nullptr;
    QLabel* modeLabel = nullptr;  // Label2
    QLabel* pathLabel = nullptr;  // Label1: the file chosen for import
};
