#include "layouts/PostcardLayout.h"

#include "layouts/Addressee.h"
#include "layouts/CardNames.h"
#include "layouts/CharConvert.h"
#include "layouts/Characters.h"
#include "layouts/Columns.h"
#include "layouts/FittedLine.h"
#include "layouts/PrintContext.h"
#include "layouts/PrintValues.h"
#include "layouts/Target.h"

using namespace Qt::StringLiterals;

namespace {

ConvertMode modeOf(const PanelChoice& panel)
{
    if (panel.type == PrintType::Labels)
        return ConvertMode::FullWidth;
    if (panel.type == PrintType::List)
        return ConvertMode::TableOnly;
    return panel.postcardOption == 0 ? ConvertMode::Vertical
        : panel.postcardOption == 1  ? ConvertMode::FullWidth
                                     : ConvertMode::TableOnly;
}

constexpr double cardWidth = 100 * 1440 / 25.4, cardHeight = 148 * 1440 / 25.4;
constexpr double cardMargin = 3 * 1440 / 25.4;  // what a printer leaves unprinted at the card's edges

// The card's printable area.
QRectF printable()
{
    return QRectF(QPointF(cardMargin, cardMargin), QPointF(cardWidth - cardMargin, cardHeight - cardMargin));
}

qint64 idOf(const PrintMember* m)
{
    return m ? m->row.id() : 0;
}

void drawVertical(Target& t, const PrintContext& c, const PrintMember* m)
{
    const ConvertMode mode = modeOf(c.panel);
    const PrintValues& v = c.values;
    const NumeralStyle numerals = v.numerals;
    const auto field = [&](AddresseeField f) { return convertForPrint(addresseeField(m, f), mode); };
    drawPostalDigits(t, 14, 630, addresseeField(m, AddresseeField::PostalCode), PostalBoxes::Addressee);
    const CardNames names(m, v.honorific, mode, printable());
    // The address columns stay right of the name column and on the card.
    QRectF addressPlace = printable();
    addressPlace.setLeft(names.right());
    t.beginPart(idOf(m), u"住所"_s, addressPlace);
    int x = drawAddressColumns(t, {12, 5000, 1400, 30, 20, 300, numerals}, field(AddresseeField::Address1));
    x = drawColumns(t, {12, x, 1400, 30, 20, 300, numerals}, field(AddresseeField::Address2));
    // Company and department smaller after the address, then the care-of line.
    x = drawColumns(t, {10, x, 1940, 20, 25, 250, numerals}, field(AddresseeField::Company));
    drawColumns(t, {12, x, 1940, 30, 20, 300, numerals}, field(AddresseeField::CareOf));
    names.draw(t, idOf(m));
    t.beginPart(idOf(m), u"差出人"_s, printable());
    drawPostalDigits(t, 11, c.panel.type == PrintType::NewYearCard ? 6930 : 7730, v.senderzip, PostalBoxes::Sender);
    x = drawColumns(t, {9, 1300, 3200, 10, 18, 200, numerals}, convertForPrint(v.senderaddr1, mode));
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
    line(1500, 2750, c.panel.postcardOption == 1 ? u"〒"_s + zip : zip);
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
    const HorizontalNames names = horizontalNames(m, c.values.honorific);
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
    if (context.panel.postcardOption == 0)
        drawVertical(target, context, member);
    else
        drawHorizontal(target, context, member);
}
