#include "entry/GroupMembershipDialog.h"

#include "entry/EntryWindow.h"
#include "roster/Groups.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/ManualPage.h"
#include "ui/TabOrder.h"
#include "ui/Twips.h"

#include <QListWidget>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

QListWidget* makeList(QWidget* window, const QString& name, const Place& p)
{
    auto* list = new QListWidget(window);
    list->setObjectName(name);
    placeTwips(list, p.left, p.top, p.width, p.height);
    return list;
}

// A list never has fewer than one row: an empty list shows one empty row.
void fill(QListWidget* list, QStringList rows)
{
    if (rows.isEmpty())
        rows << QString();
    list->clear();
    list->addItems(rows);
    list->setCurrentRow(0);
}

} // namespace

GroupMembershipDialog::GroupMembershipDialog(Database& database, Dialogs& dialogs, EntryWindow& entryWindow, Person who)
    : db(database), guard(dialogs, this), entry(entryWindow), person(who)
{
    setObjectName(u"Form12"_s);
    setWindowTitle(u"グループ設定"_s);
    setManualPage(this, ManualPage::Entry);
    setFixedSize(twips(6615), twips(3855));
    buildControls();
    setTabOrderAsLaidOut(this);
    guard.run([this] { load(); });
    allList->setFocus();
}

void GroupMembershipDialog::buildControls()
{
    makeLabel(this, {arrayName(u"Label1"_s, 0), u"グループ一覧"_s, {120, 90, 2775, 375}, 11.25});
    makeLabel(this, {arrayName(u"Label1"_s, 1), u"選択グループ"_s, {3720, 90, 2775, 375}, 11.25});
    allList = makeList(this, u"MSFlexGrid1"_s, {120, 360, 2775, 2895});
    personList = makeList(this, u"MSFlexGrid2"_s, {3720, 360, 2775, 2895});
    addButton = makeButton(this, {u"Command1"_s, u"＞"_s, {3000, 1080, 615, 375}});
    removeButton = makeButton(this, {u"Command2"_s, u"＜"_s, {3000, 1680, 615, 375}});
    okButton = makeButton(this, {u"Command3"_s, u"Ｏ Ｋ"_s, {4440, 3360, 975, 375}});
    cancelButton = makeButton(this, {u"Command4"_s, u"キャンセル"_s, {5520, 3360, 975, 375}});
    guard.onClicked(addButton, [this] { addChosen(); });
    guard.onClicked(removeButton, [this] { removeChosen(); });
    guard.onClicked(okButton, [this] { accept(); });
    guard.onClicked(cancelButton, [this] { close(); });
}

void GroupMembershipDialog::load()
{
    fill(allList, groupNames(db));
    const EntryState shown = entry.state();
    const RecordId id = person == Person::Primary ? shown.recordId : shown.partnerId;
    fill(personList, id ? recordGroupRows(db, *id) : QStringList());
}

QStringList GroupMembershipDialog::chosenGroups() const
{
    QStringList rows;
    for (int row = 0; row < personList->count(); ++row)
        rows << personList->item(row)->text();
    return rows;
}

void GroupMembershipDialog::addChosen()
{
    const QString group = allList->currentItem() ? allList->currentItem()->text() : QString();
    if (!chosenGroups().contains(group))
        personList->addItem(group);
}

void GroupMembershipDialog::removeChosen()
{
    if (personList->count() == 1 && allList->item(0)->text().isEmpty())
        return;
    delete personList->takeItem(std::max(personList->currentRow(), 0));
    if (personList->count() == 0)
        fill(personList, {});
}

void GroupMembershipDialog::accept()
{
    const EntryState shown = entry.state();
    const RecordId id = person == Person::Primary ? shown.recordId : shown.partnerId;
    if (!id) {
        guard.dialogs().message(this, u"この名簿情報はまだ登録されていません。先に登録してから、グループを設定してください。"_s);
        return;
    }
    entry.setGroupLine(person, setRecordGroups(db, *id, chosenGroups()));
    close();
}
