#pragma once

#include "ui/Boundary.h"

#include <QWidget>
#include <array>

class Database;
class QComboBox;
class QLineEdit;
class QPushButton;
struct PrintValues;

// Form9 "印刷設定": the honorific, the sender's postal code, address and name,
// and the list's sort key. 設定 stores the six codes (an empty field as " ") and
// reads them back into the print values.
class PrintSettingsWindow : public QWidget {
    Q_OBJECT
public:
    PrintSettingsWindow(Database& db, Dialogs& dialogs, PrintValues& values);

    // 設定: stores, reloads the print values, closes and signals saved.
    void save();

signals:
    void saved();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void buildControls();
    void showValues();

    Database& db;
    Boundary guard;
    PrintValues& values;
    QComboBox* honorificBox = nullptr;
    std::array<QLineEdit*, 4> senderBoxes{};  // Text1(0..3): postal code, address 1 and 2, name
    QComboBox* sortKeyBox = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* cancelButton = nullptr;
};
