#include "roster/CardSelection.h"
#include "roster/NewYearHistory.h"
#include "store/Backups.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int year = 2027;

// One record's history around the run's year: which mark, in which year.
struct SelectionCase {
    const char* name;
    std::optional<NewYearMark> mark;  // none: only a stop, or nothing at all
    int markYear;
    std::optional<int> stoppedFrom;
    bool newYearRun;
    bool includeAll;
    Recipients who;
    bool printed;
};

class CardSelectionTest : public testing::TestWithParam<SelectionCase> {};

TEST_P(CardSelectionTest, TheRunPrintsOnlyWhomItShould)
{
    const SelectionCase& c = GetParam();
    TestDatabase t;
    const qint64 id = t.addRecord({{"姓", u"山田"_s}, {"名", u"太郎"_s}, {"ふりがな", u"やまだたろう"_s}});
    t.addMember(u"会員"_s, id);
    if (c.mark)
        setNewYearMark(t.db(), id, c.markYear, *c.mark, true);
    setStoppedFrom(t.db(), id, c.stoppedFrom);
    PrintJob job = loadPrintJob(t.db(), u"会員"_s, u" "_s);
    const LeftOut left = selectCards(job, newYearMarks(t.db(), year), {year, c.who, c.newYearRun, c.includeAll});
    EXPECT_EQ(job.members.size(), c.printed ? 1u : 0u);
    EXPECT_EQ(job.list.size(), c.printed ? 1u : 0u);
    EXPECT_EQ(left.total(), c.printed ? 0 : 1);
}

using M = NewYearMark;
constexpr auto G = Recipients::Group;
constexpr auto RNS = Recipients::ReceivedNotSent;
constexpr auto SNR = Recipients::SentNotReceived;
constexpr auto MRN = Recipients::Mourning;

INSTANTIATE_TEST_SUITE_P(
    Marks, CardSelectionTest,
    testing::Values(
        SelectionCase{"Nothing", std::nullopt, year, std::nullopt, true, false, G, true},
        SelectionCase{"MourningLastYear", M::Mourning, year - 1, std::nullopt, true, false, G, true},
        SelectionCase{"MourningThisYear", M::Mourning, year, std::nullopt, true, false, G, false},
        SelectionCase{"MourningThisYearIncludeAll", M::Mourning, year, std::nullopt, true, true, G, true},
        SelectionCase{"MourningThisYearOrdinaryPostcard", M::Mourning, year, std::nullopt, false, false, G, true},
        SelectionCase{"MourningNextYear", M::Mourning, year + 1, std::nullopt, true, false, G, true},
        SelectionCase{"StoppedLastYear", std::nullopt, year, year - 1, true, false, G, false},
        SelectionCase{"StoppedThisYear", std::nullopt, year, year, true, false, G, false},
        SelectionCase{"StoppedNextYear", std::nullopt, year, year + 1, true, false, G, true},
        SelectionCase{"StoppedIncludeAll", std::nullopt, year, year - 1, true, true, G, true},
        SelectionCase{"ReceivedThisYearNotAnswered", M::Received, year, std::nullopt, false, false, RNS, true},
        SelectionCase{"ReceivedLastYearNotAnswered", M::Received, year - 1, std::nullopt, false, false, RNS, false},
        SelectionCase{"ReceivedNextYear", M::Received, year + 1, std::nullopt, false, false, RNS, false},
        SelectionCase{"SentThisYearNotReceived", M::Sent, year, std::nullopt, false, false, SNR, true},
        SelectionCase{"SentLastYear", M::Sent, year - 1, std::nullopt, false, false, SNR, false},
        SelectionCase{"SentThisYearIsNoAnswer", M::Sent, year, std::nullopt, false, false, RNS, false},
        SelectionCase{"LateCardStillLeavesOutMourning", M::Mourning, year, std::nullopt, true, false, RNS, false},
        SelectionCase{"MournerGetsTheMourningCard", M::Mourning, year, std::nullopt, false, false, MRN, true},
        SelectionCase{"MournerOfLastYearGetsNone", M::Mourning, year - 1, std::nullopt, false, false, MRN, false},
        SelectionCase{"NoMourningNoMourningCard", M::Received, year, std::nullopt, false, false, MRN, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A couple on one card: the principal names the partner; their marks count together.
class HouseholdTest : public testing::Test {
protected:
    void SetUp() override
    {
        husband = t.addRecord({{"姓", u"青木"_s}, {"名", u"一"_s}, {"ふりがな", u"あおきはじめ"_s}});
        wife = t.addRecord({{"姓", u"青木"_s}, {"名", u"花"_s}, {"ふりがな", u"あおきはな"_s}, {"配偶者フラグ", 1}});
        t.db().exec("UPDATE 名簿 SET 配偶者 = ? WHERE ID = ?", {QString::number(wife), husband});
        single = t.addRecord({{"姓", u"上田"_s}, {"名", u"六"_s}, {"ふりがな", u"うえだろく"_s}});
        for (qint64 id : {husband, wife, single})
            t.addMember(u"会員"_s, id);
    }
    std::vector<qint64> printedFor(const CardSelection& s, LeftOut* left = nullptr)
    {
        PrintJob job = loadPrintJob(t.db(), u"会員"_s, u" "_s);
        const LeftOut l = selectCards(job, newYearMarks(t.db(), year), s);
        if (left)
            *left = l;
        return namesOnCards(job.members);
    }
    TestDatabase t;
    qint64 husband = 0, wife = 0, single = 0;
};

TEST_F(HouseholdTest, AMourningNoticeFromThePartnerLeavesTheWholeCardOut)
{
    setNewYearMark(t.db(), wife, year, NewYearMark::Mourning, true);
    LeftOut left;
    EXPECT_EQ(printedFor({year, Recipients::Group, true, false}, &left), std::vector<qint64>{single});
    EXPECT_EQ(left.mourning, 2);
    EXPECT_EQ(left.reasons(Recipients::Group), QStringList{u"喪中 2 件"_s});
}

TEST_F(HouseholdTest, AMourningNoticeFromEitherBringsTheCardToTheMourningRun)
{
    for (const qint64 mourner : {husband, wife}) {
        setNewYearMark(t.db(), mourner, year, NewYearMark::Mourning, true);
        LeftOut left;
        const auto printed = printedFor({year, Recipients::Mourning, false, false}, &left);
        EXPECT_EQ(std::set<qint64>(printed.begin(), printed.end()), (std::set<qint64>{husband, wife})) << mourner;
        EXPECT_EQ(left.reasons(Recipients::Mourning), QStringList{u"「喪中の方（寒中見舞い）」でない 1 件"_s});
        setNewYearMark(t.db(), mourner, year, NewYearMark::Mourning, false);
    }
}

TEST_F(HouseholdTest, ACardReceivedFromEitherCountsForTheCard)
{
    setNewYearMark(t.db(), wife, year, NewYearMark::Received, true);
    setNewYearMark(t.db(), single, year, NewYearMark::Sent, true);
    const auto answers = printedFor({year, Recipients::ReceivedNotSent, false, false});
    EXPECT_EQ(std::set<qint64>(answers.begin(), answers.end()), (std::set<qint64>{husband, wife}));
    EXPECT_EQ(printedFor({year, Recipients::SentNotReceived, false, false}), std::vector<qint64>{single});
}

TEST(NewYearHistoryTest, MarksAreStoredPerYearAndReceivingTwiceChangesNothing)
{
    TestDatabase t;
    const qint64 id = t.addRecord({{"姓", u"山田"_s}, {"名", u"太郎"_s}});
    EXPECT_TRUE(markReceived(t.db(), id, year));
    setNewYearNote(t.db(), id, year, u"写真入り"_s);
    EXPECT_FALSE(markReceived(t.db(), id, year));
    recordSent(t.db(), {id}, year - 1);
    const auto now = newYearMarks(t.db(), year).value(id);
    EXPECT_TRUE(now.received);
    EXPECT_FALSE(now.sent);
    EXPECT_EQ(now.note, u"写真入り"_s);
    EXPECT_TRUE(newYearMarks(t.db(), year - 1).value(id).sent);
    setNewYearNote(t.db(), id, year, QString());
    EXPECT_FALSE(t.db().scalar("SELECT 備考 FROM 年賀状履歴 WHERE ID = ? AND 年 = ?", {id, year})->has_value());
}

TEST(NewYearHistoryTest, AStopWithoutHistoryRowsIsStillRead)
{
    TestDatabase t;
    const qint64 id = t.addRecord({{"姓", u"山田"_s}});
    setStoppedFrom(t.db(), id, 2020);
    EXPECT_TRUE(newYearMarks(t.db(), year).value(id).stoppedBy(year));
    setStoppedFrom(t.db(), id, std::nullopt);
    EXPECT_FALSE(newYearMarks(t.db(), year).contains(id));
}

TEST(NewYearHistoryTest, DeletingARecordTakesItsHistoryAlong)
{
    TestDatabase t;
    const qint64 id = t.addRecord({{"姓", u"山田"_s}});
    setNewYearMark(t.db(), id, year, NewYearMark::Sent, true);
    setStoppedFrom(t.db(), id, year);
    t.deleteRecordRow(id);
    EXPECT_EQ(integerOf(*t.db().scalar("SELECT (SELECT count(*) FROM 年賀状履歴) + (SELECT count(*) FROM 年賀状じまい)")), 0);
}

TEST(NewYearHistoryTest, TheComingNewYearTurnsInNovember)
{
    EXPECT_EQ(comingNewYear(QDate(2026, 10, 31)), 2026);
    EXPECT_EQ(comingNewYear(QDate(2026, 11, 1)), 2027);
    EXPECT_EQ(comingNewYear(QDate(2027, 1, 15)), 2027);
}

} // namespace

namespace {

TEST(NewYearHistoryTest, ABackupCarriesTheHistoryAndARestoreBringsItBack)
{
    TestDatabase t;
    const qint64 id = t.addRecord({{"姓", u"山田"_s}});
    setNewYearMark(t.db(), id, year, NewYearMark::Mourning, true);
    setStoppedFrom(t.db(), id, year + 1);
    const QString backup = makeBackup(t.db());
    setNewYearMark(t.db(), id, year, NewYearMark::Mourning, false);
    setStoppedFrom(t.db(), id, std::nullopt);
    const Database copy(backup, TestDatabase::key, Database::Access::Snapshot);
    t.db().restoreFrom(copy);
    const NewYearMarks restored = newYearMarks(t.db(), year).value(id);
    EXPECT_TRUE(restored.mourning);
    EXPECT_EQ(restored.stoppedFrom, year + 1);
}

} // namespace
