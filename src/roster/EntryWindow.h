#pragma once

#include "EntryState.h"

#include <QWidget>
#include <array>
#include <vector>

class Database;
class Dialogs;
class MainWindow;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Form3 "名簿情報入力": one entry (a person, an optional partner, the shared
// postal part) typed in, searched, shown, saved, deleted and unlinked. Opened
// in search mode (the main window's open mode "renewal") or for one record.
class EntryWindow : public QWidget {
    Q_OBJECT
public:
    EntryWindow(Database& db, Dialogs& dialogs, MainWindow& main);

    EntryState state() const;
    void setState(const EntryState& state);

    // 登録: saves the boxes, then clears (search mode) or closes, and refreshes the main list.
    void registerEntry();
    // 検索: lists the records matching the filled boxes.
    void search();
    // The search list's Click: loads the candidate of an item (item 0 does nothing).
    void loadCandidate(int item);
    // クリア: enables 検索, empties the search list and the boxes.
    void clear();
    // cleardata: empties and enables the boxes, empties the record, mail and group labels.
    void cleardata();
    // 削除: deletes the record shown (and its partner) after a confirmation.
    void deleteRecord();
    // 姓: dissolves the pair shown after a confirmation.
    void surnameButton();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void buildBoxes();
    void buildStateLabels();
    void connectButtons();
    void openRecord(const QString& mode);
    bool singleRecordMode() const;
    // A Yes/No question; true for Yes.
    bool confirm(const QString& question);

    Database& db;
    Dialogs& dialogs;
    MainWindow& main;
    std::array<QLineEdit*, EntryState::boxCount> boxes{};
    std::array<QLabel*, 4> mailIdLabels{};
    std::array<QLabel*, 2> groupLines{};
    QLabel* recordIdLabel = nullptr;
    QLabel* partnerIdLabel = nullptr;
    QLabel* lastMailButton = nullptr;  // Label6: index of the mail button last pressed
    QLabel* groupPerson = nullptr;     // Label8: "1" the person, "2" the partner
    QComboBox* searchList = nullptr;
    QPushButton* searchButton = nullptr;
    std::vector<qint64> candidateIds;  // the record behind each search list item; item 0 is blank
};
