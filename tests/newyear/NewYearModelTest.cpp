/*
 * Tests NewYearModel against a TestDatabase. Each test adds records, loads the model for a group
 * and a year, then edits cells through setData or reads them through data. The checks compare what
 * the model shows with what 年賀状履歴 and 年賀状じまい hold, read straight with SQL, so every edit is proved
 * to be stored and not only shown. The fixture builds its members in declaration order: the
 * database, the scripted dialogs, a Boundary over those dialogs, the model over the database and
 * the Boundary, and a QAbstractItemModelTester that stops the test on any breach of the item-model
 * rules. ScriptedDialogs keeps every message shown, so an empty list means no error was reported.
 */
#include "newyear/NewYearModel.h"

#include "roster/RosterList.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "ui/Boundary.h"

#include <QAbstractItemModelTester>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Every test loads this year unless it names another, and storedMarks reads it by default.
constexpr int year = 2027;

// What the tables hold of a record for a year: 送付, 受取, 喪中, 備考 (NULL as "-"), or "" without a row.
QString storedMarks(Database& db, qint64 id, int y = year)
{
    // coalesce turns a NULL note into "-", which tells it apart from an empty string; that is how
    // the tests show that an emptied note is stored as NULL.
    const Rows rows = db.query("SELECT 送付, 受取, 喪中, coalesce(備考, '-') FROM 年賀状履歴 WHERE ID = ? AND 年 = ?", {id, y});
    // No row for that record and year gives an empty string, which the tests compare with
    // QString() to show that no row exists.
    if (rows.empty())
        return {};
    // For example 送付 1, 受取 0, 喪中 1 and a NULL note give "1 0 1 -".
    return QStringList{text(rows[0][0]), text(rows[0][1]), text(rows[0][2]), text(rows[0][3])}.join(u' ');
}

std::optional<int> storedStop(Database& db, qint64 id)
{
    // A record with no row in 年賀状じまい gives no scalar, so the result is nullopt rather than a year.
    const auto stop = db.scalar("SELECT 年 FROM 年賀状じまい WHERE ID = ?", {id});
    return stop ? std::optional<int>(int(integerOf(*stop))) : std::nullopt;
}

class NewYearModelTest : public testing::Test {
protected:
    qint64 add(const QString& surname, const QString& reading)
    {
        return t.addRecord({{"姓", surname}, {"ふりがな", reading}});
    }
    QModelIndex cell(int row, int column) { return model.index(row, column); }
    bool checked(int row, int column) { return cell(row, column).data(Qt::CheckStateRole).toInt() == Qt::Checked; }
    // Returns setData's own result, so a test can tell an accepted change from a refused or failed
    // one.
    bool tick(int row, int column, bool on) { return model.setData(cell(row, column), on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole); }
    QStringList shownNames()
    {
        QStringList names;
        for (int row = 0; row < model.rowCount(); ++row)
            names << cell(row, NewYearModel::Name).data().toString();
        return names;
    }

    // These members must stay in this order: the model needs the database and the Boundary built
    // before it, and the tester must watch the model from its first signal.
    TestDatabase t;
    ScriptedDialogs dialogs;
    Boundary guard{dialogs, nullptr};
    NewYearModel model{t.db(), guard, nullptr};
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(NewYearModelTest, EachTickAndNoteIsStoredForTheShownYearAndShownAsStored)
{
    const qint64 id = add(u"青木"_s, u"あおき"_s);
    // A row for 2026 is seeded so the test can show that edits to 2027 leave another year's row as
    // it was.
    t.db().exec("INSERT INTO 年賀状履歴 (ID, 年, 送付, 備考) VALUES (?, 2026, 1, '去年')", {id});
    model.load(allGroups, year);
    ASSERT_EQ(model.rowCount(), 1);

    // The ticks pile up: each expected string holds every column ticked so far, so the Received
    // step expects "1 1 0 -" after Sent and Received.
    const struct {
        int column;
        QString after;
    } ticks[] = {{NewYearModel::Sent, u"1 0 0 -"_s}, {NewYearModel::Received, u"1 1 0 -"_s}, {NewYearModel::Mourning, u"1 1 1 -"_s}};
    for (const auto& c : ticks) {
        // Each column starts unchecked because the record has no 2027 row until the first tick
        // makes one.
        EXPECT_FALSE(checked(0, c.column));
        EXPECT_TRUE(tick(0, c.column, true));
        EXPECT_EQ(storedMarks(t.db(), id), c.after) << c.column;
        EXPECT_TRUE(checked(0, c.column));
    }
    EXPECT_TRUE(tick(0, NewYearModel::Received, false));
    EXPECT_EQ(storedMarks(t.db(), id), u"1 0 1 -"_s);
    EXPECT_FALSE(checked(0, NewYearModel::Received));

    EXPECT_TRUE(model.setData(cell(0, NewYearModel::Note), u"転居"_s, Qt::EditRole));
    EXPECT_EQ(storedMarks(t.db(), id), u"1 0 1 転居"_s);
    EXPECT_EQ(cell(0, NewYearModel::Note).data(Qt::EditRole).toString(), u"転居"_s);
    // An empty QString is stored as NULL, which storedMarks shows as "-".
    EXPECT_TRUE(model.setData(cell(0, NewYearModel::Note), QString(), Qt::EditRole));
    EXPECT_EQ(storedMarks(t.db(), id), u"1 0 1 -"_s) << "an emptied note is no note";

    EXPECT_EQ(storedMarks(t.db(), id, 2026), u"1 0 0 去年"_s) << "the other year stays";
    // The Name column refuses edits, and the refusal raises no dialog.
    EXPECT_FALSE(model.setData(cell(0, NewYearModel::Name), u"x"_s, Qt::EditRole));
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(NewYearModelTest, TheStopTickStopsFromTheShownYearAndItsUntickEndsTheStop)
{
    const qint64 id = add(u"青木"_s, u"あおき"_s);
    // The stop starts in 2030, after the shown year 2027, so the tick is off but the cell still
    // shows when the stop begins.
    setStoppedFrom(t.db(), id, 2030);
    model.load(allGroups, year);
    EXPECT_FALSE(checked(0, NewYearModel::Stopped)) << "stopped later than the year shown";
    EXPECT_EQ(cell(0, NewYearModel::Stopped).data().toString(), u"2030年から"_s);

    // Ticking stores the shown year, 2027, as the start of the stop and replaces the 2030 stored
    // before.
    EXPECT_TRUE(tick(0, NewYearModel::Stopped, true));
    EXPECT_EQ(storedStop(t.db(), id), year);
    EXPECT_EQ(cell(0, NewYearModel::Stopped).data().toString(), u"2027年から"_s);

    const struct {
        int year;
        bool stopped;
    } years[] = {{2026, false}, {2027, true}, {2040, true}};
    for (const auto& c : years) {
        model.load(allGroups, c.year);
        EXPECT_EQ(checked(0, NewYearModel::Stopped), c.stopped) << c.year;
    }
    // The model was last loaded for 2040; unticking there removes the stop row entirely, not only
    // from 2040 on.
    EXPECT_TRUE(tick(0, NewYearModel::Stopped, false));
    EXPECT_EQ(storedStop(t.db(), id), std::nullopt);
    EXPECT_TRUE(cell(0, NewYearModel::Stopped).data().toString().isEmpty());
}

TEST_F(NewYearModelTest, AFailedChangeIsReportedAndTheRowShowsWhatIsStored)
{
    const qint64 id = add(u"青木"_s, u"あおき"_s);
    // The trigger aborts only updates, so a tick that inserts the year's row and then updates it
    // fails part way; the empty storedMarks below shows the insert was undone as well.
    t.db().exec("CREATE TRIGGER 拒否 BEFORE UPDATE ON 年賀状履歴 BEGIN SELECT RAISE(ABORT, '書き込み拒否'); END");
    model.load(allGroups, year);
    EXPECT_FALSE(tick(0, NewYearModel::Sent, true));
    ASSERT_EQ(dialogs.shown.size(), 1);
    // The message begins with Boundary::nothingSaved and carries the database's own error text.
    EXPECT_TRUE(dialogs.shown[0].startsWith(Boundary::nothingSaved));
    EXPECT_TRUE(dialogs.shown[0].contains(u"書き込み拒否"_s));
    EXPECT_EQ(storedMarks(t.db(), id), QString()) << "the year's row made for the tick is rolled back";
    // After the failure the cell shows what is stored, which is still unticked.
    EXPECT_FALSE(checked(0, NewYearModel::Sent));
}

TEST_F(NewYearModelTest, EachFilterShowsItsRowsOfTheYearInReadingOrder)
{
    // Adds a record with a 2027 row carrying the given 送付, 受取 and 喪中 flags.
    const auto withMarks = [this](const QString& name, const QString& reading, int sent, int received, int mourning) {
        const qint64 id = add(name, reading);
        t.db().exec("INSERT INTO 年賀状履歴 (ID, 年, 送付, 受取, 喪中) VALUES (?, ?, ?, ?, ?)", {id, year, sent, received, mourning});
        return id;
    };
    withMarks(u"送"_s, u"あ"_s, 1, 0, 0);
    withMarks(u"受"_s, u"い"_s, 0, 1, 0);
    withMarks(u"両"_s, u"う"_s, 1, 1, 0);
    withMarks(u"喪"_s, u"え"_s, 0, 0, 1);
    setStoppedFrom(t.db(), add(u"止"_s, u"お"_s), year);
    // 後 stops only from the year after, so for 2027 it is not stopped and appears under All alone.
    setStoppedFrom(t.db(), add(u"後"_s, u"か"_s), year + 1);
    const qint64 lastYear = add(u"昨"_s, u"き"_s);
    // 昨 has a row only for the year before, so no filter but All shows it in 2027.
    t.db().exec("INSERT INTO 年賀状履歴 (ID, 年, 送付) VALUES (?, ?, 1)", {lastYear, year - 1});
    model.load(allGroups, year);

    // The shown name is the surname, an ideographic space, then the given name, which these
    // records lack. All lists the names in the order of their readings, あ through き.
    const struct {
        NewYearFilter filter;
        QStringList names;
    } cases[] = {
        {NewYearFilter::SentNotReceived, {u"送　"_s}},
        {NewYearFilter::ReceivedNotSent, {u"受　"_s}},
        {NewYearFilter::Mourning, {u"喪　"_s}},
        {NewYearFilter::Stopped, {u"止　"_s}},
        {NewYearFilter::All, {u"送　"_s, u"受　"_s, u"両　"_s, u"喪　"_s, u"止　"_s, u"後　"_s, u"昨　"_s}},
    };
    for (const auto& c : cases) {
        model.setFilter(c.filter);
        EXPECT_EQ(shownNames(), c.names) << int(c.filter);
    }
}

TEST_F(NewYearModelTest, AGroupShowsItsMembersOnly)
{
    t.addGroup(u"会員"_s);
    // The record made inline joins 会員, while 外部 stays outside every group.
    t.addMember(u"会員"_s, add(u"会員"_s, u"か"_s));
    add(u"外部"_s, u"が"_s);
    // Loading by group name shows members only; allGroups shows both records.
    model.load(u"会員"_s, year);
    EXPECT_EQ(shownNames(), QStringList{u"会員　"_s});
    model.load(allGroups, year);
    EXPECT_EQ(shownNames().size(), 2);
}

} // namespace
