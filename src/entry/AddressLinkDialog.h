#pragma once

#include "ui/Boundary.h"

#include <QWidget>

class Database;
class EntryWindow;
class TextTableModel;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;

// Form4 "アドレスリンク設定": an existing メール row for one mail box of the
// entry window, found by mail group or by a search. Writes only into the entry window.
class AddressLinkDialog : public QWidget {
    Q_OBJECT
public:
    // slot: the mail box (0..3: boxes 6, 8, 15, 17) the dialog serves.
    AddressLinkDialog(Database& db, Dialogs& dialogs, EntryWindow& entry, int slot);

    // The group selector's Click: the group's rows; the last one is current.
    void showGroup();
    // 検索: every row containing the text; the first is current.
    void search();
    // 決定: the current row's address and ID go to the mail box; nothing without a current row.
    void take();

private:
    void buildControls();

    Database& db;
    Boundary guard;
    EntryWindow& entry;
    int slot;
    TextTableModel* results;
    QComboBox* groupBox = nullptr;
    QLineEdit* searchBox = nullptr;
    QPushButton* searchButton = nullptr;
    QPushButton* takeButton = nullptr;
    QTableView* grid = nullptr;
};
