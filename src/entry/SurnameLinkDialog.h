#pragma once

#include "ui/Boundary.h"

#include <QWidget>

class Database;
class EntryWindow;
class TextTableModel;
class QLineEdit;
class QPushButton;
class QTableView;

// Form5 "姓リンク設定": an existing record as the partner of the primary
// person shown in the entry window. Writes only into the entry window.
class SurnameLinkDialog : public QWidget {
    Q_OBJECT
public:
    SurnameLinkDialog(Database& db, Dialogs& dialogs, EntryWindow& entry);

    // 検索: the records whose surname, given name or reading contains the text; the first is current.
    void search();
    // 決定: the current record becomes the partner, unless it is the primary
    // itself or belongs to another pair; nothing without a current row.
    void take();

private:
    void buildControls();

    Database& db;
    Boundary guard;
    EntryWindow& entry;
    TextTableModel* results;
    QLineEdit* searchBox = nullptr;
    QPushButton* searchButton = nullptr;
    QPushButton* takeButton = nullptr;
    QTableView* grid = nullptr;
};
