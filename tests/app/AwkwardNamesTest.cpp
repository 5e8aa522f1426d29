#include "support/RosteraCommand.h"
#include "support/StandardProfile.h"
#include "support/TestDatabase.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString pdfText(const QString& pdf, const QStringList& options = {})
{
    QProcess p;
    p.start(u"pdftotext"_s, options + QStringList{pdf, u"-"_s});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Names no Basic Multilingual Plane holds, one with a variation selector, and
// characters no installed face draws: every print type carries each of them
// into the PDF's text, and never a replacement character.
class AwkwardNames : public testing::Test {
protected:
    void SetUp() override
    {
        t.addGroup(u"会員"_s);
        const std::pair<QString, QString> names[] = {
            {u"𠮷田"_s, u"花子"_s}, {u"渡邊\U000E0100"_s, u"一郎"_s}, {u"笑"_s, u"😀"_s},
            {u"門松"_s, u"🎍"_s},   {u"無"_s, missing},                {u"改\n行"_s, u"四郎"_s + missing},
        };
        int reading = 0;
        for (const auto& [surname, given] : names) {
            t.addMember(u"会員"_s, t.addRecord({{"姓", surname}, {"名", given}, {"ふりがな", u"あ%1"_s.arg(reading++)},
                                                {"郵便番号", u"6068501"_s}, {"住所１", u"京都府京都市左京区吉田本町"_s}}));
        }
        setStandardOffset(t.db(), {0, 0});
    }

    CommandRun rostera(const QStringList& arguments)
    {
        return runRostera(t.path(), TestDatabase::key, arguments);
    }

    const QString missing = u"𱍊"_s;  // CJK extension G: in no installed face
    TestDatabase t;
    QTemporaryDir dir;
};

TEST_F(AwkwardNames, EveryCharacterReadsBackFromEveryPrintType)
{
    const QStringList characters{u"𠮷"_s, u"邊\U000E0100"_s, u"😀"_s, u"🎍"_s, missing};
    for (const QString& type : {u"postcard"_s, u"newyear"_s, u"label"_s, u"list"_s}) {
        const QString pdf = dir.filePath(type + u".pdf"_s);
        const CommandRun run = rostera({u"print"_s, u"--group"_s, u"会員"_s, u"--type"_s, type, u"--pdf"_s, pdf});
        ASSERT_EQ(run.status, 0) << run.errors.toStdString();
        const QString text = pdfText(pdf);
        for (const QString& c : characters)
            EXPECT_TRUE(text.contains(c)) << type.toStdString() << " lacks " << c.toStdString() << ":\n" << text.toStdString();
        EXPECT_FALSE(text.contains(QChar::ReplacementCharacter)) << type.toStdString();
        EXPECT_EQ(text.count(missing), 2) << type.toStdString() << ": each missing glyph reads as its own character";
    }
}

// The fit report names the characters no face draws, one finding a line even
// for a name with a line break.
TEST_F(AwkwardNames, TheFitReportListsCharactersNoFaceDraws)
{
    for (const QString& type : {u"postcard"_s, u"label"_s, u"list"_s}) {
        const CommandRun fit = rostera({u"check"_s, u"--fit"_s, u"--group"_s, u"会員"_s, u"--type"_s, type});
        EXPECT_EQ(fit.status, 1) << fit.errors.toStdString();
        const QStringList lines = fit.output.split(u'\n', Qt::SkipEmptyParts);
        static const QRegularExpression finding(u"^\\d+\\t[^\\t]+\\t[^\\t]+\\t[^\\t]+$"_s);
        for (const QString& line : lines)
            EXPECT_TRUE(finding.match(line).hasMatch()) << type.toStdString() << ": " << line.toStdString();
        EXPECT_TRUE(fit.output.contains(u"\t無　%1\t名前\t字形なし: %1\n"_s.arg(missing)))
            << type.toStdString() << ":\n" << fit.output.toStdString();
        EXPECT_TRUE(fit.output.contains(u"\t改\\n行　四郎%1\t"_s.arg(missing))) << fit.output.toStdString();
    }
}

// In the list, the address starts at its column whether or not the postal
// code carries a hyphen, as long as the code's ink ends before it.
TEST(ListAddress, StartsAtItsColumnWhenThePostalCodeEndsBeforeIt)
{
    TestDatabase t;
    t.addGroup(u"会員"_s);
    const std::pair<QString, QString> rows[] = {{u"6068501"_s, u"京都府"_s}, {u"606-8501"_s, u"東京都"_s}};
    for (const auto& [zip, address] : rows)
        t.addMember(u"会員"_s, t.addRecord({{"姓", address}, {"郵便番号", zip}, {"住所１", address}, {"ふりがな", zip}}));
    setStandardOffset(t.db(), {0, 0});
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"list.pdf"_s);
    const CommandRun run = runRostera(t.path(), TestDatabase::key,
                                      {u"print"_s, u"--group"_s, u"会員"_s, u"--type"_s, u"list"_s, u"--pdf"_s, pdf});
    ASSERT_EQ(run.status, 0) << run.errors.toStdString();
    const QString box = pdfText(pdf, {u"-bbox"_s});
    for (const auto& [zip, address] : rows) {
        // The second word of the address's line: the first is the name, which holds the same text.
        const QRegularExpression word(u"<word xMin=\"([\\d.]+)\"[^>]*>%1</word>"_s.arg(address));
        auto matches = word.globalMatch(box);
        double addressX = -1;
        while (matches.hasNext())
            addressX = std::max(addressX, matches.next().captured(1).toDouble());
        EXPECT_NEAR(addressX, 2475 / 20.0, 0.05) << zip.toStdString();
    }
}

} // namespace
