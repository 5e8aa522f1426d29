#include "groups/GroupsDialog.h"

#include "roster/Groups.h"
#include "ui/BackupBefore.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/ManualPage.h"
#include "ui/TabOrder.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

QString refusalOf(GroupNameCheck check)
{
    switch (check) {
    case GroupNameCheck::Empty: return u"追加グループ名称が入力されていません。"_s;
    case GroupNameCheck::HasSlash: return u"グループ名称に'/'は使用できません。"_s;
    case GroupNameCheck::Reserved: return u"グループ名称に'全て'は使用できません。"_s;
    case GroupNameCheck::Taken: return u"グループ名称が既に設定されています。"_s;
    case GroupNameCheck::Ok: break;
    }
    return {};
}

} // namespace

GroupsDialog::GroupsDialog(Database& database, Dialogs& dialogs, std::function<void()> afterChange)
    : db(database), guard(dialogs, this), groupsChanged(std::move(afterChange))
{
    setObjectName(u"Form2"_s);
    setWindowTitle(u"グループ追加／削除"_s);
    setManualPage(this, ManualPage::Groups);
    setFixedSize(twips(4110), twips(3255));
    buildControls();
    setTabOrderAsLaidOut(this);
    options[0]->setChecked(true);
    enableChosenBox();
    guard.run([this] { fillGroupNames(groupBox); });
    nameBox->setFocus();
}

void GroupsDialog::buildControls()
{
    // The heading 2100 twips wide (1815 designed), room for its 12 pt caption.
    setTextColour(makeLabel(this, {arrayName(u"Label1"_s, 3), u"グループ追加／削除"_s, {120, 120, 2100, 255}, 12}), Qt::red);
    options[0] = makeOption(this, arrayName(u"Option1"_s, 0), {120, 600, 255, 255}, u"グループの追加"_s);
    setTextColour(makeLabel(this, {arrayName(u"Label1"_s, 0), u"グループの追加"_s, {480, 600, 1815, 255}, 12, false}), Qt::blue);
    makeLabel(this, {arrayName(u"Label2"_s, 0), u"追加グループの名称を入力してください。"_s, {480, 960, 3135, 255}});
    nameBox = makeBox(this, {u"Text1"_s, {480, 1200, 1935, 270}});
    options[1] = makeOption(this, arrayName(u"Option1"_s, 1), {120, 1680, 255, 255}, u"グループの削除"_s);
    setTextColour(makeLabel(this, {arrayName(u"Label1"_s, 1), u"グループの削除"_s, {480, 1680, 1815, 255}, 12, false}), Qt::blue);
    makeLabel(this, {arrayName(u"Label2"_s, 1), u"削除グループの名称を選択してください。"_s, {480, 2040, 3135, 255}});
    groupBox = makeCombo(this, {u"Combo1"_s, {480, 2280, 2175, 300}});
    decideButton = makeButton(this, {u"Command1"_s, u"決定"_s, {1920, 2760, 975, 375}});
    cancelButton = makeButton(this, {u"Command2"_s, u"キャンセル"_s, {3000, 2760, 975, 375}});

    for (QRadioButton* option : options)
        guard.onClicked(option, [this] { enableChosenBox(); });
    guard.onClicked(decideButton, [this] { decide(); });
    guard.onClicked(cancelButton, [this] { close(); });
}

void GroupsDialog::enableChosenBox()
{
    nameBox->setEnabled(options[0]->isChecked());
    groupBox->setEnabled(options[1]->isChecked());
}

void GroupsDialog::fillGroupNames(QComboBox* box)
{
    box->clear();
    box->addItems(groupNames(db));
    box->setCurrentIndex(-1);
}

void GroupsDialog::decide()
{
    const bool adding = options[0]->isChecked();
    if (!(adding ? addTypedGroup() : deleteChosenGroup()))
        return;
    guard.afterCommit(adding ? u"グループの追加"_s : u"グループの削除"_s, u"グループの一覧を更新"_s, [this] { groupsChanged(); });
    close();
}

// The name exactly as typed; false after a refusal.
bool GroupsDialog::addTypedGroup()
{
    const QString name = nameBox->text();
    const GroupNameCheck check = checkNewGroupName(db, name);
    if (check != GroupNameCheck::Ok) {
        guard.dialogs().message(this, refusalOf(check));
        return false;
    }
    addGroup(db, name);
    return true;
}

// False when the user does not answer Yes.
bool GroupsDialog::deleteChosenGroup()
{
    const QString name = groupBox->currentText();
    const QString question = u"グループ '%1' を削除します。よろしいですか。"_s.arg(name);
    if (guard.dialogs().message(this, question, Dialogs::Buttons::YesNo) != Dialogs::Answer::Yes)
        return false;
    backUpBefore(db, guard.dialogs(), this);
    deleteGroup(db, name);
    return true;
}
