#pragma once

#include "ui/Boundary.h"

#include <QWidget>
#include <functional>

class Database;
class PreviewCanvas;
class PostalIndex;
class PrintPanel;
class QTimer;
struct PrintValues;

// What the window opening the print screen hands it.
struct PrintFor {
    QString group;                      // the group printed
    std::function<void()> refreshList;  // the opener's list, refreshed as the screen loads
};

// "印刷画面": the preview canvas and the control panel for the group
// chosen in the main window. It starts TypeRoll and fills the panel's font
// selector from TypeRoll's list once the list is complete.
class PrintFrame : public QWidget {
    Q_OBJECT
public:
    // typeroll: the font list program's path.
    PrintFrame(Database& db, Dialogs& dialogs, PrintFor opener, PrintValues& values, PostalIndex& postal,
               const QString& typeroll);

    PrintPanel& panel() { return *controls; }

signals:
    // The panel's 印刷設定, and its choice of labels: the opener builds the settings window.
    void settingsRequested();
    void labelSettingsRequested();

protected:
    // Closing stores the font chosen in the panel.
    void closeEvent(QCloseEvent* event) override;

private:
    void load();
    void fontListTick();
    void startTypeRoll();

    Database& db;
    Boundary guard;
    PrintFor opener;
    PrintValues& values;
    QString typerollPath;
    bool typerollStarted = false;
    PreviewCanvas* canvas;
    PrintPanel* controls;
    QTimer* fontTimer;
};
