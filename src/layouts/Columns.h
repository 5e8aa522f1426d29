#pragma once

#include "layouts/PostcardFace.h"
#include "roster/PrintSettings.h"

#include <QString>
#include <array>

class Target;

// A printed character that is one half-width or full-width decimal digit.
bool isDigit(const QString& character);

// The column split, counting printed characters: a text longer than the limit
// is broken before its first number (a house number starts a new column or
// line), into at most three pieces; a piece that starts with a digit and is
// shorter than the limit gets full-width spaces in front, so it ends at the
// far end of its column or line.
std::array<QString, 3> columnSplit(const QString& text, int limit);

// Where and how vertical columns are set: the first column's x and top y, the
// distance between characters and between columns (twips), the places a
// column holds, the size (points), and how its digits are set.
struct ColumnStyle {
    int points;
    int x, y;
    int pitch;
    int limit;
    int step;
    NumeralStyle numerals = NumeralStyle::Positional;
};

// The text in vertical columns from the style's x leftwards, broken by the
// column split, digits by the numeral style. A column of more places than the
// limit is condensed to fit the column's length (the advance down to 85 % of
// the em, the glyphs shortened with it), then set smaller (down to 70 %); what
// still does not fit runs on past the column's length, told to the target as
// an overrun. Returns the x of a
// further column: x less a step per column printed.
int drawColumns(Target& target, const ColumnStyle& style, const QString& text);

// An address line as drawColumns sets it; but one longer than a column whose
// block number a building's name follows is broken there instead: the address
// to the block number in one column, the building in the next, one place lower
// (a dash between the two is left out).
int drawAddressColumns(Target& target, const ColumnStyle& style, const QString& text);

// The x drawColumns and drawAddressColumns return for the text, without drawing.
int columnsEnd(const ColumnStyle& style, const QString& text);
int addressColumnsEnd(const ColumnStyle& style, const QString& text);

// The postal code as it reads: a seven-character code with the dash, 123-4567.
QString withPostalDash(const QString& code);

// A postal code digit by digit into its seven boxes, at height y (twips) and
// the size (points).
void drawPostalDigits(Target& target, int points, int y, const QString& code, PostalBoxes boxes);
