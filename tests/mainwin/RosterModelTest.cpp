#include "mainwin/RosterModel.h"

#include "roster/EntrySave.h"
#include "store/Transaction.h"
#include "support/TestDatabase.h"

#include <QAbstractItemModelTester>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString nameAt(const RosterModel& model, int row)
{
    return model.index(row, RosterRow::Name).data().toString();
}

// 2,500 members in an order of readings unlike the order of their IDs: far more
// rows than the model keeps, read from the top to the end and back.
TEST(RosterModel, ShowsEveryRowOfALongListInReadingOrderWhileKeepingOnlyNearPages)
{
    TestDatabase t;
    {
        Transaction tx(t.db());
        for (int i = 0; i < 2500; ++i)
            t.addRecord({{"姓", u"会員%1"_s.arg(i)}, {"ふりがな", u"かいいん%1"_s.arg((i * 7919) % 2500, 4, 10, QChar(u'0'))}});
        tx.commit();
    }
    RosterModel model(t.db(), nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setIds(rosterIds(t.db(), allGroups));
    const std::vector<RosterRow> all = loadRoster(t.db(), allGroups);
    ASSERT_EQ(model.rowCount(), 2500);
    for (int row : {0, 2499, 1234, 99, 100, 2400, 0}) {
        EXPECT_EQ(nameAt(model, row), all[row].cells[RosterRow::Name]) << row;
        EXPECT_EQ(model.idAt(row), all[row].id());
    }
    for (int row = 2499; row >= 0; row -= 7)
        ASSERT_EQ(nameAt(model, row), all[row].cells[RosterRow::Name]) << row;
}

// The list read between changes: a row deleted meanwhile shows its ID alone, the
// row count holds until the list is read again, which then has the new record in place.
TEST(RosterModel, StaysConsistentWhenRecordsComeAndGoBetweenFetches)
{
    TestDatabase t;
    std::vector<qint64> ids;
    for (int i = 0; i < 250; ++i)
        ids.push_back(t.addRecord({{"姓", u"会員%1"_s.arg(i)}, {"ふりがな", u"か%1"_s.arg(i, 3, 10, QChar(u'0'))}}));
    RosterModel model(t.db(), nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setIds(rosterIds(t.db(), allGroups));
    EXPECT_EQ(nameAt(model, 0), u"会員0　"_s);

    deleteEntry(t.db(), ids[150]);
    t.addRecord({{"姓", u"新人"_s}, {"ふりがな", u"か150あ"_s}});
    EXPECT_EQ(model.rowCount(), 250);
    EXPECT_EQ(nameAt(model, 150), QString()) << "deleted since the list was read";
    EXPECT_EQ(model.index(150, RosterRow::Id).data().toString(), QString::number(ids[150]));
    EXPECT_EQ(nameAt(model, 151), u"会員151　"_s);

    model.setIds(rosterIds(t.db(), allGroups));
    EXPECT_EQ(model.rowCount(), 250);
    EXPECT_EQ(nameAt(model, 150), u"新人　"_s);
    EXPECT_EQ(nameAt(model, 151), u"会員151　"_s);
    model.setIds({});
    EXPECT_EQ(model.rowCount(), 0);
}

} // namespace
