#include "roster/EntryLoad.h"
#include "roster/EntrySave.h"
#include "roster/RosterList.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The records sorted by the engine itself, comparing readings one pair at a time.
std::vector<qint64> sortedByEngine(Database& db)
{
    std::vector<qint64> ids;
    for (const Row& row : db.query("SELECT ID FROM 名簿 ORDER BY ふりがな COLLATE JA, ID"))
        ids.push_back(text(row[0]).toLongLong());
    return ids;
}

// A listing read whole, and read in stretches of three from either end: the same IDs.
std::vector<qint64> listed(Database& db, const QString& group)
{
    const Listing listing = Listing::ofGroup(db, group);
    std::vector<qint64> pieces;
    for (int first = 0; first < listing.count(); first += 3) {
        const std::vector<qint64> stretch = listing.ids(first, 3);
        pieces.insert(pieces.end(), stretch.begin(), stretch.end());
    }
    const std::vector<qint64> all = listing.allIds();
    EXPECT_EQ(pieces, all);
    EXPECT_EQ(int(all.size()), listing.count());
    return all;
}

EntryState entry(std::initializer_list<std::pair<int, QString>> boxes)
{
    EntryState s;
    for (const auto& [box, value] : boxes)
        s.boxes[box] = value;
    return s;
}

// Records stored before the order existed, then saved, renamed, deleted and
// written by plain SQL as another program would: the stored order is the sort's.
TEST(ReadingOrder, FollowsEverySaveDeleteAndChangeOfReading)
{
    TestDatabase t;
    Database& db = t.db();
    for (const QString& reading : {u"さとう"_s, u"アベ"_s, u"ｲﾄｳ"_s, u"かとう"_s, u"さとう"_s, QString()})
        t.addRecord({{"姓", u"人"_s}, {"ふりがな", reading}});
    EXPECT_EQ(listed(db, allGroups), sortedByEngine(db)) << "made for a roster that had none";

    ASSERT_EQ(saveEntry(db, entry({{0, u"山田"_s}, {1, u"太郎"_s}, {3, u"やまだ"_s}, {10, u"花子"_s}, {12, u"あい"_s}})),
              SaveResult::Saved);
    EXPECT_EQ(listed(db, allGroups), sortedByEngine(db)) << "a pair saved";

    const qint64 renamed = sortedByEngine(db).back();
    EntryState changed = loadEntry(db, renamed).value();
    changed.boxes[3] = u"ああ"_s;
    ASSERT_EQ(saveEntry(db, changed), SaveResult::Saved);
    EXPECT_NE(listed(db, allGroups).back(), renamed) << "a changed reading moves the record";
    EXPECT_EQ(listed(db, allGroups), sortedByEngine(db));

    deleteEntry(db, sortedByEngine(db)[2]);
    EXPECT_EQ(listed(db, allGroups), sortedByEngine(db)) << "a record deleted";

    db.exec("UPDATE 名簿 SET ふりがな = 'ん' WHERE ID = ?", {renamed});
    db.exec("INSERT INTO 名簿 (姓, ふりがな) VALUES ('外', 'い')");
    EXPECT_EQ(listed(db, allGroups), sortedByEngine(db)) << "written by plain SQL";
    EXPECT_EQ(listed(db, allGroups).back(), renamed);

    db.exec("DROP TABLE 並び順件数");
    EXPECT_EQ(listed(db, allGroups), sortedByEngine(db)) << "made again, every key computed anew";

    t.addGroup(u"会"_s);
    const std::vector<qint64> all = sortedByEngine(db);
    for (const qint64 id : {all[4], all[1]})
        t.addMember(u"会"_s, id);
    EXPECT_EQ(listed(db, u"会"_s), (std::vector<qint64>{all[1], all[4]})) << "a group's members in reading order";
}

} // namespace
