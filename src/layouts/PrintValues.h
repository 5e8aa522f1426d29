#pragma once

#include <QString>
#include <array>

class Database;

// How digits are set in vertical columns (parameter 数字表記). Text already
// in kanji is never changed by any of them.
enum class NumeralStyle {
    Positional,  // 位取り: every digit its kanji numeral, 105 as 一〇五 (the default)
    Tens,        // 十: numbers below 100 with 十, 23 as 二十三; longer ones positional
    Figures,     // 算用数字: digits kept, half-width and upright, two in one place (縦中横)
};
// The stored names, in the enum's order: 位取り, 十, 算用数字.
QString numeralStyleName(NumeralStyle style);
// The style a stored name stands for; Positional for anything else.
NumeralStyle numeralStyleNamed(const QString& name);
NumeralStyle storedNumeralStyle(Database& db);
void setNumeralStyle(Database& db, NumeralStyle style);

// The print values, kept by the App for the whole run.
struct PrintValues {
    QString honorific, senderzip, senderaddr1, senderaddr2, sendername;
    NumeralStyle numerals = NumeralStyle::Positional;
    QString sortkey;                 // the list's sort key; " " means none
    std::array<int, 8> labelset{};   // label sheet geometry a to h: across, down, left, top, width, height, gaps (mm)
    int labelStart = 1;              // the first label slot (1-based) used on the first sheet of a run
    bool fontstarted = false;        // TypeRoll started since the print screen opened
};

// paramset: the six print parameters into the print values; a missing one is
// created as " ", a missing honorific as 様 (one cleared on purpose is " ").
// The numeral style too (位取り when none is stored).
void paramset(Database& db, PrintValues& values);
// The same without writing anything (a missing one read as paramset would
// create it), for a reader beside the window.
void readPrintSettings(Database& db, PrintValues& values);

// The label geometry 3, 6, 5, 7, 60, 30, 5, 15 when no width or height is set yet.
void setLabelDefaultsIfUnset(PrintValues& values);

// A label value as labelset holds it: the number rounded, a half to the even neighbour.
int labelValue(double entered);

// The label template used last (parameter TEMP), its values in labelset; false
// when there is none or it has no rows.
bool loadLastLabelTemplate(Database& db, PrintValues& values);
