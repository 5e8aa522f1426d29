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
    RosterModel model(nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setListing(Listing::ofGroup(t.db(), allGroups));
    const std::vector<RosterRow> all = loadRoster(t.db(), allGroups);
    ASSERT_EQ(model.rowCount(), 2500);
    for (int row : {0, 2499, 1234, 99, 100, 2400, 0}) {
        EXPECT_EQ(nameAt(model, row), all[row].cells[RosterRow::Name]) << row;
        EXPECT_EQ(model.idAt(row), all[row].id());
    }
    for (int row = 2499; row >= 0; row -= 7)
        ASSERT_EQ(nameAt(model, row), all[row].cells[RosterRow::Name]) << row;
}

// Records deleted and added between fetches: the pages read later hold the
// roster as it is then, in reading order, without the deleted records; the row
// count holds until the list is read again, which then shows the roster as it
// is, the new record in its place.
TEST(RosterModel, StaysConsistentWhenRecordsComeAndGoBetweenFetches)
{
    TestDatabase t;
    std::vector<qint64> ids;
    for (int i = 0; i < 250; ++i)
        ids.push_back(t.addRecord({{"姓", u"会員%1"_s.arg(i)}, {"ふりがな", u"か%1"_s.arg(i, 3, 10, QChar(u'0'))}}));
    RosterModel model(nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setListing(Listing::ofGroup(t.db(), allGroups));
    EXPECT_EQ(nameAt(model, 0), u"会員0　"_s);

    for (const int gone : {10, 150, 151, 240})
        deleteEntry(t.db(), ids[gone]);
    t.addRecord({{"姓", u"新人"_s}, {"ふりがな", u"か120あ"_s}});
    ASSERT_EQ(model.rowCount(), 250);
    QStringList later;
    for (int row = 100; row < 250; ++row) {
        if (const QString name = nameAt(model, row); !name.isEmpty())
            later << name;
    }
    EXPECT_FALSE(later.contains(u"会員150　"_s) || later.contains(u"会員240　"_s));
    for (qsizetype i = 1; i < later.size(); ++i) {
        if (later[i] != u"新人　"_s && later[i - 1] != u"新人　"_s) {
            EXPECT_LT(later[i - 1].mid(2).chopped(1).toInt(), later[i].mid(2).chopped(1).toInt()) << "in reading order";
        }
    }

    model.setListing(Listing::ofGroup(t.db(), allGroups));
    const std::vector<RosterRow> now = loadRoster(t.db(), allGroups);
    ASSERT_EQ(model.rowCount(), 247);
    for (int row = 0; row < 247; ++row)
        ASSERT_EQ(nameAt(model, row), now[row].cells[RosterRow::Name]) << row;
    EXPECT_EQ(int(model.ids().size()), 247);
    model.setListing({});
    EXPECT_EQ(model.rowCount(), 0);
}

} // namespace
