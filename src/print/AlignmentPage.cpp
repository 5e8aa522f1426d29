#include "print/AlignmentPage.h"

#include "layouts/Columns.h"
#include "layouts/LabelLayout.h"
#include "layouts/Millimetres.h"
#include "layouts/PostcardFace.h"
#include "layouts/PrintValues.h"
#include "layouts/Target.h"
#include "output/PrintOutput.h"
#include "roster/PrintProfiles.h"

#include <QColor>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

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
    double bottom = labelPlace(values, 0, 0).top();
    for (int r = 0; r < values.labelset[1]; ++r) {
        for (int i = 0; i < labelColumns(values); ++i) {
            const QRectF label = labelPlace(values, r, i);
            page.rectangle(label.left(), label.top(), label.right(), label.bottom(), qRgb(0, 0, 0), false);
            bottom = label.bottom();
        }
    }
    return bottom;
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
    page.setCurrentY(bottom - double(lines.size()) * page.lineHeight());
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
    const double right = paper.width() - printerMargin, bottom = paper.height() - printerMargin;
    if (profile.paper != ProfilePaper::Labels) {
        drawCard(page, profile.paper == ProfilePaper::NewYearCard ? PrintType::NewYearCard : PrintType::OfficialPostcard);
        drawLegend(page, legend, 2000, bottom, right);  // right of the sender's boxes
        return;
    }
    const double labelsEnd = drawLabelOutlines(page, values);
    page.setFontSize(legendPoints);
    const double height = double(legend.size()) * page.lineHeight();
    const double labelsTop = labelPlace(values, 0, 0).top();
    // Under the labels where they leave room, else over them where they leave it there.
    const bool over = labelsEnd + height > bottom && labelsTop - height >= printerMargin;
    drawLegend(page, legend, paper.width() / 2, over ? labelsTop : bottom, right);
}
