#include "print/AlignmentPage.h"

#include "layouts/Columns.h"
#include "layouts/PostcardFace.h"
#include "layouts/PrintValues.h"
#include "layouts/Target.h"
#include "output/PrintOutput.h"
#include "roster/PrintProfiles.h"

#include <QColor>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr double twipsPerMm = 1440 / 25.4;
constexpr double labelTwipsPerMm = 57.143;  // a mm as the label layout counts it
constexpr double margin = 3 * twipsPerMm;  // what a printer leaves unprinted at the paper's edges
constexpr double legendPoints = 8;

// The card's marks and a digit in each box, the sender's boxes of the card type.
void drawCard(Target& page, PrintType type)
{
    const QString digits = u"1234567"_s;
    drawCardMarks(page, type);
    drawPostalDigits(page, 14, 630, digits, PostalBoxes::Addressee);
    drawPostalDigits(page, 11, type == PrintType::NewYearCard ? 6930 : 7730, digits, PostalBoxes::Sender);
}

// Every label of the sheet outlined; returns the bottom of the lowest row (twips).
double drawLabelOutlines(Target& page, const PrintValues& values)
{
    const auto& s = values.labelset;
    const int across = std::clamp(s[0], 0, 11), down = std::max(0, s[1]);
    for (int r = 0; r < down; ++r) {
        for (int i = 0; i < across; ++i) {
            const double left = labelTwipsPerMm * (s[2] + i * (s[4] + s[6])), top = labelTwipsPerMm * (s[3] + r * (s[5] + s[7]));
            page.rectangle(left, top, left + labelTwipsPerMm * s[4], top + labelTwipsPerMm * s[5], qRgb(0, 0, 0), false);
        }
    }
    return labelTwipsPerMm * (s[3] + down * s[5] + std::max(0, down - 1) * s[7]);
}

// The height of a line at the current size: the cursor's step, nothing drawn.
double lineHeight(Target& page)
{
    page.setCurrentY(0);
    page.printLine(QString());
    return page.currentY();
}

// The legend's lines left-aligned at x, the last ending at the bottom, as
// small as needed to end by the right edge.
void drawLegend(Target& page, const QStringList& lines, double x, double bottom, double right)
{
    page.setFontSize(legendPoints);
    double widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, page.inkWidth(line));
    if (x + widest > right)
        page.setFontSize(legendPoints * (right - x) / widest);
    page.setCurrentY(bottom - double(lines.size()) * lineHeight(page));
    for (const QString& line : lines) {
        page.setCurrentX(x);
        page.printLine(line);
    }
}

} // namespace

QStringList profileLegend(const PrintProfile& p)
{
    QString paper = paperName(p.paper);
    if (p.paper == ProfilePaper::NewYearCard)
        paper += p.year ? u" %1 年"_s.arg(*p.year) : u"（毎年）"_s;
    return {u"印刷プロファイル %1"_s.arg(p.name),
            u"右 %1 mm\u3000下 %2 mm\u3000倍率 %3 %"_s.arg(p.offset.right).arg(p.offset.down).arg(p.scale),
            u"用紙 %1"_s.arg(paper)};
}

QPageSize alignmentPaper(const PrintProfile& profile)
{
    return paperFor(profile.paper == ProfilePaper::Labels ? PrintType::Labels : PrintType::OfficialPostcard);
}

void drawAlignmentPage(Target& page, const PrintProfile& profile, const PrintValues& values)
{
    const QStringList legend = profileLegend(profile);
    const QSizeF paper = alignmentPaper(profile).size(QPageSize::Millimeter) * twipsPerMm;
    const double right = paper.width() - margin, bottom = paper.height() - margin;
    if (profile.paper != ProfilePaper::Labels) {
        drawCard(page, profile.paper == ProfilePaper::NewYearCard ? PrintType::NewYearCard : PrintType::OfficialPostcard);
        drawLegend(page, legend, 2000, bottom, right);  // right of the sender's boxes
        return;
    }
    const double labelsEnd = drawLabelOutlines(page, values);
    page.setFontSize(legendPoints);
    const double height = double(legend.size()) * lineHeight(page);
    const double labelsTop = labelTwipsPerMm * values.labelset[3];
    // Under the labels where they leave room, else over them where they leave it there.
    const bool over = labelsEnd + height > bottom && labelsTop - height >= margin;
    drawLegend(page, legend, paper.width() / 2, over ? labelsTop : bottom, right);
}
