#pragma once

#include "csv/CsvExport.h"
#include "csv/CsvImport.h"
#include "ui/Boundary.h"

#include <QStringList>
#include <QWidget>
#include <vector>

class Database;
class QPushButton;

// "インポート／エクスポート": import a CSV or vCard file (from the entry window
// only) or export the records (CSV in code page 932 or UTF-8, or vCard): every record from the entry window, the main
// window's group from there (group mode).
class ChooserWindow : public QWidget {
    Q_OBJECT
public:
    // group: the group exported in group mode.
    ChooserWindow(Database& db, Dialogs& dialogs, ExportMode mode, const QString& group = {});

    // アドレスのインポート: asks for the file, reads it and asks for the import settings over this window.
    void chooseImportFile();
    // アドレスのエクスポート: asks for the file, writes it and closes.
    void exportFile();

    ExportMode mode() const { return exportMode; }
    // The file last chosen for import; empty before.
    QString importPath() const { return chosenPath; }

signals:
    // A file read for import: its path and content, for the import settings.
    void importRequested(const QString& path, const CsvFileContent& content);

private:
    void buildControls();

    Database& db;
    Boundary guard;
    const ExportMode exportMode;
    const QString group;
    QPushButton* importButton = nullptr;
    QPushButton* exportButton = nullptr;
    QString chosenPath;
};
