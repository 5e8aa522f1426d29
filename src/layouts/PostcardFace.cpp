#include "layouts/PostcardFace.h"

#include "layouts/Columns.h"
#include "layouts/Target.h"

#include <QColor>

namespace {

const QRgb black = qRgb(0, 0, 0);
const QRgb red = qRgb(200, 0, 0);

constexpr int addresseeBoxes[7][2] = {{2320, 2670}, {2720, 3070}, {3120, 3470}, {3550, 3900},
                                      {3930, 4280}, {4310, 4660}, {4700, 5050}};
constexpr int senderBoxes[7][2] = {{130, 360}, {360, 590}, {590, 820}, {860, 1090},
                                   {1090, 1320}, {1320, 1550}, {1550, 1780}};

// The top of the sender's boxes: 800 twips higher on a New Year card.
int senderBoxesTop(PrintType type)
{
    return type == PrintType::NewYearCard ? 6860 : 7660;
}

} // namespace

void drawCardMarks(Target& target, PrintType type)
{
    const auto outline = [&](double x1, double y1, double x2, double y2, QRgb colour) {
        target.rectangle(x1, y1, x2, y2, colour, false);
    };
    outline(220, 250, 1345, 1525, black);
    for (const auto& box : addresseeBoxes)
        outline(box[0], 525, box[1], 1000, red);
    const int top = senderBoxesTop(type);
    for (const auto& box : senderBoxes)
        outline(box[0], top, box[1], top + 370, red);
}

void drawCardDigits(Target& target, PrintType type, PostalBoxes boxes, const QString& code)
{
    if (boxes == PostalBoxes::Addressee)
        drawPostalDigits(target, 14, 630, code, boxes);
    else
        drawPostalDigits(target, 11, senderBoxesTop(type) + 70, code, boxes);
}
