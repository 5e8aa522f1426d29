#include "roster/Addressing.h"
#include "store/Parameters.h"
#include "support/PdfGlyphs.h"
#include "support/RosteraCommand.h"
#include "support/StandardProfile.h"
#include "support/TestDatabase.h"

#include <QRectF>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace pdfglyphs;

namespace {

constexpr double mmPerPoint = 25.4 / 72;

// The group 会員 printed as the type by `rostera print --pdf`, its pages read back
// (none when the print failed, which is reported).
std::vector<Page> printedPages(const TestDatabase& t, const QString& type)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"printed.pdf"_s);
    const CommandRun print = runRostera(t.path(), TestDatabase::key, {u"print"_s, u"--group"_s, u"会員"_s, u"--type"_s, type, u"--pdf"_s, pdf});
    EXPECT_EQ(print.status, 0) << print.errors.toStdString();
    return pagesOf(pdf);
}

CommandRun fitReport(const TestDatabase& t, const QString& type)
{
    return runRostera(t.path(), TestDatabase::key, {u"check"_s, u"--fit"_s, u"--group"_s, u"会員"_s, u"--type"_s, type});
}

// A person on the card as the reader expects to see it: the family name over
// the given name, or none (the addressee's shared surname), and the honorific.
struct Person {
    QString family, given, honorific;
};

struct NameCase {
    const char* what;
    QString surname, given, partner;  // the partner's given name, or none
    Addressing addressing;
};

// The printable area's bottom edge, 3 mm from the card's.
constexpr double printableBottom = (148 - 3) / mmPerPoint;
constexpr double runSize = 32;  // a name of up to 7 characters

// Every person on a vertical card in a column of its own, right to left: the
// addressee, the partner, the joint names in order. The honorifics stand on one
// level (a record's own honorific beside its partner's too), the names at one
// size, no less than 70 % of the run's.
TEST(NameLayouts, EveryPersonOnTheCardInAColumnOfItsOwnTheHonorificsOnOneLevel)
{
    const JointName ume{QString(), u"梅"_s, QString()};
    const NameCase cases[] = {
        {"its own honorific", u"山田"_s, u"桜"_s, QString(), {u"先生"_s, {}, {}, {}, {}, {}, {}}},
        {"its own honorific and a partner", u"石田"_s, u"進二"_s, u"舞"_s, {u"様"_s, {}, {}, {}, {}, {}, {}}},
        {"a joint name", u"山田"_s, u"桜"_s, QString(), {{}, {}, {}, {}, {}, {}, {ume}}},
        {"the partner before the joint name", u"山田"_s, u"太郎"_s, u"花子"_s, {{}, {}, {}, {}, {}, {}, {ume}}},
        {"own family names and mixed honorifics", u"山田"_s, u"桜"_s, QString(),
         {u"先生"_s, {}, {}, {}, {}, {}, {{QString(), u"梅"_s, u"君"_s}, {u"佐々木"_s, u"桃"_s, QString()}, {u"林"_s, u"菊"_s, u"様"_s}}}},
        {"six names", u"山田"_s, u"桜"_s, QString(),
         {{}, {}, {}, {}, {}, {}, {ume, {QString(), u"桃"_s, {}}, {QString(), u"菊"_s, {}}, {QString(), u"蘭"_s, {}}, {QString(), u"椿"_s, {}}}}},
    };
    TestDatabase t;
    t.addGroup(u"会員"_s);
    int reading = 0;
    for (const NameCase& c : cases) {
        const qint64 partner =
            c.partner.isEmpty() ? 0 : t.addRecord({{"姓", c.surname}, {"名", c.partner}, {"ふりがな", u"ん"_s}, {"配偶者フラグ", 1}});
        const qint64 id = t.addRecord({{"姓", c.surname}, {"名", c.given}, {"ふりがな", u"あ%1"_s.arg(reading++)},
                                       {"郵便番号", u"1050011"_s}, {"住所１", u"東京都港区芝公園"_s},
                                       {"配偶者", partner ? QVariant(QString::number(partner)) : QVariant()}});
        if (partner)
            t.addMember(u"会員"_s, partner);
        saveAddressing(t.db(), id, c.addressing);
        t.addMember(u"会員"_s, id);
    }
    setStandardOffset(t.db(), {0, 0});
    replaceParameter(t.db(), u"敬称"_s, u"様"_s);
    t.close();
    const std::vector<Page> pages = printedPages(t, u"postcard"_s);
    ASSERT_EQ(pages.size(), std::size(cases));

    for (size_t i = 0; i < std::size(cases); ++i) {
        const NameCase& c = cases[i];
        SCOPED_TRACE(c.what);
        const QString own = c.addressing.honorific.isEmpty() ? u"様"_s : c.addressing.honorific;
        std::vector<Person> people;
        people.push_back({c.surname, c.given, own});
        if (!c.partner.isEmpty())
            people.push_back({QString(), c.partner, own});
        for (const JointName& j : c.addressing.joint)
            people.push_back({j.family, j.given, j.honorific.isEmpty() ? own : j.honorific});

        std::optional<double> previousX, honorificTop;
        for (const Person& person : people) {
            const Glyph* first = find(pages[i], person.given.front());
            ASSERT_TRUE(first) << person.given.toStdString();
            std::vector<Glyph> glyphs = column(pages[i], first->box.left());
            std::erase_if(glyphs, [](const Glyph& g) { return g.c.isDigit(); });  // a postal code digit above may share the edge
            EXPECT_EQ(textOf(glyphs), person.family + person.given + person.honorific) << "one column, the family name over the given name";
            if (previousX) {
                EXPECT_LT(first->box.left(), *previousX - runSize * 0.7 + tolerance) << "right to left, not overlapping";
            }
            previousX = first->box.left();
            const Glyph& honorific = glyphs[size_t(person.family.size() + person.given.size())];
            if (!honorificTop)
                honorificTop = honorific.box.top();
            EXPECT_NEAR(honorific.box.top(), *honorificTop, tolerance) << "the honorifics on one level";
            for (const Glyph& g : glyphs)
                EXPECT_NEAR(g.box.width(), first->box.width(), tolerance) << "one size for all names";
            EXPECT_GE(first->box.width(), runSize * 0.7 - tolerance);
            EXPECT_LE(first->box.width(), runSize + tolerance);
        }
    }
}

// The name columns of a card, read back from the PDF: their glyphs, given by
// the characters of the names, from the rightmost column to the leftmost.
std::vector<std::vector<Glyph>> nameColumns(const Page& page, const QString& names)
{
    std::vector<std::vector<Glyph>> columns;
    for (const Glyph& g : page) {
        if (!names.contains(g.c))
            continue;
        const auto same = std::find_if(columns.begin(), columns.end(),
                                       [&](const auto& c) { return std::abs(c.front().box.left() - g.box.left()) < tolerance; });
        if (same == columns.end())
            columns.push_back({g});
        else
            same->push_back(g);
    }
    std::sort(columns.begin(), columns.end(), [](const auto& a, const auto& b) { return a.front().box.left() > b.front().box.left(); });
    return columns;
}

// The box around the glyphs of the characters.
QRectF boxOf(const Page& page, const QString& characters)
{
    QRectF box;
    for (const Glyph& g : page) {
        if (characters.contains(g.c))
            box = box.isNull() ? g.box : box.united(g.box);
    }
    return box;
}

// One to six people on a card with a sender block, placed by the default print
// profile (shifted on the paper): the name columns stand a fifth of their size
// apart, as far from the sender's block and from the address; the fit report
// lists a card only when the PDF shows its names past that room, by as much.
TEST(NameLayouts, NameColumnsKeepApartAndClearAndTheFitReportMeasuresThemOnThePaper)
{
    const QString shortAddress = u"東京都港区芝公園"_s;
    // Two columns of address and two of the second line: six names no longer fit at 70 %.
    const QString longAddress = u"東京都港区芝公園東京都港区芝公園東京都港区芝公園東京都港区芝公園東京"_s;
    const struct {
        int people;  // the addressee, then the partner (from three on) and joint names
        QString address1, address2;
        bool listed;
    } cases[] = {
        {1, shortAddress, QString(), false}, {2, shortAddress, QString(), false}, {3, shortAddress, QString(), false},
        {4, shortAddress, QString(), false}, {5, shortAddress, QString(), false}, {6, shortAddress, QString(), false},
        {6, longAddress, longAddress, true},
    };
    const QString joint = u"梅桃菊蘭椿"_s;
    TestDatabase t;
    t.addGroup(u"会員"_s);
    std::vector<qint64> ids;
    int reading = 0;
    for (const auto& c : cases) {
        const bool partnered = c.people >= 3;
        const qint64 partner = partnered ? t.addRecord({{"姓", u"上田"_s}, {"名", u"恵"_s}, {"ふりがな", u"ん"_s}, {"配偶者フラグ", 1}}) : 0;
        const qint64 id = t.addRecord({{"姓", u"上田"_s}, {"名", u"浩二"_s}, {"ふりがな", u"あ%1"_s.arg(reading++)},
                                       {"郵便番号", u"1050011"_s}, {"住所１", c.address1}, {"住所２", c.address2},
                                       {"配偶者", partnered ? QVariant(QString::number(partner)) : QVariant()}});
        if (partnered)
            t.addMember(u"会員"_s, partner);
        Addressing a;
        for (int j = 0; j < c.people - 1 - int(partnered); ++j)
            a.joint.push_back({QString(), joint.mid(j, 1), QString()});
        saveAddressing(t.db(), id, a);
        t.addMember(u"会員"_s, id);
        ids.push_back(id);
    }
    replaceParameter(t.db(), u"敬称"_s, u"様"_s);
    replaceParameter(t.db(), u"差出郵便"_s, u"2700001"_s);
    replaceParameter(t.db(), u"差出住１"_s, u"千葉県松戸市松戸"_s);
    replaceParameter(t.db(), u"差出住２"_s, u"松戸荘"_s);
    replaceParameter(t.db(), u"差出氏名"_s, u"事務局"_s);
    t.close();
    const std::vector<Page> pages = printedPages(t, u"postcard"_s);
    const CommandRun fit = fitReport(t, u"postcard"_s);
    ASSERT_EQ(pages.size(), std::size(cases));

    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(testing::Message() << cases[i].people << (cases[i].listed ? " names, a long address" : " names"));
        const auto columns = nameColumns(pages[i], u"上田浩二恵様"_s + joint);
        ASSERT_EQ(columns.size(), size_t(cases[i].people));
        const double em = columns.front().front().box.width();
        const double apart = em / 5 - tolerance;
        const QRectF sender = boxOf(pages[i], u"千葉県松戸市荘事務局"_s), address = boxOf(pages[i], u"東京都港区芝公園"_s);
        const double left = columns.back().front().box.left(), right = columns.front().front().box.right();
        // The names' room: 1 pt clear of the sender's address column and of the address, the printable bottom.
        const double past = std::max({sender.right() + 1 - left, right - (address.left() - 1), 0.0}) * mmPerPoint;
        const double over = std::max(reported(fit.output, ids[i], u"名前欄"_s), reported(fit.output, ids[i], u"名前"_s));
        if (!cases[i].listed) {
            EXPECT_LT(over, 0) << "a card whose names fit is not listed:\n" << fit.output.toStdString();
            EXPECT_GE(left - sender.right(), apart) << "clear of the sender's block";
            EXPECT_GE(address.left() - right, apart) << "clear of the address";
            for (size_t c = 1; c < columns.size(); ++c)
                EXPECT_GE(columns[c - 1].front().box.left() - columns[c].front().box.right(), apart) << "a gap between the names";
        } else {
            EXPECT_GT(past, 0);
            EXPECT_NEAR(over, past, 0.5) << fit.output.toStdString();
            EXPECT_NEAR(em, std::ceil(runSize * 0.7), tolerance) << "past the room only at the least size, 70 %";
        }
        for (const auto& column : columns)
            EXPECT_LE(column.back().box.bottom(), printableBottom + tolerance) << "within the printable height";
    }
}

// 御中 addresses an office: its name as one text and 御中, without joint names;
// care-of and company columns stand between the address and the name; a title
// small over the name in its column.
TEST(NameLayouts, OfficesCareOfCompanyAndTitleHaveTheirPlacesOnTheCard)
{
    const struct {
        const char* what;
        QString surname, given;
        Addressing addressing;
        QString nameColumn;       // as read down the name column
        QString between;          // a column right of the name's and left of the address's
        QString above;            // over the name, smaller, in its column
    } cases[] = {
        {"an office", u"株式会社丸商"_s, u"総務部"_s, {officeHonorific, {}, {}, {}, {}, {}, {{QString(), u"梅"_s, {}}}},
         u"株式会社丸商総務部御中"_s, QString(), QString()},
        {"care-of", u"山田"_s, u"桜"_s, {{}, u"鈴木"_s, CareOfKind::Home, {}, {}, {}, {}}, u"山田桜様"_s, u"鈴木様方"_s, QString()},
        {"company and title", u"山田"_s, u"桜"_s, {{}, {}, {}, u"丸商事"_s, u"営業課"_s, u"部長"_s, {}}, u"山田桜様"_s,
         u"丸商事営業課"_s, u"部長"_s},
    };
    TestDatabase t;
    t.addGroup(u"会員"_s);
    int reading = 0;
    for (const auto& c : cases) {
        const qint64 id = t.addRecord({{"姓", c.surname}, {"名", c.given}, {"ふりがな", u"あ%1"_s.arg(reading++)},
                                       {"郵便番号", u"1050011"_s}, {"住所１", u"東京都港区芝公園"_s}});
        saveAddressing(t.db(), id, c.addressing);
        t.addMember(u"会員"_s, id);
    }
    setStandardOffset(t.db(), {0, 0});
    replaceParameter(t.db(), u"敬称"_s, u"様"_s);
    t.close();
    const std::vector<Page> pages = printedPages(t, u"postcard"_s);
    ASSERT_EQ(pages.size(), std::size(cases));

    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.what);
        const Page& page = pages[i];
        const Glyph* name = find(page, c.nameColumn.front());
        const Glyph* address = find(page, u'東');
        ASSERT_TRUE(name && address);
        std::vector<Glyph> nameGlyphs = column(page, name->box.left());
        std::erase_if(nameGlyphs, [&](const Glyph& g) { return c.above.contains(g.c); });
        EXPECT_EQ(textOf(nameGlyphs), c.nameColumn);
        EXPECT_FALSE(find(page, u'梅')) << "no joint name beside an office";
        if (!c.between.isEmpty()) {
            const Glyph* first = find(page, c.between.front());
            ASSERT_TRUE(first);
            EXPECT_EQ(textOf(column(page, first->box.left())), c.between);
            EXPECT_GT(first->box.left(), name->box.right());
            EXPECT_LT(first->box.right(), address->box.left());
        }
        for (const QChar ch : c.above) {
            const Glyph* g = find(page, ch);
            ASSERT_TRUE(g);
            EXPECT_NEAR(g->box.center().x(), name->box.center().x(), tolerance) << "in the name's column";
            EXPECT_LE(g->box.bottom(), name->box.top() + tolerance) << "over the name";
            EXPECT_LT(g->box.width(), name->box.width()) << "smaller";
        }
    }
}

// Joint names on a label go under the name as far as the label holds them;
// the rest is not drawn over the next label but listed by the fit report.
TEST(NameLayouts, JointNamesOnALabelStopAtItsBottomAndTheRestIsReported)
{
    TestDatabase t;
    t.addGroup(u"会員"_s);
    const qint64 id = t.addRecord({{"姓", u"山田"_s}, {"名", u"桜"_s}, {"ふりがな", u"あ"_s}, {"郵便番号", u"1050011"_s},
                                   {"住所１", u"東京都港区芝公園"_s}});
    const QString given = u"梅桃菊蘭椿"_s;
    Addressing a;
    for (const QChar g : given)
        a.joint.push_back({QString(), QString(g), QString()});
    saveAddressing(t.db(), id, a);
    t.addMember(u"会員"_s, id);
    setStandardOffset(t.db(), {0, 0});
    t.close();
    const std::vector<Page> pages = printedPages(t, u"label"_s);
    const CommandRun fit = fitReport(t, u"label"_s);
    ASSERT_EQ(pages.size(), 1u);

    // The first label of the default sheet: 30 mm high from 7 mm (57.143 twips to the label's mm).
    const double labelBottom = (7 + 30) * 57.143 / 20;
    for (const Glyph& g : pages[0])
        EXPECT_LE(g.box.bottom(), labelBottom + tolerance) << QString(g.c).toStdString();
    const Glyph* name = find(pages[0], u'桜');
    ASSERT_TRUE(name);
    qsizetype drawn = 0;
    double previous = name->box.bottom();
    while (drawn < given.size() && find(pages[0], given[drawn])) {
        EXPECT_GT(find(pages[0], given[drawn])->box.top(), previous - tolerance) << "each on a line under the one before";
        previous = find(pages[0], given[drawn++])->box.bottom();
    }
    for (qsizetype i = drawn; i < given.size(); ++i)
        EXPECT_FALSE(find(pages[0], given[i])) << "in order, the first that does not fit and all after it left out";
    ASSERT_GT(drawn, 0);
    ASSERT_LT(drawn, given.size());
    // Each line left out lacks a line's pitch: from the name's line to the first joint name's.
    const double lineMm = (find(pages[0], given[0])->box.top() - name->box.top()) * mmPerPoint;
    const double over = reported(fit.output, id, u"名前"_s);
    EXPECT_GT(over, double(given.size() - drawn - 1) * lineMm) << fit.output.toStdString();
    EXPECT_LE(over, double(given.size() - drawn) * lineMm + 0.1);
}

} // namespace
