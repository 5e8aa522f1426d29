#include "output/PrintFace.h"
#include "output/PrintOutput.h"

#include <QImage>
#include <QPageSize>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString run(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.start(program, arguments);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
}

// The box poppler reads for a word (points from the page's top-left corner).
QRectF wordBox(const QString& bbox, const QString& word)
{
    const QRegularExpression pattern(u"<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">"_s +
                                     QRegularExpression::escape(word) + u"</word>"_s);
    const auto m = pattern.match(bbox);
    if (!m.hasMatch())
        return {};
    return QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                  QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
}

// A column of characters, one below the other at the same step.
void printColumn(Target& t, const QString& text, double x, double top, double step)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        t.setCurrentX(x);
        t.setCurrentY(top + i * step);
        t.printText(text.mid(i, 1));
    }
}

// Two pages: text with a character the face lacks, rectangles filled and
// outlined, a column of the same step on each; placed 1 mm right at full size,
// and scaled by 1.25 about the corner before a shift right and up: positions,
// sizes and steps all times the scale, the shift added after.
TEST(PdfOutput, TextAndRectanglesWhereTheyAreDrawnInEmbeddedSearchableFaces)
{
    const PrintPlacement placements[] = {{{1, 0}, 1}, {{1, -2}, 1.25}};
    for (const PrintPlacement& placement : placements) {
        const double s = placement.scale;
        const std::string shown = "scale " + std::to_string(s);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(u"out.pdf"_s);
        {
            const auto output = PrintOutput::toPdfFile(pdf, dir.filePath(u"data.mdb"_s), QPageSize(QPageSize::A4), placement);
            Target& t = output->target();
            t.setFontName(u"IPAMincho"_s);
            t.setFontSize(12);
            t.setCurrentX(1440);
            t.setCurrentY(1440);
            t.printLine(u"山田Ŵ様"_s);
            t.rectangle(2880, 2880, 4320, 4320, qRgb(0, 0, 0), true);
            t.rectangle(5760, 2880, 7200, 4320, qRgb(0, 0, 0), false);
            printColumn(t, u"東京都"_s, 8640, 1440, 300);
            t.newPage();
            printColumn(t, u"大阪府"_s, 8640, 1440, 300);
            t.setFontSize(24);
            t.setCurrentX(1440);
            t.setCurrentY(2880);
            t.printText(u"鈴木"_s);
            output->finish();
        }
        const QString bbox = run(u"pdftotext"_s, {u"-bbox"_s, pdf, u"-"_s});
        EXPECT_EQ(bbox.count(u"<page "_s), 2);
        const double mm = 72 / 25.4;
        // A point of the layout (points from the corner) where it lands on the page.
        const auto placed = [&](double x, double y) { return QPointF(x * s + placement.offsetMm.x() * mm, y * s + placement.offsetMm.y() * mm); };
        const QRectF first = wordBox(bbox, u"山田Ŵ様"_s);
        EXPECT_NEAR(first.left(), placed(72, 72).x(), 0.05) << shown << bbox.toStdString();
        EXPECT_NEAR(first.top(), placed(72, 72).y(), 0.3 * s) << "the text's top at the cursor";
        EXPECT_NEAR(first.height(), 12 * s, 0.05);
        const QRectF second = wordBox(bbox, u"鈴木"_s);
        EXPECT_NEAR(second.left(), placed(72, 144).x(), 0.05) << shown;
        EXPECT_NEAR(second.top(), placed(72, 144).y(), 0.5 * s);
        EXPECT_NEAR(second.width(), 48 * s, 0.05) << "two characters of one em at 24 points";
        for (const QString& column : {u"東京都"_s, u"大阪府"_s}) {
            for (int i = 0; i < 3; ++i) {
                const QRectF box = wordBox(bbox, column.mid(i, 1));
                EXPECT_NEAR(box.left(), placed(432, 0).x(), 0.05) << shown << column.toStdString() << i;
                EXPECT_NEAR(box.top(), placed(0, 72 + 15 * i).y(), 0.3 * s) << shown << column.toStdString() << i;
            }
        }

        const QString fonts = run(u"pdffonts"_s, {pdf});
        static const QRegularExpression embeddedSubset(u"\\+IPAMincho +CID TrueType +Identity-H +yes +yes +yes"_s);
        EXPECT_TRUE(embeddedSubset.match(fonts).hasMatch()) << fonts.toStdString();
        EXPECT_TRUE(fonts.contains(u"DejaVu"_s)) << "the character IPAMincho lacks, in the face Qt falls back to";
        EXPECT_FALSE(run(u"pdfinfo"_s, {pdf}).contains(u"Error"_s));

        run(u"pdftoppm"_s, {u"-r"_s, u"72"_s, u"-gray"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, pdf, dir.filePath(u"page"_s)});
        const QImage page(dir.filePath(u"page-1.pgm"_s));
        ASSERT_FALSE(page.isNull());
        const auto ink = [&](double x, double y) {
            const QPointF p = placed(x, y);
            return qGray(page.pixel(qRound(p.x()), qRound(p.y()))) < 128;
        };
        EXPECT_TRUE(ink(180, 180)) << shown << " inside the filled rectangle";
        EXPECT_TRUE(ink(214, 214)) << shown << " near its far corner";
        EXPECT_FALSE(ink(324, 180)) << shown << " inside the outlined one";
        EXPECT_TRUE(ink(288, 180) || ink(287, 180) || ink(289, 180)) << shown << " its left side";
        EXPECT_TRUE(ink(360, 180) || ink(359, 180) || ink(361, 180)) << shown << " its right side";
        EXPECT_FALSE(ink(180, 250)) << shown << " below both";
    }
}

// A face of each kind, embedded as text in itself: TrueType as a CID TrueType
// font, CFF (CID-keyed or not) as a CID Type 0C one, its glyphs inked where
// the text is and read back as the characters drawn. URW's families are
// installed as Type 1 and as CFF faces; the name prints in the CFF one.
struct EmbeddedFace {
    QString family, text, fontName, type;
};

class PdfFaces : public testing::TestWithParam<EmbeddedFace> {};

TEST_P(PdfFaces, EmbeddedAsTextThatReadsBack)
{
    const EmbeddedFace& c = GetParam();
    if (printFace(c.family) != c.family)
        GTEST_SKIP() << c.family.toStdString() << " is not installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"out.pdf"_s);
    {
        const auto output = PrintOutput::toPdfFile(pdf, dir.filePath(u"data.mdb"_s), QPageSize(QPageSize::A4), {});
        Target& t = output->target();
        t.setFontName(c.family);
        t.setFontSize(24);
        t.setCurrentX(1440);
        t.setCurrentY(1440);
        t.printLine(c.text);
        output->finish();
    }
    const QString fonts = run(u"pdffonts"_s, {pdf});
    const QRegularExpression embedded(u"\\+"_s + c.fontName + u"\\S* +"_s + c.type + u" +Identity-H +yes +yes +yes"_s);
    EXPECT_TRUE(embedded.match(fonts).hasMatch()) << fonts.toStdString();
    EXPECT_EQ(fonts.count(u"Identity-H"_s), 1) << "no other face drew any of it: " << fonts.toStdString();
    const QRectF box = wordBox(run(u"pdftotext"_s, {u"-bbox"_s, pdf, u"-"_s}), c.text);
    EXPECT_NEAR(box.left(), 72, 0.05) << c.family.toStdString();

    const QString rendering = run(u"pdftoppm"_s, {u"-r"_s, u"72"_s, u"-gray"_s, pdf, dir.filePath(u"page"_s)});
    EXPECT_TRUE(rendering.isEmpty()) << "the font program loads without complaint: " << rendering.toStdString();
    const QImage page(dir.filePath(u"page-1.pgm"_s));
    int inked = 0;
    for (int y = qRound(box.top()); y < qRound(box.bottom()); ++y)
        for (int x = qRound(box.left()); x < qRound(box.right()); ++x)
            inked += qGray(page.pixel(x, y)) < 128;
    EXPECT_GT(inked, box.width() * box.height() / 20) << "the glyphs drawn, not empty boxes";
}

INSTANTIATE_TEST_SUITE_P(Faces, PdfFaces,
                         testing::Values(EmbeddedFace{u"IPAMincho"_s, u"山田太郎様"_s, u"IPAMincho"_s, u"CID TrueType"_s},
                                         EmbeddedFace{u"Noto Serif CJK JP"_s, u"山田太郎様"_s, u"NotoSerifCJK"_s, u"CID Type 0C"_s},
                                         EmbeddedFace{u"Latin Modern Roman"_s, u"Yamada"_s, u"LMRoman"_s, u"CID Type 0C"_s},
                                         EmbeddedFace{u"Nimbus Roman"_s, u"Yamada"_s, u"NimbusRoman"_s, u"CID Type 0C"_s},
                                         EmbeddedFace{u"URW Bookman"_s, u"Yamada"_s, u"URWBookman"_s, u"CID Type 0C"_s}));

} // namespace
