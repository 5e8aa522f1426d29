#pragma once

#include "roster/EntryState.h"
#include "ui/Boundary.h"

#include <QWidget>
#include <array>
#include <vector>

class Database;
class PostalIndex;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "名簿情報入力": one entry (a person, an optional partner, the shared
// postal part) typed in, searched, shown, saved, deleted and unlinked. Opened
// in search mode (no record) or for one record.
class EntryWindow : public QWidget {
    Q_OBJECT
public:
    // record: the one record to show, or none for search mode; changed is told
    // after 登録 and 削除.
    EntryWindow(Database& db, Dialogs& dialogs, PostalIndex& postal, RecordId record, AfterChange changed);

    EntryState state() const;
    void setState(const EntryState& state);

    // 登録: saves the boxes, then clears (search mode) or closes, and tells the change.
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
    // 姓: for a stored record without partner, the surname link dialog; for a
    // pair, dissolves it after a confirmation.
    void surnameButton();

    // For the link and group dialogs, which write while this window is disabled:
    // the mail box of a slot (0..3) shows the address of an existing メール row.
    void setMailLink(int slot, const QString& address, qint64 mailRowId);
    // A stored record becomes the partner, with the primary person's surname and
    // reading; false when the record does not exist.
    bool setPartnerFromRecord(qint64 recordId);
    // The group line of a person (Label7).
    void setGroupLine(Person person, const QString& line);

    // The mail slot (0..3) whose button was pressed last; クリア keeps it.
    std::optional<int> lastMailSlot() const { return mailSlotOpened; }
    // The person whose groups グループ設定 opened last; クリア keeps it.
    std::optional<Person> groupPerson() const { return groupPersonOpened; }

    // Leaving 郵便番号 with a known code while 住所１ is empty fills 住所１ with
    // its address (a choice when the code has several).
    void lookUpAddress();
    // The red note beside 郵便番号 (Label9) when the code is malformed or
    // unknown, or disagrees with 住所１, once the postal index is built. It
    // never blocks 登録.
    void showPostalNote();

signals:
    // Ｉ／Ｅ: the chooser in entry-window mode.
    void importExportRequested();
    // 姓 on a stored record without partner: the surname link dialog.
    void surnameLinkRequested();
    // A mail button: the address link dialog for its box (slot 0..3).
    void addressLinkRequested(int slot);
    // グループ設定: the group membership dialog for a person.
    void groupsRequested(Person person);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fillAddressFromCode();
    void writePostalNote();
    void buildControls();
    void buildBoxes();
    void buildStateLabels();
    void connectHandlers();
    void showHeld();
    void openRecord(qint64 id);
    bool singleRecordMode() const;
    void startTyping();
    void openGroups(Person person);
    void openAddressLink(int slot);
    void openImportExport();
    void openAddressing();
    // A Yes/No question; true for Yes.
    bool confirm(const QString& question);

    Database& db;
    Boundary guard;
    PostalIndex& postal;
    const RecordId singleRecord;  // the record opened alone; none in search mode
    AfterChange changed;
    EntryState held;  // the record, partner and mail IDs, group lines and partner fact; boxes live in the boxes
    std::array<QLineEdit*, EntryState::boxCount> boxes{};
    std::array<QPushButton*, 4> mailButtons{};   // Command6(0..3)
    std::array<QPushButton*, 2> groupButtons{};  // Command9, Command10
    QPushButton* registerButton = nullptr;
    QPushButton* searchButton = nullptr;
    QPushButton* ioButton = nullptr;
    QPushButton* deleteButton = nullptr;
    QPushButton* clearButton = nullptr;
    QPushButton* closeButton = nullptr;
    QPushButton* surnameLinkButton = nullptr;
    QPushButton* addressingButton = nullptr;
    QComboBox* searchList = nullptr;
    std::array<QLabel*, 2> groupLines{};
    std::optional<int> mailSlotOpened;
    std::optional<Person> groupPersonOpened;
    QLabel* postalNote = nullptr;      // Label9
    bool postalPending = false;        // a lookup waits for the postal index
    std::vector<qint64> candidateIds;  // the record behind each search list item; item 0 is blank
};
