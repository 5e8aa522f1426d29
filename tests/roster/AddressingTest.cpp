#include "roster/Addressing.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(AddressingTest, IsStoredBesideTheRecordAndReadBackWhole)
{
    TestDatabase t;
    const qint64 id = t.addRecord({{"姓", u"山田"_s}, {"名", u"太郎"_s}});
    Addressing a{u"先生"_s, u"鈴木"_s, careOfHome, u"株式会社○○"_s, u"営業部"_s, u"部長"_s,
                 {{QString(), u"花子"_s, u"様"_s}, {u"佐藤"_s, u"一郎"_s, QString()}, {QString(), u" "_s, QString()}}};
    saveAddressing(t.db(), id, a);
    a.joint.pop_back();  // a blank name is not stored
    EXPECT_EQ(loadAddressing(t.db(), id), a);
    EXPECT_EQ(loadAddressings(t.db()).value(id), a);
    EXPECT_EQ(a.careOfLine(), u"鈴木様方"_s);

    saveAddressing(t.db(), id, Addressing{});
    EXPECT_EQ(integerOf(*t.db().scalar("SELECT (SELECT count(*) FROM 連名) + (SELECT count(*) FROM 宛名)")), 0)
        << "an empty addressing leaves no rows";
}

TEST(AddressingTest, KeepsFiveJointNamesAndGoesWithItsRecord)
{
    TestDatabase t;
    const qint64 id = t.addRecord({{"姓", u"山田"_s}});
    Addressing a;
    for (int i = 1; i <= 7; ++i)
        a.joint.push_back({QString(), u"子%1"_s.arg(i), QString()});
    saveAddressing(t.db(), id, a);
    EXPECT_EQ(loadAddressing(t.db(), id).joint.size(), size_t(Addressing::maxJointNames));
    t.db().exec("DELETE FROM 名簿 WHERE ID = ?", {id});
    EXPECT_TRUE(loadAddressings(t.db()).isEmpty());
}

} // namespace
