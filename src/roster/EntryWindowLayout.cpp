// The entry window's controls and section frames, placed in twips as designed.
#include "EntryWindow.h"

#include "Guarded.h"
#include "Japanese.h"
#include "Twips.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

struct Box {
    int left, top, width;
    const char16_t* caption;  // the caption of Label1(k); nullptr where a button labels the box
    int captionLeft;
};

constexpr int boxHeight = 360;

// Text1(0..22) and their labels.
constexpr Box boxLayout[EntryState::boxCount] = {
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

struct Button {
    const char16_t* name;
    const char16_t* caption;
    int left, top, width, height;
    qreal points;  // 0: the window's default font
};

constexpr Button buttonLayout[] = {
    {u"Command1", u"登録", 120, 120, 735, 375, 0},
    {u"Command2", u"検索", 960, 120, 735, 375, 0},
    {u"Command7", u"Ｉ／Ｅ", 5760, 120, 735, 375, 0},
    {u"Command8", u"削除", 6600, 120, 735, 375, 0},
    {u"Command3", u"クリア", 7440, 120, 735, 375, 0},
    {u"Command5", u"閉じる", 8280, 120, 735, 375, 0},
    {u"Command6(0)", u"ｅメール", 4920, 840, 975, 375, 11.25},
    {u"Command6(1)", u"携帯メール", 4560, 1560, 1335, 375, 11.25},
    {u"Command6(2)", u"ｅメール", 4920, 2640, 975, 375, 11.25},
    {u"Command6(3)", u"携帯メール", 4560, 3360, 1335, 375, 11.25},
    {u"Command4", u"姓", 145, 2640, 350, 340, 11.25},
    {u"Command9", u"グループ設定", 1800, 1950, 1335, 375, 9},
    {u"Command10", u"グループ設定", 1800, 3750, 1335, 375, 9},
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

QString name(const char16_t* base, int index)
{
    return u"%1(%2)"_s.arg(QString::fromUtf16(base)).arg(index);
}

QLabel* addLabel(QWidget* parent, const QString& objectName, const QString& caption, qreal points, bool bold,
                 Qt::Alignment alignment)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(objectName);
    label->setFont(gothicFont(points, bold));
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

QLabel* addHiddenLabel(QWidget* parent, const QString& objectName)
{
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->hide();
    return label;
}

} // namespace

void EntryWindow::buildControls()
{
    for (const Button& b : buttonLayout) {
        auto* button = new QPushButton(QString::fromUtf16(b.caption), this);
        button->setObjectName(QString::fromUtf16(b.name));
        if (b.points > 0)
            button->setFont(gothicFont(b.points, true));
        placeTwips(button, b.left, b.top, b.width, b.height);
    }
    searchButton = findChild<QPushButton*>(u"Command2"_s);

    placeTwips(addLabel(this, name(u"Label2", 3), u"検索リスト"_s, 12, true, Qt::AlignRight), 1860, 200, 1215, 255);
    searchList = new QComboBox(this);
    searchList->setObjectName(u"Combo1"_s);
    searchList->setFont(gothicFont(12, true));
    placeTwips(searchList, 3120, 120, 2415, 360);

    const struct { int index, left, top, width; const char16_t* caption; } sections[] = {
        {0, 480, 540, 855, u"正情報"}, {1, 480, 2340, 855, u"副情報"}, {2, 480, 4140, 615, u"共通"}};
    for (const auto& s : sections) {
        QLabel* caption = addLabel(this, name(u"Label2", s.index), QString::fromUtf16(s.caption), 12, true, Qt::AlignHCenter);
        placeTwips(caption, s.left, s.top, s.width, 255);
    }
    buildBoxes();
    buildStateLabels();
}

void EntryWindow::buildBoxes()
{
    for (int k = 0; k < EntryState::boxCount; ++k) {
        const Box& place = boxLayout[k];
        auto* box = new QLineEdit(this);
        box->setObjectName(name(u"Text1", k));
        box->setFont(gothicFont(12));
        placeTwips(box, place.left, place.top, place.width, boxHeight);
        boxes[k] = box;
        if (!place.caption)
            continue;
        QLabel* label = addLabel(this, name(u"Label1", k), QString::fromUtf16(place.caption), 11.25, true, Qt::AlignRight);
        placeTwips(label, place.captionLeft, place.top + 60, place.left - place.captionLeft - 45, 255);
    }
}

void EntryWindow::buildStateLabels()
{
    const struct { int left, top, width; } lines[] = {{3240, 2010, 5655}, {3180, 3810, 4815}};
    for (int i = 0; i < 2; ++i) {
        groupLines[i] = addLabel(this, name(u"Label7", i), QString(), 11.25, false, Qt::AlignLeft);
        groupLines[i]->setAutoFillBackground(true);
        groupLines[i]->setStyleSheet(u"background-color: #E0E0E0;"_s);
        placeTwips(groupLines[i], lines[i].left, lines[i].top, lines[i].width, 255);
    }
    recordIdLabel = addHiddenLabel(this, u"Label3"_s);
    partnerIdLabel = addHiddenLabel(this, u"Label4"_s);
    for (int i = 0; i < 4; ++i)
        mailIdLabels[i] = addHiddenLabel(this, name(u"Label5", i));
    lastMailButton = addHiddenLabel(this, u"Label6"_s);
    groupPerson = addHiddenLabel(this, u"Label8"_s);
}

void EntryWindow::connectButtons()
{
    const auto on = [this](const QString& button, auto handler) {
        connect(findChild<QPushButton*>(button), &QPushButton::clicked, this, guarded(dialogs, this, handler));
    };
    on(u"Command1"_s, [this] { registerEntry(); });
    on(u"Command2"_s, [this] { search(); });
    on(u"Command3"_s, [this] { clear(); });
    on(u"Command4"_s, [this] { surnameButton(); });
    on(u"Command5"_s, [this] { close(); });
    on(u"Command8"_s, [this] { deleteRecord(); });
    // The mail and group buttons note which box or person their dialog serves.
    for (int i = 0; i < 4; ++i)
        on(name(u"Command6", i), [this, i] { lastMailButton->setText(QString::number(i)); });
    on(u"Command9"_s, [this] { groupPerson->setText(u"1"_s); });
    on(u"Command10"_s, [this] { groupPerson->setText(u"2"_s); });
    connect(searchList, &QComboBox::activated, this,
            [this](int item) { runGuarded(dialogs, this, [this, item] { loadCandidate(item); }); });
}

void EntryWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    for (const Line& l : frameLines)
        painter.drawLine(twips(l.x1), twips(l.y1), twips(l.x2), twips(l.y2));
}
