#include "layouts/FittedLine.h"
#include "layouts/LabelLayout.h"
#include "layouts/ListLayout.h"
#include "layouts/PrintContext.h"
#include "roster/PrintJob.h"
#include "layouts/PrintValues.h"
#include "layouts/RecordingTarget.h"
#include "layouts/ScaledTarget.h"
#include "support/TestDatabase.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// "x,y size text" of every printed line or text.
QStringList texts(const RecordingTarget& target)
{
    static const QRegularExpression line(u"^(?:line|text) (\\S+) \\S* (\\S+) (.*)$"_s);
    QStringList printed;
    for (const QString& call : target.calls) {
        if (const auto m = line.match(call); m.hasMatch())
            printed << m.captured(1) + u' ' + m.captured(2) + u' ' + m.captured(3);
    }
    return printed;
}

QString x(double mm)
{
    return QString::number(57.143 * mm, 'g', 10);
}

class SheetLayoutTest : public testing::Test {
protected:
    // 会員: 青木 (partner 青木 花 in the group), 石井 (partner in another group only), 上田, and 宇野 whose principal is elsewhere.
    void SetUp() override
    {
        const qint64 hana = t.addRecord({{"姓", u"青木"_s}, {"名", u"花"_s}, {"ふりがな", u"あおきはな"_s}, {"配偶者フラグ", 1},
                                         {"携帯電話", u"090"_s}, {"入学年度", u"1999"_s}});
        const qint64 aoki = t.addRecord({{"姓", u"青木"_s}, {"名", u"一"_s}, {"ふりがな", u"あおきはじめ"_s}, {"郵便番号", u"1000001"_s},
                                         {"住所１", u"東京都千代田区千代田1-1"_s}, {"旧姓", u" "_s}, {"入学年度", u"2001"_s},
                                         {"配偶者", QString::number(hana)}});
        const qint64 elsewhere = t.addRecord({{"姓", u"石井"_s}, {"名", u"次"_s}, {"配偶者フラグ", 1}});
        const qint64 ishii = t.addRecord({{"姓", u"石井"_s}, {"名", u"三"_s}, {"ふりがな", u"いしい"_s}, {"入学年度", u"1999"_s},
                                          {"配偶者", QString::number(elsewhere)}});
        const qint64 ueda = t.addRecord({{"姓", u"上田"_s}, {"名", u"四"_s}, {"ふりがな", u"うえだ"_s}, {"旧姓", u"森"_s}});
        const qint64 principal = t.addRecord({{"姓", u"宇野"_s}, {"名", u"主"_s}});
        const qint64 uno = t.addRecord({{"姓", u"宇野"_s}, {"名", u"五"_s}, {"ふりがな", u"うの"_s}, {"配偶者フラグ", 1}});
        t.db().exec("UPDATE 名簿 SET 配偶者 = ? WHERE ID = ?", {QString::number(uno), principal});
        for (qint64 id : {hana, aoki, ishii, ueda, uno})
            t.addMember(u"会員"_s, id);
        t.addMember(u"他"_s, elsewhere);
        t.addMember(u"他"_s, principal);
        values.settings.honorific = u"様"_s;
        values.settings.sortkey = u" "_s;
        setLabelDefaultsIfUnset(values);
    }
    // The print job as the group and the sort key stand now: 青木 花, 青木 一, 石井 三, 上田, 宇野 五 by reading.
    PrintContext context(PrintType type, PostalMark mark = PostalMark::With)
    {
        job = loadPrintJob(t.db(), u"会員"_s, values.settings.sortkey);
        return {job, values, PanelChoice{type, PostcardOption::Vertical, mark, QString()}};
    }

    TestDatabase t;
    PrintJob job;
    PrintValues values;
};

TEST(FittedLine, ALineTooWideIsCondensedThenSetSmallerAndTheNextLineStaysInPlace)
{
    const QString line = QString(10, u'あ');  // 2000 twips wide at 10 points on the recording target
    const struct {
        double right;
        QStringList calls;
    } cases[] = {
        {2500, {u"line 0,0  10 "_s + line}},
        {1800, {u"scale 90,100"_s, u"text 0,0  10 "_s + line, u"scale 100,100"_s}},
        {1200, {u"size 7.5"_s, u"scale 80,100"_s, u"text 0,25  7.5 "_s + line, u"scale 100,100"_s, u"size 10"_s}},
        {800, {u"size 7"_s, u"scale 80,100"_s, u"text 0,30  7 "_s + line, u"scale 100,100"_s, u"size 10"_s}},
    };
    for (const auto& c : cases) {
        RecordingTarget t;
        t.setFontSize(10);
        t.calls.clear();
        printFitted(t, line, c.right, LineEnd::NextLine);
        EXPECT_EQ(t.calls, c.calls) << c.right;
        EXPECT_EQ(t.currentY(), 200) << "the next line where it would be";
    }
}

TEST_F(SheetLayoutTest, LabelsFillTheGridAndAPartnerInTheGroupTakesNoSlot)
{
    RecordingTarget target;
    PrintContext c = context(PrintType::Labels);
    const int next = drawLabelSheet(target, c, 1);
    const QStringList printed = texts(target);
    EXPECT_EQ(printed[0], x(5.5) + u","_s + x(7) + u" 10 〒1000001"_s) << "青木 一 first: 青木 花 is on his label";
    EXPECT_EQ(printed[1], u"314,650.001 10 東京都千代田区千代田１－１"_s) << "full width, x in whole twips, 50 below";
    EXPECT_EQ(printed[2], u"564.2865,1050.001 12 青木　一 様"_s);
    EXPECT_EQ(printed[3], u"564.2865,1340.001 12  \u3000\u3000花 様"_s) << "the partner line under the name";
    EXPECT_TRUE(printed.contains(x(70.5) + u","_s + x(7) + u" 10 〒"_s)) << "石井 in the second column, an empty code keeps its mark";
    EXPECT_TRUE(printed.contains(x(5.5) + u","_s + x(52) + u" 10 〒"_s)) << "宇野, whose principal is elsewhere, in the second row";
    EXPECT_EQ(next, 6) << "every record placed or passed over";

    RecordingTarget preview;
    ScaledTarget scaled(preview, 0.425);
    drawLabelSheet(scaled, context(PrintType::Labels, PostalMark::Without), 1);
    EXPECT_EQ(texts(preview)[0], QString::number(57.143 * 5.5 * 0.425, 'g', 10) + u","_s + QString::number(57.143 * 7 * 0.425, 'g', 10)
                                     + u" 4.25 1000001"_s);
}

TEST_F(SheetLayoutTest, TheStartPositionLeavesSlotsOfTheFirstSheetEmpty)
{
    values.labelStart = 5;
    RecordingTarget target;
    PrintContext c = context(PrintType::Labels);
    drawLabelSheet(target, c, 1);
    EXPECT_EQ(texts(target)[0], x(70.5) + u","_s + x(52) + u" 10 〒1000001"_s) << "slot 5: second row, second column";
    RecordingTarget second;
    drawLabelSheet(second, c, 2);
    EXPECT_TRUE(texts(second)[0].startsWith(x(5.5) + u","_s + x(7))) << "later sheets start at the first slot";
}

TEST_F(SheetLayoutTest, Sepa2BreaksBeforeNumbersAndAlwaysEnds)
{
    const struct {
        QString text;
        int width;
        QStringList lines;
    } cases[] = {
        {u"ああああああああああ1234567890"_s, 15, {u"ああああああああああ"_s, u"\u3000\u3000\u3000\u3000\u30001234567890"_s}},
        {QString(20, u'あ'), 15, {QString(15, u'あ'), QString(5, u'あ')}},
        {u"12"_s, 15, {QString(13, u'\u3000') + u"12"_s}},
        {QString(20, u'1'), 15, {QString(15, u'1'), QString(10, u'\u3000') + QString(5, u'1')}},
        {u"あいう"_s, 0, {u"あ"_s, u"い"_s, u"う"_s}},
        {QString(), 15, {}},
    };
    for (const auto& c : cases) {
        RecordingTarget target;
        drawAddressLines(target, c.text, 100, 50, c.width, 1e9);
        QStringList lines;
        for (const QString& printed : texts(target))
            lines << printed.section(u' ', 2);
        EXPECT_EQ(lines, c.lines) << c.text.toStdString() << " / " << c.width;
    }
}

TEST_F(SheetLayoutTest, TheListSharesAnEntryForAPairAndSortsByTheKey)
{
    RecordingTarget target;
    PrintContext c = context(PrintType::List);
    drawList(target, c, ListPages::All);
    const QStringList printed = texts(target);
    const QStringList names = printed.filter(QRegularExpression(u"^450,"_s));
    EXPECT_EQ(names, (QStringList{u"450,800 10 名前"_s, u"450,1400 10 青木　一"_s, u"450,1650 10 青木　花"_s,
                                  u"450,2250 10 石井　三"_s, u"450,2850 10 上田　四"_s, u"450,3450 10 宇野　五"_s}));
    EXPECT_TRUE(printed.contains(u"1450,1900 10 〒1000001"_s)) << "the pair's address line under both";
    EXPECT_TRUE(printed.contains(u"1850,2850 10 (森)"_s));
    EXPECT_FALSE(printed.contains(u"1850,1400 10 ( )"_s)) << "a former name of one space prints nothing";
    EXPECT_TRUE(target.calls.contains(u"rect 350,1300 11550,1325 #000000 filled"_s));
    EXPECT_TRUE(target.calls.contains(u"rect 350,2150 11550,2165 #000000 filled"_s));

    values.settings.sortkey = u"備考１"_s;
    RecordingTarget sorted;
    drawList(sorted, context(PrintType::List), ListPages::All);
    EXPECT_EQ(texts(sorted).filter(QRegularExpression(u"^450,"_s)).mid(1),
              (QStringList{u"450,1400 10 上田　四"_s, u"450,2000 10 宇野　五"_s, u"450,2600 10 石井　三"_s,
                           u"450,3200 10 青木　一"_s, u"450,3450 10 青木　花"_s}))
        << "by 入学年度 (none first), then reading; the pair's entry comes with its principal";
}

TEST_F(SheetLayoutTest, TheAddressStartsAtItsColumnOrAfterAPostalCodeThatRunsPastIt)
{
    // The recording target's glyphs are one em wide: 〒 and seven digits at 10 pt run 1600 twips.
    const struct {
        QString zip;
        double addressX;
    } cases[] = {{u"1000001"_s, 1450 + 1600 + 100}, {u"1"_s, 2475}};
    for (const auto& c : cases) {
        Row record(ListColumn::MobileMailAddress + 1);
        record[ListColumn::Zip] = c.zip;
        record[ListColumn::Address1] = u"東京都"_s;
        RecordingTarget target;
        target.setFontSize(10);
        drawListAddress(target, record, true);
        EXPECT_TRUE(texts(target).contains(u"%1,0 10 東京都"_s.arg(c.addressX))) << texts(target).join(u" | "_s).toStdString();
    }
}

TEST_F(SheetLayoutTest, AFullPageStartsAnotherWithTheHeadingExceptOnThePreview)
{
    for (int i = 0; i < 30; ++i)
        t.addMember(u"会員"_s, t.addRecord({{"姓", u"多"_s}, {"名", QString::number(i)}, {"ふりがな", u"わ%1"_s.arg(i, 2, 10, QChar(u'0'))}}));
    RecordingTarget all, single, preview;
    const PrintContext c = context(PrintType::List);
    drawList(all, c, ListPages::All);
    EXPECT_EQ(all.calls.count(u"page"_s), 1);
    EXPECT_EQ(texts(all).filter(u" 名前"_s).size(), 2) << "the heading again on page two";
    drawList(single, c, ListPages::First);
    EXPECT_EQ(single.calls.count(u"page"_s), 0);
    ScaledTarget scaled(preview, 0.425);
    drawList(scaled, c, ListPages::First);
    EXPECT_EQ(preview.calls.count(u"page"_s), 0);
}

} // namespace
