#include "layouts/Columns.h"

#include "layouts/BuildingPart.h"
#include "layouts/CharConvert.h"
#include "layouts/Characters.h"
#include "layouts/ColumnCells.h"
#include "layouts/Target.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int digitX[14] = {2430, 2830, 3230, 3660, 4040, 4420, 4800, 200, 430, 660, 930, 1160, 1390, 1620};
constexpr double tightestAdvance = 0.85;  // of the em, when a column is condensed
constexpr double smallestSize = 0.7;      // of the style's size, when a column is set smaller

// The 0-based position of the first digit among the first limit characters, or -1.
qsizetype firstDigit(const QStringList& characters, int limit)
{
    for (qsizetype i = 0; i < std::min<qsizetype>(limit, characters.size()); ++i) {
        if (isDigit(characters[i]))
            return i;
    }
    return -1;
}

QString joined(const QStringList& characters, qsizetype from, qsizetype count = -1)
{
    return characters.mid(from, count).join(QString());
}

bool isNumberLed(const QString& piece)
{
    return !piece.isEmpty() && digitValue(piece.front()) >= 0;
}

// The column split without the alignment of number-led pieces.
std::array<QString, 3> splitPieces(const QString& text, int limit)
{
    const QStringList characters = printedCharacters(text);
    std::array<QString, 3> p;
    if (characters.size() <= limit) {
        p[0] = text;
    } else if (const qsizetype k = firstDigit(characters, limit); k >= 0) {
        p[0] = joined(characters, 0, k);
        p[1] = joined(characters, k, limit);
        p[2] = joined(characters, k + limit);
    } else {
        p[0] = joined(characters, 0, limit);
        const QStringList rest = characters.mid(limit);
        const qsizetype m = rest.size() <= limit ? rest.size() : firstDigit(rest, limit);
        const qsizetype cut = m >= 0 ? m : limit;
        p[1] = joined(rest, 0, cut);
        p[2] = joined(rest, cut);
    }
    return p;
}

const ColumnCell blankPlace{u"\u3000"_s};

// A piece's places; a number-led piece shorter than the limit gets blank
// places in front, so it ends at the far end of its column.
std::vector<ColumnCell> alignedCells(const QString& piece, const ColumnStyle& style)
{
    std::vector<ColumnCell> cells = columnCells(piece, style.numerals);
    if (isNumberLed(piece) && qsizetype(cells.size()) < style.limit)
        cells.insert(cells.begin(), style.limit - cells.size(), blankPlace);
    return cells;
}

// The size and advance of a column of that many places: the style's when they
// fit its length; else condensed, the advance down to 85 % of the em and the
// glyphs shortened with it below one em; else smaller, down to 70 % of the size.
// The target is at the style's size.
struct ColumnSetting {
    double points, advance, glyphHeight;
    double length;  // of a full column
};
ColumnSetting settingFor(const Target& t, const ColumnStyle& style, qsizetype places)
{
    const double normal = t.lineHeight() + style.pitch;
    const double length = style.limit * normal, em = style.points * 20.0;
    if (places <= style.limit)
        return {double(style.points), normal, 1, length};
    if (const double advance = length / double(places); advance >= tightestAdvance * em)
        return {double(style.points), advance, std::min(1.0, advance / em), length};
    const double points = std::max(smallestSize * style.points, length / (double(places) * tightestAdvance * 20));
    return {points, tightestAdvance * points * 20, tightestAdvance, length};
}

// Upright figures centred in the column, narrowed to its width if need be.
void printUpright(Target& t, double x, const QString& text, double points, double glyphHeight)
{
    const double em = points * 20, width = t.inkWidth(text);
    const double narrowed = width > em ? em / width : 1;
    if (narrowed != 1)
        t.setTextScale(narrowed, glyphHeight);
    t.setCurrentX(x + (em - width * narrowed) / 2);
    t.printLine(text);
    if (narrowed != 1)
        t.setTextScale(1, glyphHeight);
}

// One column at x, from the style's top, set as settingFor finds.
void drawColumn(Target& t, const ColumnStyle& style, double x, const std::vector<ColumnCell>& cells)
{
    const ColumnSetting set = settingFor(t, style, qsizetype(cells.size()));
    const bool smaller = set.points != style.points, shorter = set.glyphHeight != 1;
    if (smaller)
        t.setFontSize(set.points);
    if (shorter)
        t.setTextScale(1, set.glyphHeight);
    const double left = x + (style.points - set.points) * 10;  // a smaller glyph in the column's middle
    double y = style.y;
    for (const ColumnCell& cell : cells) {
        t.setCurrentY(y);
        if (cell.upright) {
            printUpright(t, left, cell.text, set.points, set.glyphHeight);
        } else {
            t.setCurrentX(left);
            t.printLine(cell.text);
        }
        y += set.advance;
    }
    if (shorter)
        t.setTextScale(1, 1);
    if (smaller)
        t.setFontSize(style.points);
    if (const double past = double(cells.size()) * set.advance - set.length; past > 0)
        t.overrun(past);
}

} // namespace

bool isDigit(const QString& character)
{
    return character.size() == 1 && digitValue(character.front()) >= 0;
}

std::array<QString, 3> columnSplit(const QString& text, int limit)
{
    std::array<QString, 3> p = splitPieces(text, limit);
    for (QString& piece : p) {
        const qsizetype length = printedLength(piece);
        if (isNumberLed(piece) && length < limit)
            piece = QString(limit - length, u'\u3000') + piece;
    }
    return p;
}

int drawColumns(Target& target, const ColumnStyle& style, const QString& text)
{
    int x = style.x;
    if (text.isEmpty())
        return x;
    target.setFontSize(style.points);
    for (const QString& piece : splitPieces(text, style.limit)) {
        if (piece.isEmpty())
            continue;
        drawColumn(target, style, x, alignedCells(piece, style));
        x -= style.step;
    }
    return x;
}

int drawAddressColumns(Target& target, const ColumnStyle& style, const QString& text)
{
    const QStringList characters = printedCharacters(text);
    const auto at = characters.size() > style.limit ? buildingBreak(characters) : std::nullopt;
    if (!at)
        return drawColumns(target, style, text);
    target.setFontSize(style.points);
    drawColumn(target, style, style.x, columnCells(joined(characters, 0, at->addressEnd), style.numerals));
    std::vector<ColumnCell> indented = columnCells(joined(characters, at->building), style.numerals);
    indented.insert(indented.begin(), blankPlace);
    drawColumn(target, style, style.x - style.step, indented);
    return style.x - 2 * style.step;
}

int columnsEnd(const ColumnStyle& style, const QString& text)
{
    const std::array<QString, 3> pieces = splitPieces(text, style.limit);
    return style.x - style.step * int(std::count_if(pieces.begin(), pieces.end(), [](const QString& p) { return !p.isEmpty(); }));
}

int addressColumnsEnd(const ColumnStyle& style, const QString& text)
{
    const QStringList characters = printedCharacters(text);
    if (characters.size() > style.limit && buildingBreak(characters))
        return style.x - 2 * style.step;
    return columnsEnd(style, text);
}

QString withPostalDash(const QString& code)
{
    return code.size() == 7 ? code.left(3) + u'-' + code.right(4) : code;
}

void drawPostalDigits(Target& target, int points, int y, const QString& code, PostalBoxes boxes)
{
    const QString shown = withPostalDash(code);
    const int first = boxes == PostalBoxes::Addressee ? 0 : 7;
    target.setFontSize(points);
    for (int i = 1; i <= 7; ++i) {
        target.setCurrentY(y);
        target.setCurrentX(digitX[first + i - 1]);
        const qsizetype position = i <= 3 ? i : i + 1;
        const int value = position <= shown.size() ? digitValue(shown[position - 1]) : -1;
        if (value >= 0)
            target.printLine(QString::number(value));
    }
}
