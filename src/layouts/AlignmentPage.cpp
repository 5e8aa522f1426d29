#include "layouts/AlignmentPage.h"

#include "layouts/LabelLayout.h"
#include "layouts/Millimetres.h"
#include "layouts/PrintValues.h"
#include "layouts/Target.h"
#include "roster/PrintProfiles.h"

#include <QColor>
#include <QStringList>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr double legendPoints = 8;

// The profile told in three lines: 印刷プロファイル 標準 / 右 3.05 mm　下 2.43 mm　倍率 100 % / 用紙 すべて.
QStringList profileLegend(const PrintProfile& p)
{
    QString paper = paperName(p.paper);
    if (p.paper == ProfilePaper::NewYearCard)
        paper += p.year ? u" %1 年"_s.arg(*p.year) : u"（毎年）"_s;
    return {u"印刷プロファイル %1"_s.arg(p.name),
            u"右 %1 mm\u3000下 %2 mm\u3000倍率 %3 %"_s.arg(p.offset.right).arg(p.offset.down).arg(p.scale),
            u"用紙 %1"_s.arg(paper)};
}

// The card's marks and a digit in each box.
void drawCard(Target& page, PrintType type)
{
    const QString digits = u"1234567"_s;
    drawCardMarks(page, type);
    drawCardDigits(page, type, PostalBoxes::Addressee, digits);
    drawCardDigits(page, type, PostalBoxes::Sender, digits);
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

PrintType alignmentType(const PrintProfile& profile)
{
    switch (profile.paper) {
    case ProfilePaper::Labels: return PrintType::Labels;
    case ProfilePaper::NewYearCard: return PrintType::NewYearCard;
    case ProfilePaper::All:
    case ProfilePaper::Postcard: break;
    }
    return PrintType::OfficialPostcard;
}

void drawAlignmentPage(Target& page, const PrintProfile& profile, const PrintValues& values, const QSizeF& paperMm)
{
    const QStringList legend = profileLegend(profile);
    const QSizeF paper = paperMm * twipsPerMm;
    const double right = paper.width() - printerMargin, bottom = paper.height() - printerMargin;
    if (alignmentType(profile) != PrintType::Labels) {
        drawCard(page, alignmentType(profile));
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
