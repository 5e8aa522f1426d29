#include "layouts/Addressee.h"
#include "layouts/PostcardLayout.h"
#include "layouts/PrintContext.h"
#include "layouts/PrintValues.h"
#include "layouts/RecordingTarget.h"
#include "layouts/ScaledTarget.h"
#include "roster/PrintJob.h"
#include "support/TestDatabase.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A group 会員 of a pair (山田 太郎 with 花子) and 林 一郎 with a partner of a three-character surname.
class PostcardLayoutTest : public testing::Test {
protected:
    void SetUp() override
    {
        hanako = t.addRecord({{"姓", u"山田"_s}, {"名", u"花子"_s}, {"ふりがな", u"やまだはなこ"_s}, {"配偶者フラグ", 1}});
        taro = t.addRecord({{"姓", u"山田"_s}, {"名", u"太郎"_s}, {"ふりがな", u"やまだたろう"_s}, {"郵便番号", u"1000001"_s},
                            {"住所１", u"東京都千代田区千代田1-1"_s}, {"住所２", u" "_s}, {"配偶者", QString::number(hanako)}});
        const qint64 other = t.addRecord({{"姓", u"佐々木"_s}, {"名", u"花子"_s}, {"配偶者フラグ", 1}});
        ichiro = t.addRecord({{"姓", u"林"_s}, {"名", u"一郎"_s}, {"ふりがな", u"はやし"_s}, {"郵便番号", u"123-45"_s},
                              {"住所１", u"大阪府ｵｵｻｶ市"_s}, {"配偶者", QString::number(other)}});
        for (qint64 id : {hanako, taro, ichiro})
            t.addMember(u"会員"_s, id);
        t.addMember(u"他"_s, other);
        job = loadPrintJob(t.db(), u"会員"_s, u" "_s);  // by reading: 林, 山田 太郎, 山田 花子
        values.settings.honorific = u"様"_s;
        values.settings.senderzip = u"1500001"_s;
        values.settings.senderaddr1 = u"東京都渋谷区神宮前1-2-3"_s;
        values.settings.senderaddr2 = u" "_s;
        values.settings.sendername = u"事務局"_s;
    }
    PrintContext context(PostcardOption option = PostcardOption::Vertical, PrintType type = PrintType::OfficialPostcard)
    {
        return {job, values, PanelChoice{type, option, PostalMark::With, QString()}};
    }
    // The printed texts: "x,y size text".
    static QStringList texts(const RecordingTarget& target)
    {
        static const QRegularExpression line(u"^line (\\S+) \\S* (\\S+) (.*)$"_s);
        QStringList printed;
        for (const QString& call : target.calls) {
            if (const auto m = line.match(call); m.hasMatch())
                printed << m.captured(1) + u' ' + m.captured(2) + u' ' + m.captured(3);
        }
        return printed;
    }

    TestDatabase t;
    qint64 hanako = 0, taro = 0, ichiro = 0;
    PrintJob job;
    PrintValues values;
};

TEST_F(PostcardLayoutTest, AddresseeFieldsGiveTheFieldsAndThePartnerLine)
{
    const PrintMember* taroCard = job.member(2);
    EXPECT_EQ(addresseeField(taroCard, AddresseeField::PostalCode), u"1000001"_s);
    EXPECT_EQ(addresseeField(taroCard, AddresseeField::Name), u"山田　太郎"_s);
    EXPECT_EQ(addresseeField(taroCard, AddresseeField::PartnerLine), u" \u3000\u3000花子"_s);
    EXPECT_EQ(addresseeField(job.member(1), AddresseeField::PartnerLine), u" \u3000\u3000\u3000花子"_s) << "a partner in another group is named";
    EXPECT_EQ(addresseeField(job.member(3), AddresseeField::PartnerLine), QString()) << "the partner record has no line of its own";
    EXPECT_EQ(addresseeField(job.member(4), AddresseeField::Name), QString()) << "beyond the last row";
}

TEST_F(PostcardLayoutTest, VerticalCardColumnsSizesAndDigits)
{
    RecordingTarget target;
    drawPostcard(target, context(), 2);
    const QStringList printed = texts(target);
    EXPECT_EQ(printed.mid(0, 7), (QStringList{u"2430,630 14 1"_s, u"2830,630 14 0"_s, u"3230,630 14 0"_s, u"3660,630 14 0"_s,
                                              u"4040,630 14 0"_s, u"4420,630 14 0"_s, u"4800,630 14 1"_s}));
    EXPECT_EQ(printed[7], u"5000,1400 12 東"_s);
    EXPECT_TRUE(printed.contains(u"5000,4100 12 一"_s)) << "digits as kanji numerals, 270 apart down the column";
    EXPECT_TRUE(printed.contains(u"5000,4370 12 ｜"_s)) << "the hyphen as a vertical line";
    EXPECT_TRUE(printed.contains(u"4700,1400 12  "_s)) << "the blank second line takes the next column";
    EXPECT_TRUE(printed.contains(u"2770,1500 32 山"_s));
    EXPECT_TRUE(printed.contains(u"2120,3870 32 花"_s)) << "花 level with 太, 2770 less 300 less 350";
    EXPECT_TRUE(printed.contains(u"2770,3870 32 太"_s));
    EXPECT_TRUE(printed.contains(u"200,7730 11 1"_s));
    EXPECT_TRUE(printed.contains(u"1300,3200 9 東"_s));
    EXPECT_TRUE(printed.contains(u"600,3500 16 事"_s)) << "the blank sender line 2 pushes the name one column on";
    EXPECT_EQ(values.settings.senderzip, u"1500001"_s) << "drawing leaves the print values as they were";

    RecordingTarget newYear;
    ScaledTarget scaledNewYear(newYear, 0.9);
    drawPostcard(scaledNewYear, context(PostcardOption::Vertical, PrintType::NewYearCard), 2);
    EXPECT_TRUE(texts(newYear).contains(u"180,6237 9.9 1"_s)) << "only the sender's digits move";
    EXPECT_TRUE(texts(newYear).contains(u"4500,1260 10.8 東"_s));
}

TEST_F(PostcardLayoutTest, APartnerColumnLongerThanTheNameLosesItsFront)
{
    const VerticalNames names = verticalNames(u"林　一郎"_s, u" \u3000\u3000\u3000花子"_s, u"様"_s, ConvertMode::Vertical);
    EXPECT_EQ(names.name, u"林　一郎様"_s);
    EXPECT_EQ(names.partner, u"\u3000\u3000花子様"_s);
    RecordingTarget target;
    drawPostcard(target, context(), 1);
    EXPECT_TRUE(texts(target).contains(u"2770,1500 32 林"_s));
    EXPECT_TRUE(texts(target).contains(u"2120,4660 32 様"_s)) << "the partner ends level with the name";
    EXPECT_TRUE(texts(target).contains(u"2430,630 14 1"_s));
    EXPECT_FALSE(texts(target).contains(u"4420,630 14 5"_s)) << "123-45 leaves the last boxes empty";
    EXPECT_TRUE(texts(target).contains(u"5000,1670 12 阪"_s)) << "the address";
    EXPECT_TRUE(texts(target).contains(u"5000,2210 12 オ"_s)) << "half-width katakana in full width";
}

TEST_F(PostcardLayoutTest, NameSizesFollowTheLengthWithHalvesToEven)
{
    for (const auto& [length, size] : {std::pair{7, 32}, {8, 28}, {10, 22}, {12, 19}, {18, 12}, {20, 11}}) {
        job.members[1].row.cells[RosterRow::Name] = QString(length - 1, u'名');
        RecordingTarget target;
        drawPostcard(target, context(), 2);
        EXPECT_TRUE(target.calls.contains(u"size %1"_s.arg(size))) << length;
    }
}

TEST_F(PostcardLayoutTest, HorizontalOptionsPrintABlockWithOrWithoutTheMark)
{
    RecordingTarget withMark, withoutMark;
    drawPostcard(withMark, context(PostcardOption::LabelWithMark), 2);
    EXPECT_EQ(texts(withMark), (QStringList{u"1500,2750 10 〒1000001"_s, u"1500,3000 10 東京都千代田区千代田１－１"_s,
                                            u"1500,3250 10  "_s, u"1750,3650 10 山田　太郎 様"_s,
                                            u"1750,3900 10  \u3000\u3000花子 様"_s}));
    drawPostcard(withoutMark, context(PostcardOption::LabelWithoutMark), 2);
    EXPECT_EQ(texts(withoutMark).first(), u"1500,2750 10 1000001"_s);
    EXPECT_EQ(texts(withoutMark)[1], u"1500,3000 10 東京都千代田区千代田1-1"_s) << "table-only mode";
}

TEST_F(PostcardLayoutTest, APartnersRecordIsOnItsPrincipalsCardAndDrawsNothingOfItsOwn)
{
    ASSERT_TRUE(job.member(3)->onPartnersCard);
    RecordingTarget target;
    ScaledTarget scaled(target, 0.9);
    drawPostcard(scaled, context(), 3);
    EXPECT_TRUE(texts(target).isEmpty());
}

} // namespace
