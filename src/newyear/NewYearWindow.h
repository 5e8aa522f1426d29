#pragma once

#include "ui/Boundary.h"

#include <QWidget>

class Database;
class NewYearModel;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableView;

// "年賀状履歴": the New Year cards of a group for one year, sent, received,
// mourning notices and stops, ticked and noted in a table; and the one-key box
// that finds a record by name or reading and records its card as received.
class NewYearWindow : public QWidget {
    Q_OBJECT
public:
    // group: the main window's chosen group; none, or one not listed, shows 全て.
    NewYearWindow(Database& db, Dialogs& dialogs, const QString& group);

    // Reads the rows of the chosen group and year.
    void reload();
    // The one-key box's Enter: records the current match as received.
    void receive();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void connectHandlers();
    void fillGroups(const QString& group);
    void search(const QString& text);
    void step(int rows);
    void setCurrentRow(int row);

    Database& db;
    Boundary guard;
    NewYearModel* model;
    QComboBox* groupBox = nullptr;
    QSpinBox* yearBox = nullptr;
    QComboBox* filterBox = nullptr;
    QLineEdit* receiveBox = nullptr;
    QLabel* status = nullptr;
    QTableView* grid = nullptr;
    QPushButton* closeButton = nullptr;
};
