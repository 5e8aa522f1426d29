#include "print/LabelSettingsWindow.h"

#include "layouts/PrintValues.h"
#include "print/LabelSheetDiagram.h"
#include "roster/LabelTemplates.h"
#include "store/Parameters.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/ManualPage.h"
#include "ui/TabOrder.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <string_view>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal points = 11.25;

struct Box {
    int left, top;
    const char16_t* caption;
    int captionLabel, unitLabel;
    int captionLeft, captionWidth, unitLeft;
    const char16_t* unit;
    double low, high;  // the sound range
};

// Text1(0..7) with their captions and units, then the start slot.
constexpr Box boxLayout[9] = {
    {5280, 5220, u"横ラベル数 (a)", 0, 2, 3720, 1455, 5880, u"枚", 1, 11},
    {5280, 5520, u"縦ラベル数 (b)", 1, 3, 3720, 1455, 5880, u"枚", 1, 50},
    {2280, 5220, u"縁からの横間隔 (c)", 6, 8, 360, 1935, 2760, u"mm", 0, 500},
    {2280, 5520, u"縁からの縦間隔 (d)", 7, 9, 360, 1935, 2760, u"mm", 0, 500},
    {2280, 6300, u"ラベルサイズ横 (e)", 10, 12, 360, 1935, 2760, u"mm", 9.5, 500},
    {2280, 6600, u"ラベルサイズ縦 (f)", 11, 13, 360, 1935, 2760, u"mm", 0, 500},
    {2280, 7380, u"ラベル間横間隔 (g)", 14, 16, 360, 1935, 2760, u"mm", 0, 500},
    {2280, 7680, u"ラベル間縦間隔 (h)", 15, 17, 360, 1935, 2760, u"mm", 0, 500},
    {5280, 6120, u"開始位置", 18, 19, 3720, 1455, 5880, u"枚目", 1, 1},
};
constexpr int startBox = 8;

// The group frames: three on the left, one on the right.
constexpr int frames[4][4] = {{240, 5040, 3240, 5880}, {240, 6120, 3240, 6960}, {240, 7200, 3240, 8040}, {3600, 5040, 6960, 6480}};

std::optional<double> number(const QLineEdit* box)
{
    bool ok = false;
    const double value = box->text().trimmed().toDouble(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

} // namespace

LabelSettingsWindow::LabelSettingsWindow(Database& database, Dialogs& dialogs, PrintValues& printValues)
    : db(database), guard(dialogs, this), values(printValues)
{
    setObjectName(u"Form13"_s);
    setWindowTitle(u"ラベル設定"_s);
    setManualPage(this, ManualPage::Printing);
    setFixedSize(twips(7095), twips(8175));
    buildControls();
    setTabOrderAsLaidOut(this);
    for (int i = 0; i < 8; ++i)
        boxes[i]->setText(QString::number(values.labelset[size_t(i)]));
    boxes[startBox]->setText(u"1"_s);
    guard.run([this] {
        templateBox->addItems(labelTemplateNames(db));
        templateBox->setCurrentText(readParameter(db, u"TEMP"_s).value_or(QString()));
        showTemplate();
    });
    showLabelsPerSheet();
    boxes[0]->setFocus();
}

void LabelSettingsWindow::buildControls()
{
    auto* diagram = new LabelSheetDiagram(this);
    diagram->setObjectName(u"Image1"_s);
    placeTwips(diagram, 120, 120, 6900, 4650);
    const struct { int k; const char16_t* caption; int left, top, width; QColor colour; } groups[] = {
        {0, u"１シート当たりのラベル数設定", 3720, 4920, 3135, Qt::red}, {1, u"縁からラベル間の間隔設定", 360, 4920, 2775, Qt::darkGreen},
        {2, u"ラベルサイズ設定", 360, 6000, 1815, Qt::blue}, {3, u"ラベル間の間隔設定", 360, 7080, 2175, Qt::magenta}};
    for (const auto& g : groups) {
        setTextColour(makeLabel(this, {arrayName(u"Label1"_s, g.k), QString::fromUtf16(g.caption), {g.left, g.top, g.width, 255}, points}),
                      g.colour);
    }
    for (int i = 0; i < 9; ++i) {
        const Box& b = boxLayout[i];
        makeLabel(this, {arrayName(u"Label2"_s, b.captionLabel), QString::fromUtf16(b.caption),
                         {b.captionLeft, b.top + 30, b.captionWidth, 255}, points, false});
        boxes[i] = makeBox(this, {arrayName(u"Text1"_s, i), {b.left, b.top, 495, 270}});
        boxes[i]->setAlignment(Qt::AlignRight);
        // "mm" 405 twips wide (375 designed): room for its two letters at 11.25 pt.
        const int unitWidth = i == startBox ? 615 : b.unit == std::u16string_view(u"mm") ? 405 : 375;
        makeLabel(this, {arrayName(u"Label2"_s, b.unitLabel), QString::fromUtf16(b.unit), {b.unitLeft, b.top + 30, unitWidth, 255},
                         points, false});
        connect(boxes[i], &QLineEdit::textChanged, this, &LabelSettingsWindow::showLabelsPerSheet);
    }
    makeLabel(this, {arrayName(u"Label2"_s, 4), u"１シートラベル数"_s, {3720, 5850, 1575, 255}, points, false});
    perSheetLabel = makeLabel(this, {u"Label3"_s, QString(), {5280, 5820, 495, 255}, points, true, Qt::AlignRight});
    perSheetLabel->setAutoFillBackground(true);
    perSheetLabel->setStyleSheet(u"background-color: #FFFFC0;"_s);
    makeLabel(this, {arrayName(u"Label2"_s, 5), u"枚"_s, {5880, 5850, 375, 255}, points, false});
    makeLabel(this, {u"Label4"_s, u"テンプレート"_s, {4440, 6540, 1215, 255}, points});
    templateBox = makeCombo(this, {u"Combo1"_s, {4440, 6840, 2535, 300}});
    templateBox->setEditable(true);
    saveButton = makeButton(this, {u"Command1"_s, u"設\u3000定"_s, {5640, 7440, 1335, 615}});
    guard.onActivated(templateBox, [this](int) { showTemplate(); });
    guard.onClicked(saveButton, [this] { save(); });
}

void LabelSettingsWindow::showLabelsPerSheet()
{
    const auto across = number(boxes[0]);
    const auto down = number(boxes[1]);
    if (across && down)
        perSheetLabel->setText(QString::number(labelValue(*across) * labelValue(*down)));
}

void LabelSettingsWindow::showTemplate()
{
    for (const LabelTemplateValue& v : labelTemplate(db, templateBox->currentText())) {
        if (v.element >= 0 && v.element < 8)
            boxes[size_t(v.element)]->setText(v.text);
    }
}

std::optional<std::array<double, 9>> LabelSettingsWindow::checkedValues()
{
    std::array<double, 9> checked{};
    for (int i = 0; i < 9; ++i) {
        const auto value = number(boxes[i]);
        if (!value) {
            guard.dialogs().message(this, u"入力が数字でない項目があります。"_s);
            return std::nullopt;
        }
        checked[i] = *value;
    }
    const double perSheet = labelValue(checked[0]) * labelValue(checked[1]);
    for (int i = 0; i < 9; ++i) {
        const Box& b = boxLayout[i];
        const double high = i == startBox ? perSheet : b.high;
        if (checked[i] < b.low || checked[i] > high || (i < 2 && labelValue(checked[i]) < 1)) {
            guard.dialogs().message(this, u"「%1」は %2 から %3 までの数にしてください。"_s.arg(QString::fromUtf16(b.caption))
                                              .arg(b.low).arg(high));
            return std::nullopt;
        }
    }
    return checked;
}

void LabelSettingsWindow::save()
{
    const auto checked = checkedValues();
    if (!checked)
        return;
    const QString name = templateBox->currentText();
    std::array<QString, 8> texts;
    for (int i = 0; i < 8; ++i)
        texts[size_t(i)] = boxes[i]->text();
    storeLabelTemplate(db, name, texts);
    for (int i = 0; i < 8; ++i)
        values.labelset[size_t(i)] = labelValue((*checked)[size_t(i)]);
    values.labelStart = labelValue((*checked)[startBox]);
    close();
}

void LabelSettingsWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(Qt::gray, 1));
    for (const auto& f : frames)
        painter.drawRect(QRect(QPoint(twips(f[0]), twips(f[1])), QPoint(twips(f[2]), twips(f[3]))));
}
