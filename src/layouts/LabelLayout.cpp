#include "layouts/LabelLayout.h"

#include "layouts/Addressee.h"
#include "layouts/CharConvert.h"
#include "layouts/Characters.h"
#include "layouts/Columns.h"
#include "layouts/FittedLine.h"
#include "layouts/Millimetres.h"
#include "layouts/PrintContext.h"
#include "layouts/PrintValues.h"
#include "layouts/Target.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int maxColumns = 11;

// A line dy below the last, condensed or set smaller to end before right.
void printAt(Target& t, double x, double dy, const QString& line, double right)
{
    t.setCurrentX(x);
    t.setCurrentY(t.currentY() + dy);
    printFitted(t, line, right, LineEnd::NextLine);
}

// Joint names under the name, as far as the label holds them: the lines that
// would pass its bottom are left out, and told to fit checks by the room they lack.
void printWithinLabel(Target& t, qint64 id, double x, double lineHeight, const std::vector<QString>& lines,
                      const QRectF& place)
{
    double y = t.currentY();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (y + 50 + lineHeight > place.bottom()) {
            t.leftOut(id, u"名前"_s, y + double(lines.size() - i) * (50 + lineHeight) - place.bottom());
            return;
        }
        printAt(t, x, 50, lines[i], place.right());
        y = t.currentY();
    }
}

// A label's texts at x (inside the label's left edge) and y; place is the label itself.
void drawLabel(Target& t, const PrintContext& c, const PrintMember* m, double x, double y, int width,
               const QRectF& place)
{
    t.beginPart(m->row.id(), u"住所"_s, place);
    t.setFontSize(10);
    t.setCurrentY(y);
    printAt(t, x, 0, (c.panel.postalMark == PostalMark::With ? u"〒"_s : QString()) + addresseeField(m, AddresseeField::PostalCode),
            place.right());
    // The company and department on lines of their own after the address.
    for (const AddresseeField line : {AddresseeField::Address1, AddresseeField::Address2, AddresseeField::Company}) {
        drawAddressLines(t, convertForPrint(addresseeField(m, line), ConvertMode::FullWidth), std::round(x),
                         50, width, place.right());
    }
    t.beginPart(m->row.id(), u"名前"_s, place);
    double dy = 200;
    if (const QString careOf = addresseeField(m, AddresseeField::CareOf); !careOf.isEmpty()) {
        printAt(t, (x + 250), dy, careOf, place.right());
        dy = 50;
    }
    t.setFontSize(12);
    const HorizontalNames names = horizontalNames(m, c.values.settings.honorific);
    const double nameTop = t.currentY() + dy;
    printAt(t, (x + 250), dy, names.addressee, place.right());
    const double lineHeight = t.currentY() - nameTop;
    if (!names.partner.isEmpty())
        printAt(t, (x + 250), 50, names.partner, place.right());
    printWithinLabel(t, m->row.id(), x + 250, lineHeight, names.joint, place);
}

} // namespace

int labelsPerSheet(const PrintValues& values)
{
    return std::max(1, values.labelset[0] * values.labelset[1]);
}

void drawAddressLines(Target& target, const QString& text, double x, double dy, int width, double right)
{
    if (text.isEmpty())
        return;
    QStringList rest = printedCharacters(text);
    const int l = std::max(1, width);
    while (rest.size() > l) {
        qsizetype p = 0;
        while (p < l && !isDigit(rest[p]))
            ++p;
        if (p == 0)
            p = l;  // a rest that starts with a digit is cut after l characters
        printAt(target, x, dy, rest.first(p).join(QString()), right);
        rest = rest.mid(p);
    }
    if (isDigit(rest.front()))
        rest.prepend(QString(std::max<qsizetype>(0, l - rest.size()), u'\u3000'));
    printAt(target, x, dy, rest.join(QString()), right);
}

int labelColumns(const PrintValues& values)
{
    return std::clamp(values.labelset[0], 0, maxColumns);
}

QRectF labelPlace(const PrintValues& values, int row, int column)
{
    const auto& s = values.labelset;
    const double rowy = labelTwipsPerMm * s[3] + row * labelTwipsPerMm * (s[5] + s[7]);
    return QRectF(labelTwipsPerMm * (s[2] + column * (s[4] + s[6])), rowy, labelTwipsPerMm * s[4], labelTwipsPerMm * s[5]);
}

int drawLabelSheet(Target& target, const PrintContext& c, int row)
{
    const auto& s = c.values.labelset;
    const int width = int(std::floor((s[4] - 6) / 3.5));
    if (!c.panel.fontName.isEmpty())
        target.setFontName(c.panel.fontName);
    int skip = row == 1 ? std::max(0, c.values.labelStart - 1) : 0;
    for (int r = 0; r < s[1]; ++r) {
        for (int i = 0; i < labelColumns(c.values); ++i) {
            if (skip > 0) {
                --skip;
                continue;
            }
            while (c.job.member(row) && c.job.member(row)->passedOver())
                ++row;
            if (!c.job.member(row))
                return row;
            const QRectF label = labelPlace(c.values, r, i);
            drawLabel(target, c, c.job.member(row), label.left() + labelTwipsPerMm * 0.5, label.top(), width, label);
            ++row;
        }
    }
    return row;
}
