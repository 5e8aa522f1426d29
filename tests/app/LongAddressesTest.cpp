#include "layouts/PrintValues.h"
#include "output/PrintFace.h"
#include "support/PdfGlyphs.h"
#include "support/RosteraCommand.h"
#include "support/StandardProfile.h"
#include "support/TestDatabase.h"

#include <QFontMetricsF>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace pdfglyphs;

namespace {

constexpr double pointsPerMm = 72 / 25.4;

// A real long address and how its first two columns read on the card: the
// address to the block number, then the building (one place lower), or the
// two lines as they are when 住所２ holds the building.
struct LongAddress {
    const char* what;
    QString address1, address2;
    QString firstColumn, secondColumn;
    bool indented;
};

const LongAddress addresses[] = {
    {"kanji block number, the building after it", u"東京都千代田区丸の内一丁目九番一号グラントウキョウノースタワー三十二階"_s, QString(),
     u"東京都千代田区丸の内一丁目九番一号"_s, u"グラントウキョウノ｜スタワ｜三十二階"_s, true},
    {"the building already in 住所２", u"大阪府大阪市北区梅田三丁目1-1-3"_s, u"大阪駅前第3ビル17階"_s,
     u"大阪府大阪市北区梅田三丁目一｜一｜三"_s, u"大阪駅前第三ビル一七階"_s, false},
    {"a Kyoto street form", u"京都府京都市中京区烏丸通御池下る虎屋町566-1井門明治安田生命ビル5階"_s, QString(),
     u"京都府京都市中京区烏丸通御池下る虎屋町五六六｜一"_s, u"井門明治安田生命ビル五階"_s, true},
    {"a company building with floor and room", u"東京都新宿区西新宿二丁目8番1号新宿モノリスビルディング12階1203号室"_s, QString(),
     u"東京都新宿区西新宿二丁目八番一号"_s, u"新宿モノリスビルディング一二階一二〇三号室"_s, true},
    {"a number inside the building's name", u"東京都港区六本木6-10-1六本木ヒルズ森タワー32F"_s, QString(),
     u"東京都港区六本木六｜一〇｜一"_s, u"六本木ヒルズ森タワ｜Ｆ"_s, true},
    {"a dash between the block number and the building", u"東京都港区芝公園4-2-8-見本ビルディング東館"_s, QString(),
     u"東京都港区芝公園四｜二｜八"_s, u"見本ビルディング東館"_s, true},
};

// Where the addressee's address columns end: 1400 twips from the top, 20 places
// of the 12 pt face's line height and 30 twips each (points).
double addressColumnEnd()
{
    QFont face(drawingFamily(defaultPrintFace()));
    face.setPixelSize(240);
    return (1400 + 20 * (QFontMetricsF(face).lineSpacing() + 30)) / 20;
}

class LongAddressesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        t.addGroup(u"長い住所"_s);
        t.addGroup(u"収まらない"_s);
        int reading = 0;
        for (const LongAddress& a : addresses)
            ids.push_back(add(u"長い住所"_s, a.address1, a.address2, reading++));
        tooLong = add(u"収まらない"_s, u"北海道札幌市中央区南一条西二十丁目1-2"_s + u"サンシャイン"_s.repeated(9), QString(), 0);
        setStandardOffset(t.db(), {0, 0});
        t.close();
    }

    qint64 add(const QString& group, const QString& address1, const QString& address2, int reading)
    {
        const qint64 id = t.addRecord({{"姓", u"山田"_s}, {"名", u"花子"_s}, {"ふりがな", u"や%1"_s.arg(reading)},
                                       {"郵便番号", u"1000005"_s}, {"住所１", address1},
                                       {"住所２", address2.isEmpty() ? QVariant() : QVariant(address2)}});
        t.addMember(group, id);
        return id;
    }

    // The group printed as the type to a PDF, its pages read back.
    std::vector<Page> printed(const QString& group, const QString& type)
    {
        const QString pdf = dir.filePath(group + type + u".pdf"_s);
        const CommandRun print =
            runRostera(t.path(), TestDatabase::key, {u"print"_s, u"--group"_s, group, u"--type"_s, type, u"--pdf"_s, pdf});
        EXPECT_EQ(print.status, 0) << print.errors.toStdString();
        return pagesOf(pdf);
    }

    CommandRun fitReport(const QString& group, const QString& type)
    {
        return runRostera(t.path(), TestDatabase::key, {u"check"_s, u"--fit"_s, u"--group"_s, group, u"--type"_s, type});
    }

    TestDatabase t;
    QTemporaryDir dir;
    std::vector<qint64> ids;
    qint64 tooLong = 0;
};

// On the card: the break before the building, the building one place lower,
// a column longer than a column condensed within 85 %, and every address
// character within the columns' length; the fit report lists none of them.
TEST_F(LongAddressesTest, OnTheCardTheBuildingTakesItsOwnColumnAndEveryColumnKeepsItsLength)
{
    const std::vector<Page> cards = printed(u"長い住所"_s, u"postcard"_s);
    ASSERT_EQ(cards.size(), std::size(addresses));
    const double columnEnd = addressColumnEnd();
    for (size_t i = 0; i < cards.size(); ++i) {
        const LongAddress& a = addresses[i];
        SCOPED_TRACE(a.what);
        const std::vector<Glyph> first = column(cards[i], 5000 / 20.0), second = column(cards[i], 4700 / 20.0);
        ASSERT_FALSE(first.empty());
        ASSERT_FALSE(second.empty());
        EXPECT_EQ(textOf(first), a.firstColumn);
        EXPECT_EQ(textOf(second), a.secondColumn);
        const double place = second[1].box.top() - second[0].box.top();
        EXPECT_NEAR(second[0].box.top() - first[0].box.top(), a.indented ? place : 0, 0.1) << "the indent of one place";
        for (const std::vector<Glyph>* c : {&first, &second}) {
            EXPECT_LE(c->back().box.bottom(), columnEnd + tolerance) << "within the column's length";
            EXPECT_GE(c->back().box.height(), 0.85 * first[0].box.height() - tolerance) << "condensed to 85 % at most";
        }
    }
    // 22 places in the column of 20: its characters closer than those of a column that fits.
    const std::vector<Glyph> condensed = column(cards[3], 4700 / 20.0), fits = column(cards[3], 5000 / 20.0);
    EXPECT_LT(condensed[2].box.top() - condensed[1].box.top(), fits[1].box.top() - fits[0].box.top() - tolerance);
    // The figures joined to a Latin letter stay figures, upright in the building's column.
    const Glyph* three = find(cards[4], u'3');
    ASSERT_TRUE(three);
    EXPECT_GT(three->box.left(), 4700 / 20.0 - tolerance);
    EXPECT_LT(three->box.right(), 4700 / 20.0 + 12 + tolerance);
    const CommandRun fit = fitReport(u"長い住所"_s, u"postcard"_s);
    EXPECT_EQ(fit.status, 0) << fit.output.toStdString();
}

// Labels and the list: every line stays within its label's width or its
// column, condensed and set smaller as need be.
TEST_F(LongAddressesTest, LabelLinesAndListCellsStayWithinTheirPlace)
{
    constexpr double labelMm = 57.143 / 56.6929;  // the label geometry's mm, in mm
    const std::vector<Page> sheets = printed(u"長い住所"_s, u"label"_s);
    ASSERT_EQ(sheets.size(), 1u);
    for (const Glyph& g : sheets[0]) {
        const int label = int(g.box.left() / pointsPerMm / labelMm - 5) / 65;  // 60 mm labels, 5 mm apart, from 5 mm
        EXPECT_LE(g.box.right(), (5 + label * 65 + 60) * labelMm * pointsPerMm + tolerance) << QString(g.c).toStdString();
    }

    const std::vector<Page> list = printed(u"長い住所"_s, u"list"_s);
    ASSERT_EQ(list.size(), 1u);
    const double addressLeft = 2475 / 20.0, telLeft = 8950 / 20.0;
    double narrowest = 1e9;
    for (const Glyph& g : list[0]) {
        if (g.box.left() >= addressLeft - tolerance && g.box.left() < telLeft && g.box.top() > 1400 / 20.0) {
            EXPECT_LE(g.box.right(), telLeft + tolerance) << QString(g.c).toStdString();
            narrowest = std::min(narrowest, g.box.width());
        }
    }
    EXPECT_LT(narrowest, 10 * 0.95) << "the longest address cell is condensed";
    EXPECT_GE(narrowest, 10 * 0.8 * 0.7 - tolerance);
    EXPECT_EQ(fitReport(u"長い住所"_s, u"list"_s).output, QString());
}

// The address's glyphs in the column at x (its left edge, upright figures
// within its width), top to bottom.
QString columnText(const Page& page, double x)
{
    std::vector<Glyph> glyphs;
    for (const Glyph& g : page) {
        if (g.box.left() > x - tolerance && g.box.right() < x + 12 + tolerance && !g.c.isSpace())
            glyphs.push_back(g);
    }
    std::stable_sort(glyphs.begin(), glyphs.end(), [](const Glyph& a, const Glyph& b) { return a.box.top() < b.box.top() - tolerance; });
    return textOf(glyphs);
}

// The numeral style chosen in the print settings sets the card's digits; the
// kanji of the names and the building's code stay as written.
TEST(LongAddresses, DigitsOnTheCardFollowTheNumeralStyle)
{
    const struct {
        NumeralStyle style;
        QString column;
    } cases[] = {
        {NumeralStyle::Positional, u"東京都八王子市三田町二三｜一〇五ビルＢ1"_s},
        {NumeralStyle::Tens, u"東京都八王子市三田町二十三｜一〇五ビルＢ1"_s},
        {NumeralStyle::Figures, u"東京都八王子市三田町23｜105ビルＢ1"_s},
    };
    TestDatabase t;
    t.addGroup(u"会員"_s);
    t.addMember(u"会員"_s, t.addRecord({{"姓", u"山田"_s}, {"名", u"花子"_s}, {"ふりがな", u"や"_s}, {"住所１", u"東京都八王子市三田町23-105ビルB1"_s}}));
    t.close();
    QTemporaryDir dir;
    for (const auto& c : cases) {
        {
            Database db(t.path(), TestDatabase::key);
            PrintSettings settings = loadPrintSettings(db);
            settings.numerals = c.style;
            savePrintSettings(db, settings);
        }
        const QString pdf = dir.filePath(u"card.pdf"_s);
        const CommandRun print = runRostera(t.path(), TestDatabase::key, {u"print"_s, u"--group"_s, u"会員"_s, u"--type"_s, u"postcard"_s, u"--pdf"_s, pdf});
        ASSERT_EQ(print.status, 0) << print.errors.toStdString();
        const std::vector<Page> pages = pagesOf(pdf);
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(columnText(pages[0], 5000 / 20.0 + 3.05 * pointsPerMm), c.column) << numeralStyleName(c.style).toStdString();
    }
}

// What does not fit even condensed and at 70 % is drawn and listed.
TEST_F(LongAddressesTest, WhatStillDoesNotFitIsListedByTheFitReport)
{
    for (const QString& type : {u"postcard"_s, u"label"_s, u"list"_s}) {
        const CommandRun fit = fitReport(u"収まらない"_s, type);
        EXPECT_EQ(fit.status, 1) << type.toStdString();
        EXPECT_GT(reported(fit.output, tooLong, u"住所"_s), 0) << type.toStdString() << fit.output.toStdString();
    }
}

} // namespace
