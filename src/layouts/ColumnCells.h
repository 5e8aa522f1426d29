#pragma once

#include "roster/PrintSettings.h"

#include <QString>
#include <vector>

// One place of a vertical column: a character as printed, or half-width
// figures set upright side by side (縦中横), centred in the column.
struct ColumnCell {
    QString text;
    bool upright = false;
};

// A column's text as the places it fills, its digits set by the numeral style:
// kanji numerals one by one (位取り), with 十 below a hundred (十), or figures
// kept, two at most in one place (算用数字). Digits joined to a Latin letter
// (a building code: Ｂ1, ＳＫ2ビル) stay as written, set upright, whatever the
// style; every other character, kanji numerals included, is left as it is.
std::vector<ColumnCell> columnCells(const QString& text, NumeralStyle style);
