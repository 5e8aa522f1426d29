/*
 * Drives the 年賀状履歴 window through the whole application by way of AppFixture. Each test adds
 * records to the store, starts the application, opens the window from the main window's Command9
 * button, then clicks, types and presses keys on widgets found by their object names. The checks
 * read the database directly through received and storedMarks, so they test what was saved as well
 * as what the grid shows. ScriptedDialogs keeps every message shown, and an empty list means no
 * error reached the user.
 */
#include "roster/NewYearHistory.h"
#include "support/AppFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace {

// open() sets the year box to this value, so the tests do not depend on the coming new year the
// window chooses on its own.
constexpr int year = 2027;

class NewYearWindowTest : public AppFixture {
protected:
    qint64 add(const QString& surname, const QString& given, const QString& reading)
    {
        return store.addRecord({{"姓", surname}, {"名", given}, {"ふりがな", reading}});
    }
    // Opens the window from the main window's button, showing the year.
    void open()
    {
        // start() must run before main() or window() can find anything.
        start();
        click(&main(), u"Command9"_s);
        w = window(u"FormNewYear"_s);
        ASSERT_TRUE(w);
        w->activateWindow();
        // The window must be active before key clicks and focus checks, or the keys never reach
        // its widgets.
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        // The year is set after opening, so the grid reloads for 2027.
        w->findChild<QSpinBox*>(u"YearBox"_s)->setValue(year);
    }
    QTableView* grid() { return w->findChild<QTableView*>(u"HistoryGrid"_s); }
    QLineEdit* box() { return w->findChild<QLineEdit*>(u"ReceiveBox"_s); }
    QString status() { return w->findChild<QLabel*>(u"StatusLabel"_s)->text(); }
    QStringList shownNames()
    {
        QStringList names;
        for (int row = 0; row < grid()->model()->rowCount(); ++row)
            names << grid()->model()->index(row, 0).data().toString();
        return names;
    }
    // The records received in the year, by name.
    QStringList received()
    {
        QStringList names;
        // Joins surname and given name with no space and orders by ID, so records received appear
        // in the order they were added, whatever the order they were received in.
        for (const Row& row : db().query("SELECT n.姓 || n.名 FROM 年賀状履歴 AS h JOIN 名簿 AS n ON n.ID = h.ID "
                                         "WHERE h.年 = ? AND h.受取 = 1 ORDER BY n.ID", {year}))
            names << text(row[0]);
        return names;
    }
    QString storedMarks(qint64 id)
    {
        const Rows rows = db().query("SELECT 送付, 喪中, coalesce(備考, '') FROM 年賀状履歴 WHERE ID = ? AND 年 = ?", {id, year});
        // 送付 and 喪中 run together, then a space, then the note: "10 " means sent, not mourning, no
        // note. A record with no row for the year gives an empty QString.
        return rows.empty() ? QString() : text(rows[0][0]) + text(rows[0][1]) + u' ' + text(rows[0][2]);
    }
    void typeInBox(const QString& typed)
    {
        // The box is cleared first, so each typed query replaces the last one instead of adding to
        // it.
        box()->clear();
        typeText(box(), typed);
    }

    QWidget* w = nullptr;
};

TEST_F(NewYearWindowTest, OpensFromTheMainWindowOverItWithTheChosenGroup)
{
    store.addGroup(u"会員"_s);
    store.addMember(u"会員"_s, add(u"青木"_s, u"健"_s, u"あおき けん"_s));
    add(u"外部"_s, u"人"_s, u"がいぶ"_s);
    start();
    chooseGroup(main(), u"会員"_s);
    click(&main(), u"Command9"_s);
    QWidget* opened = window(u"FormNewYear"_s);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->windowTitle(), u"年賀状履歴"_s);
    // The main window stays disabled while this window is open.
    EXPECT_FALSE(main().isEnabled());
    EXPECT_EQ(opened->findChild<QComboBox*>(u"GroupBox"_s)->currentText(), u"会員"_s);
    EXPECT_EQ(opened->findChild<QSpinBox*>(u"YearBox"_s)->value(), comingNewYear());
    EXPECT_EQ(opened->findChild<QTableView*>(u"HistoryGrid"_s)->model()->rowCount(), 1);

    click(opened, u"CloseButton"_s);
    // The closed window is deleted before the checks, so main() is enabled again and the next
    // window() call finds the new window.
    deleteClosedWindows();
    EXPECT_TRUE(main().isEnabled());
    // Refilling the selector leaves the main window with no group chosen, which the reopened
    // window shows as 全て.
    main().fillGroupSelector();
    click(&main(), u"Command9"_s);
    EXPECT_EQ(window(u"FormNewYear"_s)->findChild<QComboBox*>(u"GroupBox"_s)->currentText(), u"全て"_s)
        << "全て when the main window has no group chosen";
}

// Tab from the one-key box reaches the table; arrows move the current cell,
// Space ticks it and F2 edits the note, each stored at once.
TEST_F(NewYearWindowTest, TheKeyboardAloneTicksAndNotes)
{
    add(u"青木"_s, u"健"_s, u"あおき"_s);
    const qint64 second = add(u"井上"_s, u"誠"_s, u"いのうえ"_s);
    open();
    // The one-key box holds the focus when the window opens.
    ASSERT_EQ(w->focusWidget(), box());
    QTest::keyClick(box(), Qt::Key_Tab);
    ASSERT_EQ(w->focusWidget(), grid());

    // From the first cell, Down reaches the second record, 井上, and two Rights reach the column
    // whose Space stores 送付 as 1.
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Right})
        QTest::keyClick(grid(), key);
    QTest::keyClick(grid(), Qt::Key_Space);
    EXPECT_EQ(storedMarks(second), u"10 "_s);
    // Two more Rights reach the column whose Space stores 喪中; a second Space there clears it
    // again.
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Space})
        QTest::keyClick(grid(), key);
    EXPECT_EQ(storedMarks(second), u"11 "_s);
    QTest::keyClick(grid(), Qt::Key_Space);
    EXPECT_EQ(storedMarks(second), u"10 "_s);

    // Two more Rights reach the note column, and F2 opens its editor.
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_F2})
        QTest::keyClick(grid(), key);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(editor);
    typeText(editor, u"転居済"_s);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::sendPostedEvents();  // the delegate commits from the event loop
    EXPECT_EQ(storedMarks(second), u"10 転居済"_s);
    // The current cell is still the note and shows the stored text.
    EXPECT_EQ(grid()->currentIndex().data().toString(), u"転居済"_s);
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

// Each case types into the one-key box and presses Enter: the matches shown,
// then the record received, the box emptied and every row shown again.
TEST_F(NewYearWindowTest, TheOneKeyBoxFindsByReadingInAnyKanaOrByNameAndRecordsTheCard)
{
    add(u"山田"_s, u"太郎"_s, u"やまだ たろう"_s);
    add(u"佐藤"_s, u"一郎"_s, u"サトウ イチロウ"_s);
    add(u"鈴木"_s, u"次郎"_s, u"すずき じろう"_s);
    add(u"高橋"_s, u"三郎"_s, u"ﾀｶﾊｼ ｻﾌﾞﾛｳ"_s);
    add(u"中村"_s, u"四郎"_s, u"なかむら しろう"_s);
    open();
    const int all = grid()->model()->rowCount();
    const struct {
        QString typed, found;
    } cases[] = {
        {u"ﾔﾏﾀﾞﾀ"_s, u"山田　太郎"_s},     // half-width katakana for hiragana
        {u"さとうい"_s, u"佐藤　一郎"_s},   // hiragana for katakana
        {u"スズキ"_s, u"鈴木　次郎"_s},     // katakana for hiragana
        {u"たかはしさぶ"_s, u"高橋　三郎"_s}, // hiragana for half-width katakana
        {u"村 四"_s, u"中村　四郎"_s},      // kanji across the space of the name
    };
    // Receipts pile up over the cases and received() lists them by ID; the cases run in the order
    // the records were added, so both lists stay in step.
    QStringList expected;
    for (const auto& c : cases) {
        typeInBox(c.typed);
        // Before Enter, the typed text must narrow the grid to exactly the one expected record.
        EXPECT_EQ(shownNames(), QStringList{c.found}) << c.typed.toStdString();
        QTest::keyClick(box(), Qt::Key_Return);
        // received() joins the names with no space, so the ideographic space is removed for the
        // comparison.
        expected << QString(c.found).remove(u'　');
        EXPECT_EQ(received(), expected);
        EXPECT_EQ(status(), u"%1 さんの 2027 年の受け取りを記録しました（保存済み）。"_s.arg(c.found));
        EXPECT_TRUE(box()->text().isEmpty());
        // After each receipt the box is empty, every row is shown again and the focus is back in
        // the box, ready for the next card.
        EXPECT_EQ(grid()->model()->rowCount(), all);
        EXPECT_EQ(w->focusWidget(), box());
    }
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(NewYearWindowTest, TheOneKeyBoxChoosesAmongMatchesAndChangesNothingWithoutANewMatch)
{
    add(u"田中"_s, u"一子"_s, u"たなか かずこ"_s);
    add(u"田中"_s, u"二子"_s, u"たなか ふたこ"_s);
    add(u"森"_s, u"三子"_s, u"もり みつこ"_s);
    open();

    typeInBox(u"たなか"_s);
    EXPECT_EQ(shownNames(), (QStringList{u"田中　一子"_s, u"田中　二子"_s}));
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Down})
        QTest::keyClick(box(), key);
    QTest::keyClick(box(), Qt::Key_Return);
    EXPECT_EQ(received(), QStringList{u"田中二子"_s});

    typeInBox(u"たなかふ"_s);
    QTest::keyClick(box(), Qt::Key_Return);
    EXPECT_EQ(status(), u"田中　二子 さんは 2027 年の受け取りが既に記録されています。変更していません。"_s);
    EXPECT_EQ(received(), QStringList{u"田中二子"_s});
    EXPECT_EQ(box()->text(), u"たなかふ"_s) << "kept for another try";
    const auto* label = w->findChild<QLabel*>(u"StatusLabel"_s);
    // The label's height for its width must fit within its height, so this long status is not
    // clipped.
    EXPECT_LE(label->heightForWidth(label->width()), label->height()) << "the longest status shows whole";

    typeInBox(u"ぞぞ"_s);
    // A query matching nothing empties the grid, and Enter then reports that no record matches.
    EXPECT_EQ(grid()->model()->rowCount(), 0);
    QTest::keyClick(box(), Qt::Key_Return);
    EXPECT_EQ(status(), u"該当する名簿データがありません。"_s);
    EXPECT_EQ(received(), QStringList{u"田中二子"_s});

    // An empty box shows all three records and Enter records nothing.
    typeInBox(QString());
    QTest::keyClick(box(), Qt::Key_Return);
    EXPECT_EQ(received(), QStringList{u"田中二子"_s}) << "an empty box records nothing";
    EXPECT_EQ(grid()->model()->rowCount(), 3);
}

} // namespace
