#include "layouts/PostcardLayout.h"

#include "layouts/Addressee.h"
#include "layouts/CardNames.h"
#include "layouts/CharConvert.h"
#include "layouts/Characters.h"
#include "layouts/Columns.h"
#include "layouts/FittedLine.h"
#include "layouts/Millimetres.h"
#include "layouts/PrintContext.h"
#include "layouts/PrintValues.h"
#include "layouts/Target.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

ConvertMode modeOf(const PanelChoice& panel)
{
    if (panel.type == PrintType::Labels)
        return ConvertMode::FullWidth;
    if (panel.type == PrintType::List)
        return ConvertMode::TableOnly;
    return panel.postcardOption == PostcardOption::Vertical        ? ConvertMode::Vertical
        : panel.postcardOption == PostcardOption::LabelWithMark ? ConvertMode::FullWidth
                                                                : ConvertMode::TableOnly;
}

constexpr double cardWidth = 100 * twipsPerMm, cardHeight = 148 * twipsPerMm;

// The card's printable area.
QRectF printable()
{
    return QRectF(QPointF(printerMargin, printerMargin), QPointF(cardWidth - printerMargin, cardHeight - printerMargin));
}

qint64 idOf(const PrintMember* m)
{
    return m ? m->row.id() : 0;
}

// A text of the addressee's block and how it is set; its x follows the text before.
struct AddressText {
    ColumnStyle style;
    QString text;
};

// The addressee's columns from x 5000 leftwards: the address lines, then the
// company and department smaller, then the care-of line.
std::array<AddressText, 4> addressTexts(const PrintMember* m, ConvertMode mode, NumeralStyle numerals)
{
    const auto field = [&](AddresseeField f) { return convertForPrint(addresseeField(m, f), mode); };
    return {{{{12, 5000, 1400, 30, 20, 300, numerals}, field(AddresseeField::Address1)},
             {{12, 0, 1400, 30, 20, 300, numerals}, field(AddresseeField::Address2)},
             {{10, 0, 1940, 20, 25, 250, numerals}, field(AddresseeField::Company)},
             {{12, 0, 1940, 30, 20, 300, numerals}, field(AddresseeField::CareOf)}}};
}

// Where the leftmost of those columns starts (without any, where the first would end).
int addressLeft(std::array<AddressText, 4> texts)
{
    int x = texts[0].style.x, left = x + texts[0].style.points * 20;
    for (size_t i = 0; i < texts.size(); ++i) {
        texts[i].style.x = x;
        const int end = i == 0 ? addressColumnsEnd(texts[i].style, texts[i].text) : columnsEnd(texts[i].style, texts[i].text);
        if (end != x)
            left = end + texts[i].style.step;
        x = end;
    }
    return left;
}

void drawAddress(Target& t, std::array<AddressText, 4> texts)
{
    int x = texts[0].style.x;
    for (size_t i = 0; i < texts.size(); ++i) {
        texts[i].style.x = x;
        x = i == 0 ? drawAddressColumns(t, texts[i].style, texts[i].text) : drawColumns(t, texts[i].style, texts[i].text);
    }
}

void drawVertical(Target& t, const PrintContext& c, const PrintMember* m)
{
    const ConvertMode mode = modeOf(c.panel);
    const PrintSettings& v = c.values.settings;
    const NumeralStyle numerals = v.numerals;
    drawCardDigits(t, c.panel.type, PostalBoxes::Addressee, addresseeField(m, AddresseeField::PostalCode));
    const std::array<AddressText, 4> address = addressTexts(m, mode, numerals);
    const CardNames names(m, v.honorific, mode, printable(), addressLeft(address));
    // The address columns stay right of the name column and on the card.
    t.beginPart(idOf(m), u"住所"_s, printable());
    t.keepWithin(roomBetween(names.right(), cardWidth));
    drawAddress(t, address);
    names.draw(t, idOf(m));
    t.beginPart(idOf(m), u"差出人"_s, printable());
    drawCardDigits(t, c.panel.type, PostalBoxes::Sender, v.senderzip);
    int x = drawColumns(t, {9, 1300, 3200, 10, 18, 200, numerals}, convertForPrint(v.senderaddr1, mode));
    x = drawColumns(t, {9, x, 3200, 10, 18, 200, numerals}, convertForPrint(v.senderaddr2, mode));
    drawColumns(t, {16, x - 300, 3500, 60, 18, 200, numerals}, v.sendername);
}

void drawHorizontal(Target& t, const PrintContext& c, const PrintMember* m)
{
    const ConvertMode mode = modeOf(c.panel);
    t.setFontSize(10);
    const auto line = [&](int x, double y, const QString& text) {
        t.setCurrentX(x);
        t.setCurrentY(y);
        printFitted(t, text, printable().right(), LineEnd::NextLine);
    };
    const QString zip = addresseeField(m, AddresseeField::PostalCode);
    t.beginPart(idOf(m), u"住所"_s, printable());
    line(1500, 2750, c.panel.postcardOption == PostcardOption::LabelWithMark ? u"〒"_s + zip : zip);
    // The company and department on lines of their own after the address.
    for (const AddresseeField address : {AddresseeField::Address1, AddresseeField::Address2, AddresseeField::Company}) {
        for (const QString& piece : columnSplit(convertForPrint(addresseeField(m, address), mode), 16)) {
            if (!piece.isEmpty())
                line(1500, t.currentY() + 50, piece);
        }
    }
    // The care-of line before the name lines.
    t.beginPart(idOf(m), u"名前"_s, printable());
    double dy = 200;
    if (const QString careOf = addresseeField(m, AddresseeField::CareOf); !careOf.isEmpty()) {
        line(1750, t.currentY() + dy, careOf);
        dy = 50;
    }
    const HorizontalNames names = horizontalNames(m, c.values.settings.honorific);
    line(1750, t.currentY() + dy, names.addressee);
    if (!names.partner.isEmpty())
        line(1750, t.currentY() + 50, names.partner);
    for (const QString& joint : names.joint)
        line(1750, t.currentY() + 50, joint);
}

} // namespace

void drawPostcard(Target& target, const PrintContext& context, int row)
{
    if (!context.panel.fontName.isEmpty())
        target.setFontName(context.panel.fontName);
    const PrintMember* member = context.job.member(row);
    if (member && member->onPartnersCard)
        return;
    if (context.panel.postcardOption == PostcardOption::Vertical)
        drawVertical(target, context, member);
    else
        drawHorizontal(target, context, member);
}
