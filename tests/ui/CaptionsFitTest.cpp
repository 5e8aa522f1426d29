// Every caption of every window shows whole in the default Japanese face:
// labels, buttons, frames and the window titles, measured with each control's own font.
#include "support/ProgramWindows.h"
#include "typeroll/TypeRollWindow.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <functional>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// A title bar keeps room for its buttons (minimize, maximize, close: three of about
// 30 px) beside the title, which is measured in the window's font.
constexpr int titleBarButtons = 3 * 30;

// Names a control in a failure by its object name and its quoted caption, e.g. Label1 and 住所 give
// Label1 "住所".
QString where(const QWidget* control, const QString& text)
{
    return u"%1 \"%2\""_s.arg(control->objectName(), text);
}

// The needed size is set against the room, width by height, e.g. "Label1 "住所" needs 120×18 px, has
// 100×18".
QString tooSmall(const QWidget* control, const QString& text, QSize needed, QSize room)
{
    return u"%1 needs %2×%3 px, has %4×%5"_s.arg(where(control, text))
        .arg(needed.width()).arg(needed.height()).arg(room.width()).arg(room.height());
}

// The room a control gives its caption, and the caption's flags; nothing for controls without caption.
struct CaptionRoom {
    // Caption as the control holds it; a button's & mnemonic marker is still in it and is dropped
    // by the flags when measured.
    QString text;
    // The rectangle, in the control's own coordinates, that is left for drawing the text.
    QRect room;
    // Alignment and text flags, passed as they are to QFontMetrics::boundingRect.
    int flags;
};

std::optional<CaptionRoom> captionRoom(QWidget* control)
{
    QStyle* style = control->style();
    if (auto* label = qobject_cast<QLabel*>(control)) {
        // The label's margin is taken off each side of its contents rect, e.g. margin 2 on a
        // 100×20 rect leaves 96×16.
        const int m = label->margin();
        return CaptionRoom{label->text(), label->contentsRect().adjusted(m, m, -m, -m),
                           int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0)};
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        // Check boxes and radio buttons use their own contents sub-element, which leaves out the
        // indicator. A default push button gets the DefaultButton feature, so the style works out
        // its contents rect as it does for a default button.
        if (qobject_cast<QCheckBox*>(button))
            contents = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<QRadioButton*>(button))
            contents = QStyle::SE_RadioButtonContents;
        else if (auto* push = qobject_cast<QPushButton*>(button); push && push->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
        // Button captions are centred, and TextShowMnemonic measures "&Save" without its
        // ampersand.
        return CaptionRoom{button->text(), style->subElementRect(contents, &option, button),
                           Qt::AlignCenter | Qt::TextShowMnemonic};
    }
    // Any other control has no caption of its own and is skipped by misfits.
    return std::nullopt;
}

// Where a frame's title would overrun the frame, or nothing.
std::optional<QString> frameTitleMisfit(QGroupBox* box)
{
    // An untitled frame has no title to overrun.
    if (box->title().isEmpty())
        return std::nullopt;
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.textAlignment = box->alignment();
    // The check box sub-control is asked for only on checkable frames, so the label rect is placed
    // beside the check box as it is drawn.
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    // A title rect that is wider than the frame, or placed past its edge, is not contained; it is
    // reported with the frame's whole size as the room.
    if (box->rect().contains(title))
        return std::nullopt;
    return tooSmall(box, box->title(), title.size(), box->size());
}

// Every caption of the window (and of windows inside it) that does not show whole.
QStringList misfits(QWidget* window)
{
    QStringList found;
    // The window itself comes first, then every descendant, so dialogs parented to it have their
    // titles checked too.
    const QList<QWidget*> windows = QList<QWidget*>{window} + window->findChildren<QWidget*>();
    for (QWidget* w : windows) {
        // Only top-level windows that have a title and a frame have a title bar to fill.
        if (!w->isWindow() || w->windowTitle().isEmpty() || w->windowFlags().testFlag(Qt::FramelessWindowHint))
            continue;
        const int needed = QFontMetrics(w->font()).horizontalAdvance(w->windowTitle());
        // Worked: a 300 px window leaves 300 − 90 = 210 px, so a title needing 230 px is reported.
        const int room = w->width() - titleBarButtons;
        if (needed > room)
            found << u"title of %1 needs %2 px, has %3"_s.arg(where(w, w->windowTitle())).arg(needed).arg(room);
    }
    // Captions are checked on descendants only; the window's own caption is its title, handled
    // above.
    for (QWidget* control : window->findChildren<QWidget*>()) {
        // Controls hidden themselves or under a hidden ancestor show no caption and are skipped.
        if (!control->isVisibleTo(window))
            continue;
        QString text;
        std::optional<QString> misfit;
        // Frames are matched first, because their title is placed by the style's group-box
        // geometry, not by a contents rect.
        if (auto* box = qobject_cast<QGroupBox*>(control)) {
            text = box->title();
            misfit = frameTitleMisfit(box);
        } else if (const auto caption = captionRoom(control)) {
            text = caption->text;
            const QFontMetrics metrics(control->font());
            // boundingRect lays the text out inside the room with the caption's flags; a wrapping
            // label's height grows with each line it needs.
            QSize needed = metrics.boundingRect(caption->room, caption->flags, text).size();
            if (!(caption->flags & Qt::TextWordWrap))
                needed.setHeight(metrics.height());  // one line: the font's own height, free of layout rounding
            // Worked: in a 100×20 room a caption needing 104×17 fails on width, while 96×17 fits.
            if (needed.width() > caption->room.width() || needed.height() > caption->room.height())
                misfit = tooSmall(control, text, needed, caption->room.size());
        }
        // Captionless controls, such as empty labels, are neither reported nor checked against
        // their parent.
        if (text.isEmpty())
            continue;
        // Only a caption that fits its own room is then checked against the parent's rect, so each
        // control gives at most one message; geometry is in parent coordinates, like the parent's
        // rect.
        if (!misfit && !control->parentWidget()->rect().contains(control->geometry()))
            misfit = where(control, text) + u" runs past the edge of "_s + control->parentWidget()->objectName();
        if (misfit)
            found << *misfit;
    }
    return found;
}

// Declared ahead so WindowCase::open can take the fixture it runs in.
class CaptionsFitTest;

// A window of the program and how a user opens it.
struct WindowCase {
    // Also used as the test's name suffix in the instantiation below.
    const char* name;
    // Opens the window to check and returns it; a null result fails the test.
    std::function<QWidget*(CaptionsFitTest&)> open;
};

// ProgramWindows supplies the program's windows and the helpers that open them; the parameter
// picks which one is checked.
class CaptionsFitTest : public ProgramWindows, public testing::WithParamInterface<WindowCase> {
public:
    QWidget* typeRoll()
    {
        // The type roll window is built into a fresh widget held by the fixture, so it lives until
        // the test ends and is replaced if opened again.
        typeRollWindow = std::make_unique<QWidget>();
        setUpTypeRollWindow(*typeRollWindow);
        return typeRollWindow.get();
    }

    std::unique_ptr<QWidget> typeRollWindow;
};

// Each row opens one window the way a user reaches it: straight from a helper, or through
// clickOpen with an opener and two object names.
const WindowCase windows[] = {
    {"main", [](CaptionsFitTest& t) { return static_cast<QWidget*>(&t.main()); }},
    {"entry_search", [](CaptionsFitTest& t) { return t.entrySearch(); }},
    {"entry_record", [](CaptionsFitTest& t) { return t.entryRecord(); }},
    {"address_link", [](CaptionsFitTest& t) { return t.clickOpen(t.entryRecord(), u"Command6(0)"_s, u"Form4"_s); }},
    {"surname_link", [](CaptionsFitTest& t) { return t.clickOpen(t.entryRecord(), u"Command4"_s, u"Form5"_s); }},
    {"group_membership", [](CaptionsFitTest& t) { return t.clickOpen(t.entryRecord(), u"Command9"_s, u"Form12"_s); }},
    {"addressing", [](CaptionsFitTest& t) { return t.clickOpen(t.entryRecord(), u"CommandAddressing"_s, u"FormAddressing"_s); }},
    {"groups", [](CaptionsFitTest& t) { return t.clickOpen(&t.main(), u"Command1"_s, u"Form2"_s); }},
    {"group_edit", [](CaptionsFitTest& t) { return t.clickOpen(&t.main(), u"Command7"_s, u"Form6"_s); }},
    {"import_export", [](CaptionsFitTest& t) { return t.clickOpen(t.entrySearch(), u"Command7"_s, u"Form7"_s); }},
    {"import_settings", [](CaptionsFitTest& t) { return t.importSettings(); }},
    {"print_screen_and_preview", [](CaptionsFitTest& t) { return t.printScreen(); }},
    {"print_settings", [](CaptionsFitTest& t) { return t.clickOpen(t.printScreen(), u"Command4"_s, u"Form9"_s); }},
    {"label_settings", [](CaptionsFitTest& t) { return t.labelSettings(); }},
    {"password", [](CaptionsFitTest& t) { return t.clickOpen(&t.main(), u"Command8"_s, u"FormPassword"_s); }},
    {"new_year_history", [](CaptionsFitTest& t) { return t.clickOpen(&t.main(), u"Command9"_s, u"FormNewYear"_s); }},
    {"typeroll", [](CaptionsFitTest& t) { return t.typeRoll(); }},
};

TEST_P(CaptionsFitTest, EveryCaptionShowsWhole)
{
    QWidget* window = GetParam().open(*this);
    ASSERT_TRUE(window);
    // Showing the window lays it out, so the sizes and geometries that misfits measures are the
    // ones on screen.
    window->show();
    const QStringList found = misfits(window);
    // All misfits are joined one per line into the failure text.
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

// Each test is named by its case, e.g. Windows/CaptionsFitTest.EveryCaptionShowsWhole/groups.
INSTANTIATE_TEST_SUITE_P(Windows, CaptionsFitTest, testing::ValuesIn(windows),
                         [](const testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

} // namespace
