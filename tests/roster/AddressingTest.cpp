#include "roster/Addressing.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(AddressingTest, IsStoredBesideTheRecordAndReadBackWhole)
{
    TestDatabase t;
    const qint64 id = t.addRecord({{"姓", u"山田"_s}, {"名", u"太郎"_s}});
    Addressing a{u"先生"_s, u"鈴木"_s, CareOfKind::Home, u"株式会社○○"_s, u"営業部"_s, u"部長"_s,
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

// 方書種別 as stored, also by another program: 気付 is an office's, any other text
// a household's as it prints, and none stays none when the record is saved again.
TEST(AddressingTest, StoredCareOfKindsReadAsTheyPrint)
{
    TestDatabase t;
    const qint64 id = t.addRecord({{"姓", u"山田"_s}});
    const struct {
        Value stored;
        QString line;
        Value savedAgain;
    } cases[] = {
        {Value(), u"鈴木様方"_s, Value()},
        {u"様方"_s, u"鈴木様方"_s, u"様方"_s},
        {u"気付"_s, u"鈴木気付"_s, u"気付"_s},
        {u"c/o"_s, u"鈴木様方"_s, u"様方"_s},
        {u" 気付"_s, u"鈴木様方"_s, u"様方"_s},
    };
    for (const auto& c : cases) {
        saveAddressing(t.db(), id, Addressing{{}, u"鈴木"_s});
        t.db().exec("UPDATE 宛名 SET 方書種別 = ? WHERE ID = ?", {c.stored ? QVariant(*c.stored) : QVariant(), id});
        const Addressing read = loadAddressing(t.db(), id);
        EXPECT_EQ(read.careOfLine(), c.line) << c.stored.value_or(u"NULL"_s).toStdString();
        saveAddressing(t.db(), id, read);
        EXPECT_EQ(*t.db().scalar("SELECT 方書種別 FROM 宛名 WHERE ID = ?", {id}), c.savedAgain)
            << c.stored.value_or(u"NULL"_s).toStdString();
    }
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
    t.deleteRecordRow(id);
    EXPECT_TRUE(loadAddressings(t.db()).isEmpty());
}

} // namespace
