/*
 * Tests postal code handling: normaliseCode and isMalformedCode on codes typed in many forms, and
 * PostalIndex built from the small dictionaries that PostalFixture puts in a folder. lookup finds
 * a code's entries, judge compares a code with an address and gives a PostalVerdict, and date
 * gives the dictionaries' date. The expected offices, dates and verdicts all come from the
 * fixture's dictionaries. The last test points the index at a folder that does not exist.
 */
#include "postal/PostalIndex.h"
#include "support/Printers.h"

#include "support/PostalFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class PostalIndexTest : public testing::Test {
protected:
    // Built again for each test, so each index reads a fresh folder.
    PostalFixture dictionaries;
};

TEST_F(PostalIndexTest, CodesAreReadHoweverTheyAreTyped)
{
    // Full-width digits and dash, the 〒 mark, and spaces inside or around the code all reduce to
    // the same seven ASCII digits.
    for (const QString& typed : {u"5300001"_s, u"530-0001"_s, u"〒530-0001"_s, u"５３０－０００１"_s, u" 530 0001 "_s})
        EXPECT_EQ(normaliseCode(typed), u"5300001"_s) << typed.toStdString();
    // Six digits, eight digits, or a letter among the digits make a code malformed.
    for (const QString& typed : {u"530-001"_s, u"53000011"_s, u"530-000a"_s})
        EXPECT_TRUE(isMalformedCode(typed)) << typed.toStdString();
    // A blank code gives the Missing verdict in judge, not Malformed.
    EXPECT_FALSE(isMalformedCode(u" "_s)) << "a blank code is missing, not malformed";

    PostalIndex index(dictionaries.folder());
    // One code can have more than one entry.
    ASSERT_EQ(index.lookup(u"0030022"_s).size(), 2u);
    EXPECT_EQ(index.lookup(u"0018501"_s).at(0).office, u"学校法人　創成学園"_s);
    EXPECT_TRUE(index.lookup(u"9999999"_s).empty());
    EXPECT_EQ(index.date(), u"04 May 2022"_s);
}

TEST_F(PostalIndexTest, AddressesAreJudgedTolerantly)
{
    PostalIndex index(dictionaries.folder());
    const struct {
        QString code, address;
        PostalVerdict verdict;
    } cases[] = {
        {u"5300001"_s, u"大阪府大阪市北区梅田3-1-3"_s, PostalVerdict::Agrees},
        {u"530-0001"_s, u"大阪市北区梅田三丁目１番３号"_s, PostalVerdict::Agrees},
        {u"5300001"_s, u"大阪府 大阪市 北区 梅田"_s, PostalVerdict::Agrees},
        {u"1000013"_s, u"東京都千代田区霞ヶ関1-2"_s, PostalVerdict::Agrees},
        {u"0010010"_s, u"北海道札幌市北区北10条西5丁目"_s, PostalVerdict::Agrees},
        {u"0611373"_s, u"北海道石狩市厚田区厚田45"_s, PostalVerdict::Agrees},
        {u"0030022"_s, u"北海道札幌市白石区南郷通南1"_s, PostalVerdict::Agrees},
        {u"0018501"_s, u"北海道札幌市北区北29条西2-1-1"_s, PostalVerdict::Agrees},
        {u"5300001"_s, u"大阪府大阪市北区"_s, PostalVerdict::Agrees},
        {u"5300001"_s, u"大阪府大阪市中央区本町1-1"_s, PostalVerdict::Disagrees},
        {u"5300001"_s, u"東京都千代田区霞が関1-2"_s, PostalVerdict::Disagrees},
        {u"5300001"_s, u"京都市北区梅田"_s, PostalVerdict::Disagrees},
        {u"9999999"_s, u"大阪府大阪市北区梅田"_s, PostalVerdict::UnknownCode},
        {u"53-0001"_s, u"大阪府大阪市北区梅田"_s, PostalVerdict::Malformed},
        {QString(), u"大阪府大阪市北区梅田"_s, PostalVerdict::Missing},
        {u"5300001"_s, QString(), PostalVerdict::CannotSay},
        // Block numbers with any dash; the business's own minus sign.
        {u"1628801"_s, u"東京都新宿区市谷本村町5-1"_s, PostalVerdict::Agrees},
        {u"1628801"_s, u"東京都新宿区市谷本村町５－１"_s, PostalVerdict::Agrees},
        {u"1628801"_s, u"東京都新宿区市谷本村町5\u2010\u0031"_s, PostalVerdict::Agrees},
        {u"1628801"_s, u"新宿区市谷本村町５ー１"_s, PostalVerdict::Agrees},
        // Without the prefecture, and cities whose names hold 都, 道, 府 or 県.
        {u"2600001"_s, u"千葉市中央区都町1-1"_s, PostalVerdict::Agrees},
        {u"4000031"_s, u"甲府市丸の内1-1"_s, PostalVerdict::Agrees},
        {u"4000031"_s, u"山梨県甲府市丸の内一丁目"_s, PostalVerdict::Agrees},
        {u"4000031"_s, u"静岡県甲府市丸の内1"_s, PostalVerdict::Disagrees},
        // Kyoto: the street and its direction before the town, or the town alone after the ward.
        {u"6008411"_s, u"京都市下京区烏丸通四条下ル水銀屋町620"_s, PostalVerdict::Agrees},
        {u"6008411"_s, u"京都府京都市下京区室町通四条下る水銀屋町"_s, PostalVerdict::Agrees},
        {u"6008411"_s, u"京都市下京区水銀屋町620"_s, PostalVerdict::Agrees},
        {u"6008411"_s, u"京都市中京区烏丸通四条上ル笋町"_s, PostalVerdict::Disagrees},
        // A town whose name begins with a numeral is a name.
        {u"9800805"_s, u"宮城県仙台市青葉区十番丁3-1"_s, PostalVerdict::Agrees},
        {u"9800805"_s, u"仙台市青葉区三番町1-1"_s, PostalVerdict::Disagrees},
        // A town whose name begins with another's is told apart from it.
        {u"3212425"_s, u"日光市小百1-2"_s, PostalVerdict::Agrees},
        {u"3212425"_s, u"日光市小百鳥屋下1-2"_s, PostalVerdict::Disagrees},
        {u"3212426"_s, u"栃木県日光市小百鳥屋下1-2"_s, PostalVerdict::Agrees},
        // A building or a town alone names no municipality.
        {u"5300001"_s, u"グランドメゾン円山公園前101号室"_s, PostalVerdict::CannotSay},
        {u"5300001"_s, u"梅田3-1-3"_s, PostalVerdict::CannotSay},
    };
    // On failure, the code and address of the case are printed with it.
    for (const auto& c : cases)
        EXPECT_EQ(index.judge(c.code, c.address), c.verdict) << c.code.toStdString() << " " << c.address.toStdString();
}

TEST_F(PostalIndexTest, WithoutTheDictionariesNothingIsFoundAndNothingJudged)
{
    // The folder does not exist, so lookups are empty, every judgement is CannotSay and the date
    // is empty.
    PostalIndex index(dictionaries.folder() + u"/none"_s);
    EXPECT_FALSE(index.available());
    EXPECT_TRUE(index.lookup(u"5300001"_s).empty());
    EXPECT_EQ(index.judge(u"5300001"_s, u"どこか"_s), PostalVerdict::CannotSay);
    EXPECT_EQ(index.date(), QString());
}

} // namespace
