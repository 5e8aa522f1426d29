#include "layouts/FittedLine.h"

#include "layouts/Target.h"

#include <algorithm>

namespace {

constexpr double narrowest = 0.8;  // horizontal scale of a condensed text
constexpr double smallest = 0.7;   // of the size, when condensing is not enough

void print(Target& t, const QString& text, LineEnd end)
{
    if (end == LineEnd::NextLine)
        t.printLine(text);
    else
        t.printText(text);
}

} // namespace

void printFitted(Target& t, const QString& text, double right, LineEnd end)
{
    const double x = t.currentX(), y = t.currentY(), room = right - x;
    const double width = t.inkWidth(text);
    if (width <= room || room <= 0) {
        print(t, text, end);
        return;
    }
    const double points = t.fontSize(), lineHeight = t.lineHeight();
    const double condensed = std::max(narrowest, room / width);
    const double size = points * std::clamp(room / (width * condensed), smallest, 1.0);
    if (size != points)
        t.setFontSize(size);
    t.setTextScale(condensed, 1);
    t.setCurrentY(y + (lineHeight - t.lineHeight()) / 2);
    t.printText(text);
    const double after = t.currentX();
    t.setTextScale(1, 1);
    if (size != points)
        t.setFontSize(points);
    t.setCurrentX(end == LineEnd::NextLine ? 0 : after);
    t.setCurrentY(end == LineEnd::NextLine ? y + lineHeight : y);
}
