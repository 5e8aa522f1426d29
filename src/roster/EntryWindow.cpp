#include "EntryWindow.h"

#include "Database.h"
#include "Dialogs.h"
#include "EntryLoad.h"
#include "EntrySave.h"
#include "Guarded.h"
#include "MainWindow.h"
#include "Twips.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

constexpr int maxCandidates = 100;

} // namespace

EntryWindow::EntryWindow(Database& database, Dialogs& messages, MainWindow& mainWindow)
    : db(database), dialogs(messages), main(mainWindow)
{
    setObjectName(u"Form3"_s);
    setWindowTitle(u"名簿情報入力"_s);
    setFixedSize(twips(9135), twips(5775));
    buildControls();
    connectButtons();
    move(main.pos());
    if (!singleRecordMode())
        return;
    for (const char16_t* name : {u"Command2", u"Command3", u"Command7"})
        findChild<QPushButton*>(QString::fromUtf16(name))->setEnabled(false);
    searchList->setEnabled(false);
    openRecord(main.openMode());
}

bool EntryWindow::singleRecordMode() const
{
    return main.openMode() != MainWindow::searchMode;
}

// Single-record mode: the record named by the main window. A mode that is no
// record number reads as 0, which names no record: the window opens empty.
void EntryWindow::openRecord(const QString& mode)
{
    candidateIds = {0, mode.toLongLong()};
    searchList->addItems({QString(), QString()});
    searchList->setCurrentIndex(1);
    runGuarded(dialogs, this, [this] { loadCandidate(1); });
}

EntryState EntryWindow::state() const
{
    EntryState s;
    for (int k = 0; k < EntryState::boxCount; ++k)
        s.boxes[k] = boxes[k]->text();
    s.recordId = recordIdLabel->text();
    s.partnerId = partnerIdLabel->text();
    for (size_t i = 0; i < s.mailIds.size(); ++i)
        s.mailIds[i] = mailIdLabels[i]->text();
    for (size_t i = 0; i < s.groupLines.size(); ++i)
        s.groupLines[i] = groupLines[i]->text();
    s.sharedEnabled = boxes[18]->isEnabled();
    return s;
}

void EntryWindow::setState(const EntryState& s)
{
    for (int k = 0; k < EntryState::boxCount; ++k) {
        boxes[k]->setText(s.boxes[k]);
        boxes[k]->setEnabled(!isSharedBox(k) || s.sharedEnabled);
    }
    recordIdLabel->setText(s.recordId);
    partnerIdLabel->setText(s.partnerId);
    for (size_t i = 0; i < s.mailIds.size(); ++i)
        mailIdLabels[i]->setText(s.mailIds[i]);
    for (size_t i = 0; i < s.groupLines.size(); ++i)
        groupLines[i]->setText(s.groupLines[i]);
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
}

void EntryWindow::search()
{
    const std::vector<Candidate> found = searchCandidates(db, state());
    if (found.empty()) {
        dialogs.message(this, u"条件に一致する検索候補がありません。条件を設定後、再検索してください。"_s);
        return;
    }
    if (found.size() > maxCandidates) {
        dialogs.message(this, u"検索候補が多すぎます。条件を設定後、再検索してください。"_s);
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
        dialogs.message(this, u"姓／名が入力されていません。入力必須です。"_s);
        return;
    }
    if (!s.recordId.isEmpty() && searchList->count() > 0)
        searchList->setCurrentIndex(0);
    if (singleRecordMode())
        close();
    else
        cleardata();
    main.refreshList();
}

void EntryWindow::deleteRecord()
{
    const QString id = recordIdLabel->text();
    if (id.isEmpty()) {
        dialogs.message(this, u"削除対象のデータがありません。"_s);
        return;
    }
    const QString question = u"\"%1\u3000%2\" データを削除します。よろしいですか。"_s.arg(boxes[0]->text(), boxes[1]->text());
    if (!confirm(question))
        return;
    deleteEntry(db, id);
    if (singleRecordMode())
        close();
    else
        clear();
    main.refreshList();
}

void EntryWindow::surnameButton()
{
    const QString id = recordIdLabel->text();
    const QString partner = partnerIdLabel->text();
    if (id.isEmpty() || partner.isEmpty())
        return;
    if (!confirm(u"情報リンクを解除しますか？"_s))
        return;
    unlinkPartner(db, id, partner);
    clear();
}

bool EntryWindow::confirm(const QString& question)
{
    return dialogs.message(this, question, Dialogs::Buttons::YesNo) == Dialogs::Answer::Yes;
}

void EntryWindow::closeEvent(QCloseEvent* event)
{
    main.setEnabled(true);
    event->accept();
}
