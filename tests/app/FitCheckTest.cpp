#include "output/PrintFace.h"
#include "roster/PrintProfiles.h"
#include "store/Parameters.h"
#include "support/PdfGlyphs.h"
#include "support/RosteraCommand.h"
#include "support/TestDatabase.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using pdfglyphs::reported;

namespace {

constexpr double mmPerPoint = 25.4 / 72;

// The greatest edge (xMax or yMax, in mm) of the PDF's words that contain any of the characters.
double farthestEdge(const QString& pdf, const QString& characters, const char* edge)
{
    QProcess p;
    p.start(u"pdftotext"_s, {u"-bbox"_s, pdf, u"-"_s});
    p.waitForFinished(30000);
    const QString box = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression word(u"<word xMin=\"[\\d.]+\" yMin=\"[\\d.]+\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"_s);
    double farthest = 0;
    for (auto it = word.globalMatch(box); it.hasNext();) {
        const auto m = it.next();
        if (std::any_of(characters.begin(), characters.end(), [&](QChar c) { return m.captured(3).contains(c); }))
            farthest = std::max(farthest, m.captured(std::strcmp(edge, "x") == 0 ? 1 : 2).toDouble() * mmPerPoint);
    }
    return farthest;
}

// Where the addressee's address columns end: 1400 twips from the top, 20 places of
// the 12 pt face's line height and 30 twips each.
double addressColumnEndMm()
{
    QFont face(drawingFamily(defaultPrintFace()));
    face.setPixelSize(240);
    return (1400 + 20 * (QFontMetricsF(face).lineSpacing() + 30)) / (1440 / 25.4);
}

// Members whose texts run out of their place, each in the print type where it shows,
// against the PDF of the same run; a member whose texts fit is not listed.
TEST(FitCheck, ListsWhatRunsOutByAsMuchAsThePrintedPdfShows)
{
    TestDatabase t;
    t.addGroup(u"会員"_s);
    const qint64 fits = t.addRecord({{"姓", u"山田"_s}, {"名", u"一"_s}, {"ふりがな", u"か"_s}, {"郵便番号", u"1000001"_s},
                                     {"住所１", u"東京都千代田区千代田1-1"_s}});
    // A first address line of 84 characters without a digit: its third column of 44, even condensed
    // and set at 70 %, runs past the length of a column.
    const QString tail = u"塀"_s.repeated(48);
    const qint64 longAddress = t.addRecord({{"姓", u"長"_s}, {"名", u"住所"_s}, {"ふりがな", u"い"_s}, {"郵便番号", u"1000001"_s},
                                            {"住所１", u"東京都千代田区千代田東京都千代田区千代田東京都千代田区千代田東京都千代田"_s + tail}});
    const qint64 longName = t.addRecord({{"姓", u"寿限無寿限無五劫の擦り切れ海砂利水魚の水行末雲来末風来末"_s}, {"名", u"海砂利水魚"_s}, {"ふりがな", u"ああ"_s},
                                         {"郵便番号", u"1000001"_s}, {"住所１", u"東京都"_s}});
    const qint64 mail = t.addMail(u"a.very.very.long.mail.address.for.the.circle.list@example.co.jp"_s);
    const qint64 longMail = t.addRecord({{"姓", u"鈴木"_s}, {"名", u"二"_s}, {"ふりがな", u"え"_s}, {"メール", QString::number(mail)}});
    for (qint64 id : {fits, longAddress, longName, longMail})
        t.addMember(u"会員"_s, id);
    t.close();
    QTemporaryDir dir;

    // Texts past the edge of the paper do not show in the PDF: the cases stay on it.
    const struct {
        QString type;
        OffsetMm offset;
        double scale;  // % about the paper's corner, the offset added after
        qint64 id;
        QString what, characters;
        const char* edge;
        double limitMm;  // the edge of the text's place
    } cases[] = {
        {u"postcard"_s, {0, 0}, 100, longAddress, u"住所"_s, u"塀"_s, "y", addressColumnEndMm()},
        {u"postcard"_s, {0, -3}, 102, longAddress, u"住所"_s, u"塀"_s, "y", addressColumnEndMm() * 1.02 - 3},
        // The first label, 60 mm wide from 5 mm (the label geometry counts 57.143 twips to its mm).
        {u"label"_s, {0, 0}, 100, longName, u"名前"_s, u"水魚"_s, "x", (5 + 60) * 57.143 / 56.6929},
        {u"list"_s, {0, 0}, 100, longMail, u"ｅメール"_s, u"example"_s, "x", 6850 / 56.6929},  // the next column's start
    };
    for (const auto& c : cases) {
        {
            Database db(t.path(), TestDatabase::key);
            saveProfile(db, {standardProfile, c.offset, c.scale, ProfilePaper::All, std::nullopt});
            replaceParameter(db, u"敬称"_s, u" "_s);  // the name's own end is measured
        }
        const CommandRun fit = runRostera(t.path(), TestDatabase::key, {u"check"_s, u"--fit"_s, u"--group"_s, u"会員"_s, u"--type"_s, c.type});
        EXPECT_EQ(fit.status, 1) << c.type.toStdString() << fit.errors.toStdString();
        EXPECT_FALSE(fit.output.startsWith(u"%1\t"_s.arg(fits)) || fit.output.contains(u"\n%1\t"_s.arg(fits))) << "山田 fits";
        const double over = reported(fit.output, c.id, c.what);
        ASSERT_GT(over, 0) << c.type.toStdString() << ":\n" << fit.output.toStdString();

        const QString pdf = dir.filePath(c.type + u".pdf"_s);
        const CommandRun print = runRostera(t.path(), TestDatabase::key, {u"print"_s, u"--group"_s, u"会員"_s, u"--type"_s, c.type, u"--pdf"_s, pdf});
        ASSERT_EQ(print.status, 0) << print.errors.toStdString();
        EXPECT_NEAR(farthestEdge(pdf, c.characters, c.edge) - c.limitMm, over, 0.3) << c.type.toStdString();
    }
    const CommandRun none = runRostera(t.path(), TestDatabase::key, {u"check"_s, u"--fit"_s, u"--type"_s, u"newyear"_s, u"--group"_s, u"無い"_s});
    EXPECT_EQ(none.status, 2);
}

} // namespace
