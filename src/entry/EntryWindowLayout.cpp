// The entry window's controls and section frames, placed in twips as designed.
#include "entry/EntryWindow.h"

#include "ui/Controls.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

struct BoxPlace {
    int left, top, width;
    const char16_t* caption;  // the caption of Label1(k); nullptr where a button labels the box
    int captionLeft;
};

constexpr int boxHeight = 360;

// Text1(0..22) and their labels.
constexpr BoxPlace boxLayout[EntryState::boxCount] = {
    {480, 840, 855, u"姓", 195},          {1680, 840, 855, u"名", 1395},
    {3120, 840, 855, u"旧姓", 2595},       {1200, 1200, 1335, u"ふりがな", 195},
    {1200, 1560, 3255, u"備考２", 420},    {3240, 1200, 1215, u"備考１", 2520},
    {5880, 840, 3015, nullptr, 0},        {5880, 1200, 1695, u"携帯電話", 4800},
    {5880, 1560, 3015, nullptr, 0},       {480, 2640, 855, nullptr, 0},
    {1680, 2640, 855, u"名", 1395},        {3120, 2640, 855, u"旧姓", 2595},
    {1200, 3000, 1335, u"ふりがな", 195},  {1200, 3360, 3255, u"備考２", 420},
    {3240, 3000, 1215, u"備考１", 2520},   {5880, 2640, 3015, nullptr, 0},
    {5880, 3000, 1695, u"携帯電話", 4680}, {5880, 3360, 3015, nullptr, 0},
    {1200, 4440, 1215, u"郵便番号", 195},  {1200, 4800, 7695, u"住所１", 435},
    {1200, 5160, 7695, u"住所２", 435},    {4680, 4440, 1695, u"ＴＥＬ", 4155},
    {7200, 4440, 1695, u"ＦＡＸ", 6675},
};

struct Line {
    int x1, y1, x2, y2;
};

// The frames of the primary (open for its caption), partner and shared sections.
constexpr Line frameLines[] = {
    {120, 720, 120, 2040}, {120, 720, 360, 720}, {1440, 720, 9000, 720}, {9000, 720, 9000, 2400},
    {120, 2040, 1680, 2040}, {1680, 2040, 1680, 2400}, {1680, 2400, 9000, 2400},
    {120, 2520, 120, 3840}, {120, 2520, 360, 2520}, {1440, 2520, 9000, 2520}, {9000, 2520, 9000, 4200},
    {120, 3840, 1680, 3840}, {1680, 3840, 1680, 4200}, {1680, 4200, 9000, 4200},
    {120, 4320, 120, 5640}, {9000, 4320, 9000, 5640}, {120, 5640, 9000, 5640},
    {120, 4320, 360, 4320}, {1200, 4320, 9000, 4320},
};

constexpr int buttonHeight = 375;

} // namespace

void EntryWindow::buildControls()
{
    registerButton = makeButton(this, {u"Command1"_s, u"登録"_s, {120, 120, 735, buttonHeight}});
    searchButton = makeButton(this, {u"Command2"_s, u"検索"_s, {960, 120, 735, buttonHeight}});
    makeLabel(this, {arrayName(u"Label2"_s, 3), u"検索リスト"_s, {1860, 200, 1215, 255}, 12, true, Qt::AlignRight});
    searchList = makeCombo(this, {u"Combo1"_s, {3120, 120, 2415, 360}, 12, true});
    ioButton = makeButton(this, {u"Command7"_s, u"Ｉ／Ｅ"_s, {5760, 120, 735, buttonHeight}});
    deleteButton = makeButton(this, {u"Command8"_s, u"削除"_s, {6600, 120, 735, buttonHeight}});
    clearButton = makeButton(this, {u"Command3"_s, u"クリア"_s, {7440, 120, 735, buttonHeight}});
    closeButton = makeButton(this, {u"Command5"_s, u"閉じる"_s, {8280, 120, 735, buttonHeight}});

    const struct { int left, top, width; QString caption; } sections[] = {
        {480, 540, 855, u"正情報"_s}, {480, 2340, 855, u"副情報"_s}, {480, 4140, 615, u"共通"_s}};
    for (int i = 0; i < 3; ++i) {
        const auto& s = sections[i];
        makeLabel(this, {arrayName(u"Label2"_s, i), s.caption, {s.left, s.top, s.width, 255}, 12, true, Qt::AlignHCenter});
    }
    const struct { int left, top, width; QString caption; } mail[] = {
        {4920, 840, 975, u"ｅメール"_s}, {4560, 1560, 1335, u"携帯メール"_s},
        {4920, 2640, 975, u"ｅメール"_s}, {4560, 3360, 1335, u"携帯メール"_s}};
    for (int i = 0; i < 4; ++i) {
        const auto& m = mail[i];
        mailButtons[i] = makeButton(this, {arrayName(u"Command6"_s, i), m.caption, {m.left, m.top, m.width, buttonHeight}, 11.25});
    }
    surnameLinkButton = makeButton(this, {u"Command4"_s, u"姓"_s, {145, 2640, 350, 340}, 11.25});
    // In the free space between 旧姓 and ｅメール of the primary person.
    addressingButton = makeButton(this, {u"CommandAddressing"_s, u"宛名"_s, {4050, 840, 795, boxHeight}, 11.25});
    groupButtons[0] = makeButton(this, {u"Command9"_s, u"グループ設定"_s, {1800, 1950, 1335, buttonHeight}, 9});
    groupButtons[1] = makeButton(this, {u"Command10"_s, u"グループ設定"_s, {1800, 3750, 1335, buttonHeight}, 9});
    buildBoxes();
    buildStateLabels();
}

void EntryWindow::buildBoxes()
{
    for (int k = 0; k < EntryState::boxCount; ++k) {
        const BoxPlace& p = boxLayout[k];
        boxes[k] = makeBox(this, {arrayName(u"Text1"_s, k), {p.left, p.top, p.width, boxHeight}, 12});
        if (p.caption) {
            makeLabel(this, {arrayName(u"Label1"_s, k), QString::fromUtf16(p.caption),
                             {p.captionLeft, p.top + 60, p.left - p.captionLeft - 45, 255}, 11.25, true, Qt::AlignRight});
        }
    }
}

void EntryWindow::buildStateLabels()
{
    const Place lines[] = {{3240, 2010, 5655, 255}, {3180, 3810, 4815, 255}};
    for (int i = 0; i < 2; ++i) {
        groupLines[i] = makeLabel(this, {arrayName(u"Label7"_s, i), QString(), lines[i], 11.25, false});
        groupLines[i]->setAutoFillBackground(true);
        groupLines[i]->setStyleSheet(u"background-color: #E0E0E0;"_s);
    }
    // Two lines in the free space beside the code box, between the frame's edge and 住所１.
    postalNote = makeLabel(this, {u"Label9"_s, QString(), {2460, 4290, 1695, 480}, 9, true});
    postalNote->setWordWrap(true);
    setTextColour(postalNote, Qt::red);
}

void EntryWindow::connectHandlers()
{
    guard.onClicked(registerButton, [this] { registerEntry(); });
    guard.onClicked(searchButton, [this] { search(); });
    guard.onClicked(clearButton, [this] { clear(); });
    guard.onClicked(surnameLinkButton, [this] { surnameButton(); });
    guard.onClicked(closeButton, [this] { close(); });
    guard.onClicked(deleteButton, [this] { deleteRecord(); });
    guard.onClicked(ioButton, [this] { openImportExport(); });
    guard.onClicked(addressingButton, [this] { openAddressing(); });
    guard.onActivated(searchList, [this](int item) { loadCandidate(item); });
    connect(boxes[18], &QLineEdit::editingFinished, this, [this] { lookUpAddress(); });
    connect(boxes[19], &QLineEdit::editingFinished, this, [this] { showPostalNote(); });
    for (int i = 0; i < 4; ++i)
        guard.onClicked(mailButtons[i], [this, i] { openAddressLink(i); });
    for (int i = 0; i < 2; ++i)
        guard.onClicked(groupButtons[i], [this, i] { openGroups(i == 0 ? Person::Primary : Person::Partner); });
}

void EntryWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    for (const Line& l : frameLines)
        painter.drawLine(twips(l.x1), twips(l.y1), twips(l.x2), twips(l.y2));
}
