#include "layouts/BuildingPart.h"
#include "layouts/Characters.h"
#include "layouts/ColumnCells.h"
#include "layouts/Columns.h"
#include "layouts/RecordingTarget.h"
#include "layouts/ScaledTarget.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString spaces(int n)
{
    return QString(n, u'\u3000');
}

TEST(Columns, TheSplitBreaksBeforeTheFirstNumberAndAlignsNumberLedPieces)
{
    const QString noDigits46 = QString(46, u'あ');
    const QString digits24 = QString(24, u'1');
    const struct {
        QString text;
        std::array<QString, 3> pieces;
    } cases[] = {
        {u"東京都千代田区丸の内一丁目"_s, {u"東京都千代田区丸の内一丁目"_s, {}, {}}},
        {noDigits46, {QString(20, u'あ'), QString(20, u'あ'), QString(6, u'あ')}},
        {u"大阪府大阪市北区梅田三丁目1｜1｜3見本ビルディング東館十二階北側東口"_s,
         {u"大阪府大阪市北区梅田三丁目"_s, u"1｜1｜3見本ビルディング東館十二階北側"_s, u"東口"_s}},
        {u"大阪府大阪市北区梅田三丁目1｜1｜3見本ビルディング東館十二階"_s,
         {u"大阪府大阪市北区梅田三丁目"_s, spaces(2) + u"1｜1｜3見本ビルディング東館十二階"_s, {}}},
        {u"1｜2｜3ビル"_s, {spaces(13) + u"1｜2｜3ビル"_s, {}, {}}},
        {digits24, {QString(), QString(20, u'1'), spaces(16) + QString(4, u'1')}},
        {QString(25, u'あ') + u"12"_s, {QString(20, u'あ'), QString(5, u'あ') + u"12"_s, {}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(columnSplit(c.text, 20), c.pieces) << c.text.toStdString();
}

TEST(Columns, ColumnsRunLeftwardsWithKanjiNumeralsAndGiveTheNextX)
{
    RecordingTarget t;
    EXPECT_EQ(drawColumns(t, {12, 5000, 1400, 30, 20, 300}, QString()), 5000);
    EXPECT_TRUE(t.calls.isEmpty()) << "nothing printed, not even the size";
    EXPECT_EQ(drawColumns(t, {12, 5000, 1400, 30, 20, 300}, u" "_s), 4700) << "a space takes a column";
    t.calls.clear();
    ScaledTarget scaled(t, 0.9);
    EXPECT_EQ(drawColumns(scaled, {12, 5000, 1400, 30, 20, 300}, QString(24, u'1')), 4400);
    ASSERT_EQ(t.calls.size(), 1 + 20 + 20);
    EXPECT_EQ(t.calls[0], u"size 10.8"_s);
    EXPECT_EQ(t.calls[1], u"line 4500,1260  10.8 一"_s) << "the empty first piece takes no column";
    EXPECT_EQ(t.calls[2], u"line 4500,1503  10.8 一"_s) << "a line (216) plus the pitch (27) lower";
    EXPECT_EQ(t.calls[21], u"line 4230,1260  10.8 \u3000"_s);
    EXPECT_EQ(t.calls[40], u"line 4230,5877  10.8 一"_s);
}

TEST(Columns, PostalDigitsGoInTheBoxesAndASevenCharacterCodeReadsWithItsDash)
{
    const struct {
        QString code, rewritten;
        QStringList digits;  // box x and digit
    } cases[] = {
        {u"1234567"_s, u"123-4567"_s, {u"2430 1"_s, u"2830 2"_s, u"3230 3"_s, u"3660 4"_s, u"4040 5"_s, u"4420 6"_s, u"4800 7"_s}},
        {u"123-45"_s, u"123-45"_s, {u"2430 1"_s, u"2830 2"_s, u"3230 3"_s, u"3660 4"_s, u"4040 5"_s}},
        {u"〒123-4567"_s, u"〒123-4567"_s, {u"2830 1"_s, u"3230 2"_s, u"4040 4"_s, u"4420 5"_s, u"4800 6"_s}},
        {u"１２３－４５６７"_s, u"１２３－４５６７"_s, {u"2430 1"_s, u"2830 2"_s, u"3230 3"_s, u"3660 4"_s, u"4040 5"_s, u"4420 6"_s, u"4800 7"_s}},
    };
    for (const auto& c : cases) {
        RecordingTarget t;
        drawPostalDigits(t, 14, 630, c.code, PostalBoxes::Addressee);
        EXPECT_EQ(withPostalDash(c.code), c.rewritten);
        QStringList digits;
        for (const QString& call : t.calls.filter(u"line "_s))
            digits << call.section(u' ', 1, 1).section(u',', 0, 0) + u' ' + call.section(u' ', -1);
        EXPECT_EQ(digits, c.digits) << c.code.toStdString();
    }
    RecordingTarget sender;
    ScaledTarget scaledSender(sender, 0.9);
    drawPostalDigits(scaledSender, 11, 6930, u"9876543"_s, PostalBoxes::Sender);
    EXPECT_EQ(sender.calls[1], u"line 180,6237  9.9 9"_s);
}

} // namespace

// The places of a column as text: upright figures in brackets.
QString places(const QString& text, NumeralStyle style)
{
    QString shown;
    for (const ColumnCell& cell : columnCells(text, style))
        shown += cell.upright ? u'[' + cell.text + u']' : cell.text;
    return shown;
}

TEST(Columns, DigitsFollowTheNumeralStyleAndKanjiAndBuildingCodesStayAsWritten)
{
    const struct {
        QString text, positional, tens, figures;
    } cases[] = {
        {u"1丁目23番4号"_s, u"一丁目二三番四号"_s, u"一丁目二十三番四号"_s, u"[1]丁目[23]番[4]号"_s},
        {u"105号室"_s, u"一〇五号室"_s, u"一〇五号室"_s, u"[1][0][5]号室"_s},
        {u"10階"_s, u"一〇階"_s, u"十階"_s, u"[10]階"_s},
        {u"05"_s, u"〇五"_s, u"〇五"_s, u"[05]"_s},
        {u"２０号"_s, u"二〇号"_s, u"二十号"_s, u"[20]号"_s},
        {u"Ｂ1"_s, u"Ｂ[1]"_s, u"Ｂ[1]"_s, u"Ｂ[1]"_s},
        {u"ＳＫ2ビル"_s, u"ＳＫ[2]ビル"_s, u"ＳＫ[2]ビル"_s, u"ＳＫ[2]ビル"_s},
        {u"Ｂ１"_s, u"Ｂ１"_s, u"Ｂ１"_s, u"Ｂ１"_s},
        {u"八王子市十日町三田"_s, u"八王子市十日町三田"_s, u"八王子市十日町三田"_s, u"八王子市十日町三田"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(places(c.text, NumeralStyle::Positional), c.positional) << c.text.toStdString();
        EXPECT_EQ(places(c.text, NumeralStyle::Tens), c.tens) << c.text.toStdString();
        EXPECT_EQ(places(c.text, NumeralStyle::Figures), c.figures) << c.text.toStdString();
    }
}

TEST(Columns, TheBuildingStartsAfterTheBlockNumber)
{
    const struct {
        QString address, before, building;  // the address to the block number and the building; empty: no break
    } cases[] = {
        {u"東京都千代田区丸の内一丁目九番一号　グラントウキョウノースタワー三十二階"_s, u"東京都千代田区丸の内一丁目九番一号"_s, u"グラントウキョウノースタワー三十二階"_s},
        {u"東京都港区六本木6｜10｜1六本木ヒルズ森タワー32Ｆ"_s, u"東京都港区六本木6｜10｜1"_s, u"六本木ヒルズ森タワー32Ｆ"_s},
        {u"京都府京都市中京区烏丸通御池下る虎屋町566｜1井門明治安田生命ビル"_s, u"京都府京都市中京区烏丸通御池下る虎屋町566｜1"_s, u"井門明治安田生命ビル"_s},
        {u"千代田区一番町23｜3千代田ビル"_s, u"千代田区一番町23｜3"_s, u"千代田ビル"_s},
        {u"仙台市青葉区十番丁2｜1ビル"_s, u"仙台市青葉区十番丁2｜1"_s, u"ビル"_s},
        {u"京都市下京区七条通1｜2三田ビル"_s, u"京都市下京区七条通1｜2"_s, u"三田ビル"_s},
        {u"長野県長野市大字南長野604番地の1　ＸＹビル5階"_s, u"長野県長野市大字南長野604番地の1"_s, u"ＸＹビル5階"_s},
        {u"東京都港区芝公園4｜2｜8｜見本ビルディング東館"_s, u"東京都港区芝公園4｜2｜8"_s, u"見本ビルディング東館"_s},
        {u"東京都港区芝公園4－2－8　－　見本ビル"_s, u"東京都港区芝公園4－2－8"_s, u"見本ビル"_s},
        {u"新潟県南魚沼市小木六7｜33見本ビルディング東館"_s, u"新潟県南魚沼市小木六7｜33"_s, u"見本ビルディング東館"_s},
        {u"福島県田村郡三春町丈六3｜3見本ビルディング東館"_s, u"福島県田村郡三春町丈六3｜3"_s, u"見本ビルディング東館"_s},
        {u"新潟県南魚沼市小木六　7｜33見本ビル"_s, u"新潟県南魚沼市小木六　7｜33"_s, u"見本ビル"_s},
        {u"新潟県南魚沼市小木六7番33号見本ビル"_s, u"新潟県南魚沼市小木六7番33号"_s, u"見本ビル"_s},
        {u"東京都新宿区西新宿2丁目8番1号"_s, QString(), QString()},
        {u"東京都新宿区西新宿2丁目8番1号｜"_s, QString(), QString()},
        {u"東京都八王子市三田町"_s, QString(), QString()},
        {u"東京都港区六本木6六本木ヒルズ"_s, QString(), QString()},
        {u"東京都豊島区東池袋サンシャイン60"_s, QString(), QString()},
    };
    for (const auto& c : cases) {
        const QStringList characters = printedCharacters(c.address);
        const auto at = buildingBreak(characters);
        EXPECT_EQ(at ? characters.mid(0, at->addressEnd).join(QString()) : QString(), c.before) << c.address.toStdString();
        EXPECT_EQ(at ? characters.mid(at->building).join(QString()) : QString(), c.building) << c.address.toStdString();
    }
}

// The y of each character printed, and the calls that set size and scale.
QStringList drawn(const RecordingTarget& t)
{
    QStringList shown;
    for (const QString& call : t.calls)
        shown << (call.startsWith(u"line "_s) ? call.section(u' ', 1, 1) + u' ' + call.section(u' ', -1) : call);
    return shown;
}

TEST(Columns, ALongAddressBreaksBeforeTheBuildingAndIsCondensedThenSetSmaller)
{
    // The recording target's line is one em: a full column of 20 is 20 × (240 + 30) = 5400 twips long.
    const ColumnStyle address{12, 5000, 1400, 30, 20, 300};
    RecordingTarget t;
    EXPECT_EQ(drawAddressColumns(t, address, u"東京都千代田区丸の内一丁目九番一号グラントウキョウノースタワー三十二階"_s), 4400);
    const QStringList building = drawn(t);
    EXPECT_EQ(building[17], u"5000,5720 号"_s) << "the address to the block number in the first column";
    EXPECT_EQ(building[18], u"4700,1400 \u3000"_s);
    EXPECT_EQ(building[19], u"4700,1670 グ"_s) << "the building one place lower in the next";

    RecordingTarget fits;
    drawAddressColumns(fits, address, u"東京都新宿区西新宿2丁目8番1号"_s);
    EXPECT_EQ(drawn(fits).size(), 1 + 16) << "a line that fits one column is never broken";

    // The building's column holds the place of the indent and the building's characters.
    const QString block = u"東京都千代田区丸の内一丁目九番一号"_s;
    RecordingTarget condensed;
    drawAddressColumns(condensed, address, block + QString(23, u'塀'));
    const QStringList tighter = drawn(condensed).mid(1 + 17);
    EXPECT_EQ(tighter[0], u"scale 100,93.75"_s) << "24 places in 5400 twips: 225 apart, the glyphs as much shorter";
    EXPECT_EQ(tighter[2], u"4700,1625 塀"_s);
    EXPECT_EQ(tighter.last(), u"scale 100,100"_s);

    RecordingTarget smaller;
    drawAddressColumns(smaller, address, block + QString(39, u'塀'));
    const QStringList small = drawn(smaller).mid(1 + 17);
    EXPECT_EQ(small[0], u"size 8.4"_s) << "below 85 % of the em the size steps down, to no less than 70 %";
    EXPECT_EQ(small[1], u"scale 100,85"_s);
    EXPECT_EQ(small[3], u"4736,1542.8 塀"_s) << "centred in the column, 85 % of the smaller em apart";
    EXPECT_EQ(small[41], u"4736,6969.2 塀"_s) << "the last runs past the column's 5400 twips";
}

TEST(Columns, UprightFiguresStandCentredInTheColumn)
{
    RecordingTarget t;
    drawColumns(t, {12, 5000, 1400, 30, 20, 300, NumeralStyle::Figures}, u"東23階"_s);
    // Two figures are two em wide on the recording target: narrowed to one em, then centred.
    EXPECT_EQ(drawn(t).mid(1), (QStringList{u"5000,1400 東"_s, u"scale 50,100"_s, u"5000,1670 23"_s, u"scale 100,100"_s,
                                            u"5000,1940 階"_s}));
}
