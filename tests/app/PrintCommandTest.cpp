/*
 * Runs the print command on small rosters and reads the PDFs back with pdftotext and pdffonts. It
 * checks page sizes, where the first glyph lands, which fonts are embedded, and how bad arguments,
 * unknown fonts and unknown profiles are refused. bboxOf() returns pdftotext's -bbox output, whose
 * page and word elements the cases match with regular expressions. Layout positions are in twips,
 * so the expected points are written as twips divided by 20.
 */
#include "support/PdfText.h"
#include "support/RosteraCommand.h"
#include "support/StandardProfile.h"
#include "support/TestDatabase.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Every call runs the print subcommand, so callers pass only the options that follow it.
CommandRun rostera(const TestDatabase& t, const QStringList& arguments)
{
    return runRostera(t.path(), TestDatabase::key, QStringList{u"print"_s} + arguments);
}

// The pages of a PDF read back with poppler: page size and the words with their boxes (points).
QString bboxOf(const QString& pdf)
{
    // Waits up to 30 seconds; output from a tool that is missing or still running is empty or
    // partial, and the matches that follow then fail.
    QProcess p;
    p.start(u"pdftotext"_s, {u"-bbox"_s, pdf, u"-"_s});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(PrintCommand, WritesOneCardPerMemberWhereTheLayoutPutsTheText)
{
    TestDatabase t;
    t.addGroup(u"会員"_s);
    for (const auto& [surname, reading] : {std::pair{u"山田"_s, u"やまだ"_s}, {u"鈴木"_s, u"すずき"_s}, {u"田中"_s, u"たなか"_s}}) {
        t.addMember(u"会員"_s, t.addRecord({{"姓", surname}, {"名", u"一"_s}, {"ふりがな", reading}, {"郵便番号", u"5300001"_s},
                                            {"住所１", u"大阪府大阪市北区梅田3-1-3"_s}}));
    }
    // A zero offset on the standard profile, so glyphs sit at the layout's own positions and can
    // be compared with fixed numbers.
    setStandardOffset(t.db(), {0, 0});
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"cards.pdf"_s);
    const CommandRun run = rostera(t, {u"--group"_s, u"会員"_s, u"--type"_s, u"postcard"_s, u"--pdf"_s, pdf});
    ASSERT_EQ(run.status, 0) << run.errors.toStdString();

    const QString box = bboxOf(pdf);
    // 100 × 148 mm at 72/25.4 points per mm is about 283.5 × 419.5 points, which the PDF gives as
    // 284 × 419.
    EXPECT_EQ(box.count(u"<page width=\"284.000000\" height=\"419.000000\">"_s), 3) << "three 100 × 148 mm cards";
    // The first card is 鈴木's (ordered by reading); its address starts at x 5000, y 1400 twips: 250 pt, 70 pt.
    static const QRegularExpression first(u"<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\"[^>]*>大</word>"_s);
    // The pattern takes the earliest 大 in document order, which is on the first page.
    const auto m = first.match(box);
    ASSERT_TRUE(m.hasMatch()) << box.left(2000).toStdString();
    EXPECT_NEAR(m.captured(1).toDouble(), 250, 0.5);
    EXPECT_NEAR(m.captured(2).toDouble(), 70, 0.5);
    // 鈴 appearing before 田 confirms the order by reading: すずき sorts before たなか and やまだ.
    EXPECT_LT(box.indexOf(u">鈴</word>"_s), box.indexOf(u">田</word>"_s));

    QProcess fonts;
    fonts.start(u"pdffonts"_s, {pdf});
    fonts.waitForFinished(30000);
    EXPECT_TRUE(fonts.readAllStandardOutput().contains("IPAMincho")) << "a Japanese Mincho when no face was chosen";
}

TEST(PrintCommand, RefusesBadArgumentsAndUnknownGroupsWithAReason)
{
    TestDatabase t;
    t.addGroup(u"会員"_s);
    t.addMember(u"会員"_s, t.addRecord({{"姓", u"山田"_s}}));
    QTemporaryDir dir;
    const struct {
        QStringList arguments;
        int status;  // 2: a wrong argument; 1: nothing to print on
        QString reason;
    } cases[] = {
        {{u"--group"_s, u"無い"_s, u"--type"_s, u"postcard"_s, u"--pdf"_s, dir.filePath(u"a.pdf"_s)}, 2, u"グループ「無い」はありません。"_s},
        {{u"--group"_s, u"全て"_s, u"--type"_s, u"postcard"_s, u"--pdf"_s, dir.filePath(u"a.pdf"_s)}, 2, u"グループ「全て」はありません。"_s},
        {{u"--group"_s, u"会員"_s, u"--type"_s, u"poster"_s, u"--pdf"_s, dir.filePath(u"a.pdf"_s)}, 2, u"--type に「poster」は使えません。"_s},
        {{u"--group"_s, u"会員"_s, u"--type"_s, u"label"_s, u"--option"_s, u"upside"_s, u"--pdf"_s, dir.filePath(u"a.pdf"_s)}, 2,
         u"--option に「upside」は使えません。"_s},
        {{u"--group"_s, u"会員"_s, u"--type"_s, u"postcard"_s, u"--pdf"_s, dir.filePath(u"a.pdf"_s), u"--printer"_s, u"q"_s}, 2,
         u"一緒に使えません"_s},
        {{u"--group"_s, u"会員"_s, u"--type"_s, u"postcard"_s}, 1, u"プリンタがありません。"_s},
        {{u"--group"_s, u"会員"_s, u"--type"_s, u"postcard"_s, u"--printer"_s, u"無い"_s}, 1, u"プリンタ「無い」がありません。"_s},
    };
    // CUPS_SERVER points at a socket path that does not exist, so the printer cases see no
    // printers, whatever the host has.
    QProcessEnvironment noPrintingSystem;
    noPrintingSystem.insert(u"CUPS_SERVER"_s, dir.filePath(u"no-cups.sock"_s));
    for (const auto& c : cases) {
        const CommandRun run = runRostera(t.path(), TestDatabase::key, QStringList{u"print"_s} + c.arguments, noPrintingSystem);
        EXPECT_EQ(run.status, c.status) << c.arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.errors.contains(c.reason)) << run.errors.toStdString();
    }
    // The PDF named in the first five cases was never written by any refused run.
    EXPECT_FALSE(QFile::exists(dir.filePath(u"a.pdf"_s)));
}

TEST(PrintCommand, LabelsAndListsOnA4PagesWithTheStartPosition)
{
    TestDatabase t;
    t.addGroup(u"会員"_s);
    for (int i = 0; i < 25; ++i) {
        // Readings か00 to か24 are zero-padded to two digits, so they sort in numeric order.
        t.addMember(u"会員"_s, t.addRecord({{"姓", u"会員"_s}, {"名", QString::number(i)}, {"ふりがな", u"か%1"_s.arg(i, 2, 10, QChar(u'0'))},
                                            {"郵便番号", u"100-0001"_s}, {"住所１", u"東京都"_s}}));
    }
    setStandardOffset(t.db(), {0, 0});
    QTemporaryDir dir;
    const QString a4 = u"<page width=\"595.000000\" height=\"842.000000\">"_s;
    const struct {
        QStringList arguments;
        int pages;
        double firstX, firstY;  // the first glyph, points
    } cases[] = {
        {{u"--type"_s, u"label"_s}, 2, 57.143 * 5.5 / 20, 57.143 * 7 / 20},
        {{u"--type"_s, u"label"_s, u"--start"_s, u"17"_s, u"--option"_s, u"label-nomark"_s}, 3, 57.143 * 70.5 / 20, 57.143 * 232 / 20},
        {{u"--type"_s, u"list"_s}, 2, 450 / 20.0, 800 / 20.0},
    };
    for (const auto& c : cases) {
        const QString pdf = dir.filePath(u"out.pdf"_s);
        const CommandRun run = rostera(t, QStringList{u"--group"_s, u"会員"_s, u"--pdf"_s, pdf} + c.arguments);
        ASSERT_EQ(run.status, 0) << run.errors.toStdString();
        const QString box = bboxOf(pdf);
        EXPECT_EQ(box.count(a4), c.pages) << c.arguments.join(u' ').toStdString();
        // Static, so the pattern is compiled once for the whole loop; it matches the first word
        // element in the output, on the first page.
        static const QRegularExpression word(u"<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\""_s);
        const auto m = word.match(box);
        ASSERT_TRUE(m.hasMatch());
        EXPECT_NEAR(m.captured(1).toDouble(), c.firstX, 0.5) << c.arguments.join(u' ').toStdString();
        EXPECT_NEAR(m.captured(2).toDouble(), c.firstY, 1.5) << c.arguments.join(u' ').toStdString();
    }
}


// A card in each kind of installed face, named as the font list names it: its
// text embedded in that face and read back; a family not installed is refused by name.
TEST(PrintCommand, PrintsInTheFaceNamedAndRefusesOneNotInstalled)
{
    TestDatabase t;
    t.addGroup(u"会員"_s);
    t.addMember(u"会員"_s, t.addRecord({{"姓", u"山田"_s}, {"名", u"太郎"_s}, {"郵便番号", u"5300001"_s},
                                        {"住所１", u"大阪府大阪市北区梅田3-1-3"_s}}));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"card.pdf"_s);
    const struct {
        QString font, fontName, type;
    } cases[] = {
        {u"IPAMincho"_s, u"IPAMincho"_s, u"CID TrueType"_s},
        {u"Noto Serif CJK JP"_s, u"NotoSerifCJK"_s, u"CID Type 0C"_s},
        {u"Nimbus Roman"_s, u"NimbusRoman"_s, u"CID Type 0C"_s},
    };
    for (const auto& c : cases) {
        const CommandRun run = rostera(t, {u"--group"_s, u"会員"_s, u"--type"_s, u"postcard"_s, u"--font"_s, c.font, u"--pdf"_s, pdf});
        ASSERT_EQ(run.status, 0) << c.font.toStdString() << ": " << run.errors.toStdString();
        QProcess fonts;
        fonts.start(u"pdffonts"_s, {pdf});
        fonts.waitForFinished(30000);
        const QString list = QString::fromUtf8(fonts.readAllStandardOutput());
        // Matches a pdffonts row: a subset prefix ending in +, the face name, the font type,
        // Identity-H encoding, and yes in the embedded, subset and Unicode columns.
        const QRegularExpression embedded(u"\\+"_s + c.fontName + u"\\S* +"_s + c.type + u" +Identity-H +yes +yes +yes"_s);
        EXPECT_TRUE(embedded.match(list).hasMatch()) << c.font.toStdString() << "\n" << list.toStdString();
        const QString text = bboxOf(pdf);
        // Both digits and kanji must read back as text from each face, not just be drawn.
        for (const QString& word : {u">山</word>"_s, u">田</word>"_s, u">梅</word>"_s, u">5</word>"_s})
            EXPECT_TRUE(text.contains(word)) << c.font.toStdString() << " " << word.toStdString();
    }

    // Removed so that the check at the end shows the refused run wrote nothing, rather than
    // finding the file left by the loop.
    QFile::remove(pdf);
    const CommandRun unknown = rostera(t, {u"--group"_s, u"会員"_s, u"--type"_s, u"postcard"_s, u"--font"_s, u"No Such Face"_s, u"--pdf"_s, pdf});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_TRUE(unknown.errors.contains(u"フォント「No Such Face」はありません。"_s)) << unknown.errors.toStdString();
    EXPECT_FALSE(QFile::exists(pdf));
}

// --profile places the run as the profile says, and without it the run's
// default does: the postal digits where their boxes × scale + offset put them.
// A profile the roster lacks is refused, and nothing is written.
TEST(PrintCommand, TheProfileNamedOrTheRunsDefaultPlacesTheRun)
{
    TestDatabase t;
    t.addGroup(u"会員"_s);
    t.addMember(u"会員"_s, t.addRecord({{"姓", u"山田"_s}, {"名", u"一"_s}, {"郵便番号", u"5300001"_s}}));
    setStandardOffset(t.db(), {0, 0});
    // The run with no arguments is expected to place digits as profiles[0] does; 拡大 is used only
    // when named.
    const PrintProfile profiles[] = {{u"はがき"_s, {2, -1.5}, 90, ProfilePaper::Postcard, std::nullopt},
                                     {u"拡大"_s, {-3, 4}, 110, ProfilePaper::All, std::nullopt}};
    for (const PrintProfile& p : profiles)
        saveProfile(t.db(), p);
    QTemporaryDir dir;
    const auto printed = [&](const QStringList& profile) {
        const QString pdf = dir.filePath(u"card.pdf"_s);
        const CommandRun run = rostera(t, QStringList{u"--group"_s, u"会員"_s, u"--type"_s, u"postcard"_s, u"--pdf"_s, pdf} + profile);
        EXPECT_EQ(run.status, 0) << run.errors.toStdString();
        return pdfDigitCorners(pdf);
    };
    // The standard profile with zero offset gives the base corners, which the formula below scales
    // and shifts.
    const QList<QPointF> boxes = printed({u"--profile"_s, standardProfile});
    ASSERT_EQ(boxes.size(), 7);
    // 2320 to 2670 twips is 116 to 133.5 points.
    EXPECT_TRUE(boxes[0].x() > 2320 / 20.0 && boxes[0].x() < 2670 / 20.0) << "in the first red box: " << boxes[0].x();
    const double mm = 72 / 25.4;
    const struct {
        QStringList arguments;
        const PrintProfile& profile;
    } cases[] = {{{}, profiles[0]}, {{u"--profile"_s, u"拡大"_s}, profiles[1]}};
    for (const auto& c : cases) {
        const QList<QPointF> digits = printed(c.arguments);
        const PrintProfile& p = c.profile;
        ASSERT_EQ(digits.size(), 7) << p.name.toStdString();
        for (int i = 0; i < 7; ++i) {
            // For はがき, a corner at x 120 pt is expected at 120 × 90 / 100 + 2 × 2.835, which is
            // about 113.67 pt.
            EXPECT_NEAR(digits[i].x(), boxes[i].x() * p.scale / 100 + p.offset.right * mm, 0.2) << p.name.toStdString() << i;
            EXPECT_NEAR(digits[i].y(), boxes[i].y() * p.scale / 100 + p.offset.down * mm, 0.2) << p.name.toStdString() << i;
        }
    }

    const QString pdf = dir.filePath(u"none.pdf"_s);
    const CommandRun unknown = rostera(t, {u"--group"_s, u"会員"_s, u"--type"_s, u"postcard"_s, u"--profile"_s, u"無い"_s, u"--pdf"_s, pdf});
    // print refuses an unknown profile with exit 1, and the message is the whole of standard
    // error.
    EXPECT_EQ(unknown.status, 1);
    EXPECT_EQ(unknown.errors, u"印刷プロファイル「無い」はありません。\n"_s);
    EXPECT_FALSE(QFile::exists(pdf));
    const CommandRun fit = runRostera(t.path(), TestDatabase::key, {u"check"_s, u"--fit"_s, u"--profile"_s, u"無い"_s});
    EXPECT_EQ(fit.status, 2) << "an error of check, as an unknown group is";
    EXPECT_EQ(fit.errors, u"印刷プロファイル「無い」はありません。\n"_s);
}

} // namespace
