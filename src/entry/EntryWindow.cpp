#include "entry/EntryWindow.h"

#include "entry/AddressingWindow.h"

#include "postal/PostalIndex.h"
#include "roster/EntryLoad.h"
#include "roster/EntrySave.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/ManualPage.h"
#include "ui/ShowOver.h"
#include "ui/TabOrder.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// The shared boxes the postal lookup reads and fills.
const int zipBox = boxOfField(Person::Primary, Field::Zip);
const int addressBox = boxOfField(Person::Primary, Field::Address1);

} // namespace

EntryWindow::EntryWindow(Database& database, Dialogs& dialogs, PostalIndex& postalIndex, RecordId record,
                         AfterChange afterChange)
    : db(database), guard(dialogs, this), postal(postalIndex), singleRecord(record), changed(std::move(afterChange))
{
    setObjectName(u"Form3"_s);
    setWindowTitle(u"名簿情報入力"_s);
    setManualPage(this, ManualPage::Entry);
    setFixedSize(twips(9135), twips(5775));
    buildControls();
    connectHandlers();
    setTabOrderAsLaidOut(this);
    startTyping();
    if (!singleRecordMode())
        return;
    for (QWidget* control : std::initializer_list<QWidget*>{searchButton, clearButton, ioButton, searchList})
        control->setEnabled(false);
    openRecord(*singleRecord);
}

bool EntryWindow::singleRecordMode() const
{
    return singleRecord.has_value();
}

// Single-record mode: the record handed by the opener; one that does not exist opens the window empty.
void EntryWindow::openRecord(qint64 id)
{
    candidateIds = {0, id};
    searchList->addItems({QString(), QString()});
    searchList->setCurrentIndex(1);
    guard.run([this] { loadCandidate(1); });
}

// The 姓 box takes the focus, ready for the next entry.
void EntryWindow::startTyping()
{
    boxes[0]->setFocus();
}

EntryState EntryWindow::state() const
{
    EntryState s = held;
    for (int k = 0; k < EntryState::boxCount; ++k)
        s.boxes[k] = boxes[k]->text();
    return s;
}

void EntryWindow::setState(const EntryState& s)
{
    held = s;
    for (int k = 0; k < EntryState::boxCount; ++k) {
        showText(boxes[k], s.boxes[k]);
        boxes[k]->setEnabled(!isSharedBox(k) || !s.isPartner);
    }
    showHeld();
    showPostalNote();
}

// Asked before the postal index is built, the lookup runs once it is: the window never waits.
void EntryWindow::lookUpAddress()
{
    if (!postalPending) {
        postalPending = true;
        postal.whenReady(this, [this] {
            postalPending = false;
            fillAddressFromCode();
        });
    }
}

void EntryWindow::fillAddressFromCode()
{
    const QString address = boxes[addressBox]->text();
    const auto code = normaliseCode(boxes[zipBox]->text());
    if (code && address.isEmpty()) {
        QStringList choices;
        for (const PostalCandidate& c : postal.lookup(*code))
            choices << c.address;
        const int chosen = choices.size() > 1 ? guard.dialogs().choose(this, u"住所を選んでください。"_s, choices) : 0;
        if (chosen >= 0 && chosen < choices.size())
            showText(boxes[addressBox], choices[chosen]);
    }
    writePostalNote();
}

void EntryWindow::showPostalNote()
{
    postal.whenReady(this, [this] { writePostalNote(); });
}

void EntryWindow::writePostalNote()
{
    const PostalVerdict verdict = postal.judge(boxes[zipBox]->text(), boxes[addressBox]->text());
    postalNote->setText(verdict == PostalVerdict::Missing ? QString() : verdictNote(verdict));
}

// The group lines show the groups held.
void EntryWindow::showHeld()
{
    for (size_t i = 0; i < held.groupLines.size(); ++i)
        groupLines[i]->setText(held.groupLines[i]);
}

void EntryWindow::setMailLink(int slot, const QString& address, qint64 mailRowId)
{
    showText(boxes[mailBox(slot)], address);
    held.mailIds[slot] = mailRowId;
}

bool EntryWindow::setPartnerFromRecord(qint64 recordId)
{
    EntryState s = state();
    if (!takePartner(db, s, recordId))
        return false;
    s.boxes[boxOfField(Person::Partner, Field::Surname)] = s.boxes[Field::Surname];
    s.boxes[boxOfField(Person::Partner, Field::Reading)] = s.boxes[Field::Reading];
    setState(s);
    return true;
}

void EntryWindow::setGroupLine(Person person, const QString& line)
{
    held.groupLines[person == Person::Primary ? 0 : 1] = line;
    showHeld();
}

void EntryWindow::cleardata()
{
    setState(EntryState{});
}

void EntryWindow::clear()
{
    searchButton->setEnabled(true);
    searchList->clear();
    candidateIds.clear();
    cleardata();
    startTyping();
}

void EntryWindow::search()
{
    const std::vector<Candidate> found = searchCandidates(db, state());
    if (found.empty()) {
        guard.dialogs().message(this, u"条件に一致する検索候補がありません。条件を設定後、再検索してください。"_s);
        return;
    }
    if (found.size() > size_t(maxCandidates)) {
        guard.dialogs().message(this, u"検索候補が多すぎます。条件を設定後、再検索してください。"_s);
        return;
    }
    searchList->clear();
    searchList->addItem(QString());
    candidateIds = {0};
    for (const Candidate& c : found) {
        searchList->addItem(c.name);
        candidateIds.push_back(c.id);
    }
    searchList->setCurrentIndex(1);
    loadCandidate(1);
    searchButton->setEnabled(false);
}

void EntryWindow::loadCandidate(int item)
{
    if (item <= 0 || item >= int(candidateIds.size()))
        return;
    cleardata();
    if (const auto entry = loadEntry(db, candidateIds[item]))
        setState(*entry);
}

void EntryWindow::registerEntry()
{
    const EntryState s = state();
    if (saveEntry(db, s) == SaveResult::NameRequired) {
        guard.dialogs().message(this, u"姓／名が入力されていません。入力必須です。"_s);
        return;
    }
    if (s.recordId && searchList->count() > 0)
        searchList->setCurrentIndex(0);
    if (singleRecordMode()) {
        close();
    } else {
        cleardata();
        startTyping();
    }
    changed(u"登録"_s);
}

void EntryWindow::deleteRecord()
{
    if (!held.recordId) {
        guard.dialogs().message(this, u"削除対象のデータがありません。"_s);
        return;
    }
    const QString question = u"\"%1\u3000%2\" データを削除します。よろしいですか。"_s.arg(boxes[0]->text(), boxes[1]->text());
    if (!confirm(question))
        return;
    deleteEntry(db, *held.recordId);
    if (singleRecordMode())
        close();
    else
        clear();
    changed(u"削除"_s);
}

void EntryWindow::surnameButton()
{
    if (!held.recordId)
        return;
    if (!held.partnerId) {
        emit surnameLinkRequested();
        return;
    }
    if (!confirm(u"情報リンクを解除しますか？"_s))
        return;
    unlinkPartner(db, *held.recordId, *held.partnerId);
    clear();
}

// Ｉ／Ｅ: the opener shows the chooser; an import empties this window first (cleardata).
void EntryWindow::openImportExport()
{
    emit importExportRequested();
}

// 宛名: the primary person's addressing, taken into the entry by Ｏ　Ｋ and stored by 登録.
void EntryWindow::openAddressing()
{
    auto take = [this](const Addressing& a) { held.addressing = a; };
    showOver(this, new AddressingWindow(guard.dialogs(), held.addressing, std::move(take)), 1200, 600);
}

// A mail button: the box (0..3) whose address the dialog links.
void EntryWindow::openAddressLink(int slot)
{
    mailSlotOpened = slot;
    emit addressLinkRequested(slot);
}

// グループ設定: the person whose groups the dialog edits.
void EntryWindow::openGroups(Person person)
{
    groupPersonOpened = person;
    emit groupsRequested(person);
}

bool EntryWindow::confirm(const QString& question)
{
    return guard.dialogs().message(this, question, Dialogs::Buttons::YesNo) == Dialogs::Answer::Yes;
}
