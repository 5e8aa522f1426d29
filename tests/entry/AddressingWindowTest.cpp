/*
 * Drives the addressing window opened from the entry window, using fixture helpers that find
 * top-level windows by object name and send clicks and typing. The test types an honorific, a 方書
 * and its kind, a company, a title and joint names, confirms with the window's Command1, and saves
 * with the entry's Command1. It then reopens the record to see the values come back, and checks
 * that the window's Command2 discards edits. stored reads a record's 宛名 row and its 連名 rows back
 * as pipe-joined strings for comparison.
 */
#include "entry/EntryWindow.h"
#include "support/AppFixture.h"
#include "support/RecordReader.h"

#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class AddressingWindowTest : public AppFixture {
protected:
    static EntryWindow* entry() { return window<EntryWindow>(u"Form3"_s); }
    static QWidget* addressingWindow() { return window(u"FormAddressing"_s); }
    template <class Control = QLineEdit>
    static Control* control(const QString& name) { return addressingWindow()->findChild<Control*>(name); }
    static QLineEdit* comboText(const QString& name) { return control<QComboBox>(name)->lineEdit(); }
    static void type(const QString& name, const QString& text)
    {
        // Combo boxes are typed into through their line edit, so names starting with Combo go
        // there; every other name is looked up as a QLineEdit.
        QWidget* box = name.startsWith(u"Combo"_s) ? static_cast<QWidget*>(comboText(name)) : control(name);
        box->setFocus();
        typeText(box, text);
    }
    QWidget* openAddressing(EntryWindow* w)
    {
        click(w, u"CommandAddressing"_s);
        return addressingWindow();
    }
    // The stored addressing of a record as "敬称|方書|方書種別|会社|部署|役職", then "順|姓|名|敬称" per joint name.
    QStringList stored(qint64 id)
    {
        QStringList lines;
        const auto joined = [](const Row& row) {
            QStringList cells;
            for (const Value& v : row)
                cells << text(v);
            return cells.join(u'|');
        };
        for (const Row& row : db().query("SELECT 敬称, 方書, 方書種別, 会社, 部署, 役職 FROM 宛名 WHERE ID = ?", {id}))
            lines << joined(row);
        // ORDER BY 順 keeps joint names in slot order, so the comparison does not depend on row
        // storage order.
        for (const Row& row : db().query("SELECT 順, 姓, 名, 敬称 FROM 連名 WHERE ID = ? ORDER BY 順", {id}))
            lines << joined(row);
        return lines;
    }
};

// Joint names were typed into rows 0 and 2 only. The empty row 1 is dropped and the later row
// keeps 順 2, and 部署 stays empty between 会社 and 役職.
const QStringList typedAddressing{u"先生|鈴木|気付|山田商店||部長"_s, u"1||花子|ちゃん"_s, u"2|佐藤|一郎|"_s};

// Typed in the window, taken by Ｏ　Ｋ and stored by 登録; shown again when the
// record is loaded; キャンセル leaves the entry and the roster as they were.
TEST_F(AddressingWindowTest, TypedValuesAreStoredBy登録AndShownWhenTheRecordIsLoaded)
{
    start();
    chooseGroup(main(), u"全て"_s);
    click(&main(), u"Command6"_s);
    EntryWindow* w = entry();
    typeText(w->findChild<QLineEdit*>(u"Text1(0)"_s), u"山田"_s);
    typeText(w->findChild<QLineEdit*>(u"Text1(1)"_s), u"太郎"_s);
    QWidget* a = openAddressing(w);
    ASSERT_TRUE(a);
    EXPECT_FALSE(w->isEnabled()) << "the window is open over the entry";
    EXPECT_EQ(a->focusWidget(), control<QComboBox>(u"Combo1"_s)) << "typing starts with the honorific";
    EXPECT_EQ(control<QComboBox>(u"Combo3(0)"_s)->count(), honorificChoices().size());
    type(u"Combo1"_s, u"先生"_s);
    type(u"Text1(0)"_s, u"鈴木"_s);
    // Key_Down moves Combo2 to its next item, which the stored 方書種別 shows to be 気付.
    QTest::keyClick(control<QComboBox>(u"Combo2"_s), Qt::Key_Down);
    type(u"Text1(1)"_s, u"山田商店"_s);
    type(u"Text1(3)"_s, u"部長"_s);
    type(u"Text3(0)"_s, u"花子"_s);
    type(u"Combo3(0)"_s, u"ちゃん"_s);
    type(u"Text2(2)"_s, u"佐藤"_s);
    type(u"Text3(2)"_s, u"一郎"_s);
    // Command1 hands the values to the entry window and closes; the database stays empty until the
    // entry's own Command1.
    click(a, u"Command1"_s);
    deleteClosedWindows();
    EXPECT_EQ(addressingWindow(), nullptr);
    EXPECT_TRUE(w->isEnabled());
    EXPECT_TRUE(recordIds(db()).empty()) << "Ｏ　Ｋ stores nothing";

    click(w, u"Command1"_s);
    const auto ids = recordIds(db());
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_EQ(stored(ids[0]), typedAddressing) << "an empty row between joint names is left out";
    EXPECT_TRUE(w->state().addressing.isEmpty()) << "the entry is cleared for the next";
    click(w, u"Command5"_s);
    deleteClosedWindows();

    doubleClickRow(main(), 0);
    w = entry();
    a = openAddressing(w);
    EXPECT_EQ(comboText(u"Combo1"_s)->text(), u"先生"_s);
    EXPECT_EQ(control<QComboBox>(u"Combo2"_s)->currentText(), u"気付"_s);
    // On reload, the name typed into row 2 shows in row 1, because the empty row was dropped when
    // the record was stored.
    EXPECT_EQ(control(u"Text3(1)"_s)->text(), u"一郎"_s);
    EXPECT_EQ(comboText(u"Combo3(0)"_s)->text(), u"ちゃん"_s);
    type(u"Text1(1)"_s, u"変更"_s);
    type(u"Text3(4)"_s, u"三郎"_s);
    const EntryState before = w->state();
    click(a, u"Command2"_s);
    deleteClosedWindows();
    EXPECT_EQ(w->state(), before) << "キャンセル changes nothing";
    click(w, u"Command1"_s);
    // The edits discarded by キャンセル never reach the store, so saving again yields the same rows.
    EXPECT_EQ(stored(ids[0]), typedAddressing);
}

} // namespace
