#pragma once

#include "mainwin/RosterModel.h"
#include "roster/EntryState.h"
#include "ui/Boundary.h"

#include <QWidget>

class Database;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

// The main window: the group selector, the roster list and the buttons that open every
// other window. The App opens the window a button requests and hands it the
// chosen group or the open mode. It is built before the roster is open (the
// program builds it meanwhile) and shown once it is.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(Dialogs& dialogs, QWidget* parent = nullptr);

    // The roster the window shows from now on: the window is moved to its
    // stored place and the group names are listed (fillGroupSelector).
    void open(Database& roster);

    // The group names, then 全て; nothing chosen afterwards.
    void fillGroupSelector();
    // The group selector's Click: rebuilds the list for the chosen group.
    void refreshList();
    // The refresh after another window committed a change ("登録", "削除", ...): a
    // failure says the change is done and only the list could not follow.
    void refreshAfter(const QString& change);

    QString chosenGroup() const;
    // The records listed.
    const RosterModel& listed() const;
    // How the entry window is opened: for the record of a row double-clicked,
    // or with none for search (名簿編集).
    RecordId openMode() const { return entryMode; }

signals:
    // 名簿編集 or a double click on a row: the entry window, in the open mode set.
    void entryRequested();
    // 設定: the group add/delete dialog.
    void groupsRequested();
    // グループ編集 with a group chosen: the group edit window, the selection marks written.
    void groupEditRequested();
    // グループ印刷 with a group chosen that has members: the print screen.
    void printRequested();
    // グループＩ／Ｅ with something chosen in the group selector: the chooser in group mode.
    void groupExportRequested();
    // パスワード設定: the password window.
    void passwordRequested();
    // 年賀状履歴: the New Year card history of the chosen group.
    void newYearRequested();
    // The window has closed and stored its position: the program ends.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    bool aGroupIsChosen() const;
    void editGroup();
    void connectHandlers();
    void restorePosition();
    void storePosition();
    void openEntry(RecordId record);

    Database* db = nullptr;  // the roster, once open
    Boundary guard;
    RosterModel* model;
    QComboBox* groupBox = nullptr;
    QLabel* countLabel = nullptr;
    QPushButton* groupsButton = nullptr;     // 設定
    QPushButton* passwordButton = nullptr;   // パスワード設定
    QPushButton* entryButton = nullptr;      // 名簿編集
    QPushButton* quitButton = nullptr;       // 終了
    QPushButton* groupIoButton = nullptr;    // グループＩ／Ｅ
    QPushButton* groupEditButton = nullptr;  // グループ編集
    QPushButton* groupPrintButton = nullptr; // グループ印刷
    QPushButton* newYearButton = nullptr;    // 年賀状履歴
    QPushButton* postalButton = nullptr;     // 郵便番号更新
    QTableView* list = nullptr;
    RecordId entryMode;  // the open mode last requested
};
