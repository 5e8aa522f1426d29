#include "entry/AddressingWindow.h"

#include "ui/Controls.h"
#include "ui/ManualPage.h"
#include "ui/TabOrder.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal labelPoints = 9.75;
constexpr int boxHeight = 270;
constexpr int comboHeight = 300;
constexpr int jointTop = 1950;
constexpr int jointStep = 360;

// An honorific box: one of the choices, or one typed; empty means the usual one.
QComboBox* makeHonorificBox(QWidget* window, const QString& name, const Place& place)
{
    QComboBox* box = makeCombo(window, {name, place});
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(honorificChoices());
    box->setEditText(QString());
    return box;
}

QString typed(const QLineEdit* box)
{
    return box->text().trimmed();
}

} // namespace

AddressingWindow::AddressingWindow(Dialogs& dialogs, const Addressing& shown, std::function<void(const Addressing&)> take)
    : guard(dialogs, this), taken(std::move(take))
{
    setObjectName(u"FormAddressing"_s);
    setWindowTitle(u"宛名（連名・敬称）"_s);
    setManualPage(this, ManualPage::Entry);
    setFixedSize(twips(5775), twips(4380));
    buildControls();
    buildJointRows();
    setTabOrderAsLaidOut(this);
    showValues(shown);
    honorificBox->setFocus();
}

void AddressingWindow::buildControls()
{
    const auto label = [this](int k, const QString& caption, const Place& place) {
        makeLabel(this, {arrayName(u"Label1"_s, k), caption, place, labelPoints, true, Qt::AlignRight});
    };
    label(0, u"敬称"_s, {120, 150, 855, 255});
    honorificBox = makeHonorificBox(this, u"Combo1"_s, {1080, 120, 1095, comboHeight});
    makeLabel(this, {arrayName(u"Label1"_s, 1), u"空欄は印刷設定の敬称"_s, {2280, 150, 3375, 255}, 9, false});
    label(2, u"方書"_s, {120, 510, 855, 255});
    careOfBox = makeBox(this, {arrayName(u"Text1"_s, 0), {1080, 480, 2775, boxHeight}});
    careOfKindBox = makeCombo(this, {u"Combo2"_s, {3960, 465, 1695, comboHeight}});
    for (CareOfKind kind : careOfKinds)
        careOfKindBox->addItem(careOfKindName(kind), int(kind));
    label(3, u"会社"_s, {120, 870, 855, 255});
    companyBox = makeBox(this, {arrayName(u"Text1"_s, 1), {1080, 840, 4575, boxHeight}});
    label(4, u"部署"_s, {120, 1230, 855, 255});
    departmentBox = makeBox(this, {arrayName(u"Text1"_s, 2), {1080, 1200, 2415, boxHeight}});
    label(5, u"役職"_s, {3480, 1230, 615, 255});
    titleBox = makeBox(this, {arrayName(u"Text1"_s, 3), {4200, 1200, 1455, boxHeight}});
    okButton = makeButton(this, {u"Command1"_s, u"Ｏ\u3000Ｋ"_s, {3360, 3840, 1095, 375}});
    cancelButton = makeButton(this, {u"Command2"_s, u"キャンセル"_s, {4560, 3840, 1095, 375}});
    guard.onClicked(okButton, [this] { take(); });
    guard.onClicked(cancelButton, [this] { close(); });
}

// 連名: a row per name, numbered, under the column captions.
void AddressingWindow::buildJointRows()
{
    const int captionTop = jointTop - 300;
    makeLabel(this, {arrayName(u"Label1"_s, 6), u"連名"_s, {120, captionTop, 855, 255}, labelPoints, true});
    makeLabel(this, {arrayName(u"Label1"_s, 7), u"姓（異なる時）"_s, {1080, captionTop, 1695, 255}, 9, false});
    makeLabel(this, {arrayName(u"Label1"_s, 8), u"名"_s, {2880, captionTop, 1695, 255}, 9, false});
    makeLabel(this, {arrayName(u"Label1"_s, 9), u"敬称"_s, {4680, captionTop, 975, 255}, 9, false});
    for (int i = 0; i < Addressing::maxJointNames; ++i) {
        const int top = jointTop + i * jointStep;
        makeLabel(this, {arrayName(u"Label2"_s, i), QString::number(i + 1), {600, top + 15, 375, 255}, labelPoints,
                         true, Qt::AlignRight});
        JointRow& row = jointRows[size_t(i)];
        row.family = makeBox(this, {arrayName(u"Text2"_s, i), {1080, top, 1695, boxHeight}});
        row.given = makeBox(this, {arrayName(u"Text3"_s, i), {2880, top, 1695, boxHeight}});
        row.honorific = makeHonorificBox(this, arrayName(u"Combo3"_s, i), {4680, top - 15, 975, comboHeight});
    }
}

void AddressingWindow::showValues(const Addressing& a)
{
    honorificBox->setEditText(a.honorific);
    showText(careOfBox, a.careOfName);
    careOfKindBox->setCurrentIndex(careOfKindBox->findData(int(a.careOfKind.value_or(CareOfKind::Home))));
    showText(companyBox, a.company);
    showText(departmentBox, a.department);
    showText(titleBox, a.title);
    for (size_t i = 0; i < a.joint.size() && i < jointRows.size(); ++i) {
        showText(jointRows[i].family, a.joint[i].family);
        showText(jointRows[i].given, a.joint[i].given);
        jointRows[i].honorific->setEditText(a.joint[i].honorific);
    }
}

Addressing AddressingWindow::addressing() const
{
    Addressing a;
    a.honorific = honorificBox->currentText().trimmed();
    a.careOfName = typed(careOfBox);
    if (!a.careOfName.isEmpty())
        a.careOfKind = CareOfKind(careOfKindBox->currentData().toInt());
    a.company = typed(companyBox);
    a.department = typed(departmentBox);
    a.title = typed(titleBox);
    for (const JointRow& row : jointRows) {
        const JointName name{typed(row.family), typed(row.given), row.honorific->currentText().trimmed()};
        if (!name.family.isEmpty() || !name.given.isEmpty())
            a.joint.push_back(name);
    }
    return a;
}

// Ｏ　Ｋ: the values go to the entry; nothing is stored until its 登録.
void AddressingWindow::take()
{
    taken(addressing());
    close();
}
