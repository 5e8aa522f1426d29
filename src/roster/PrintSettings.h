#pragma once

#include "roster/PrintProfiles.h"

#include <QString>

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

// 印刷設定 as data: the settings kept as parameter codes, and the print profile
// shown beside them, stored together.
struct PrintSettings {
    QString honorific, senderzip, senderaddr1, senderaddr2, sendername;
    QString sortkey;  // the list's sort key; " " means none
    NumeralStyle numerals = NumeralStyle::Positional;
    PrintProfile profile{standardProfile, {}, 100, ProfilePaper::All, std::nullopt};

    bool operator==(const PrintSettings&) const = default;
};

// The settings as stored: a code without a row reads as its initial value (" ",
// the honorific 様, the numeral style 位取り); with the profile named, or 標準
// when there is none of that name. Writes nothing.
PrintSettings loadPrintSettings(Database& db, const QString& profile = standardProfile);

// Stores the initial value of every code without a row but the numeral style,
// as the print screen does when it opens, in one transaction.
void storeMissingPrintSettings(Database& db);

// 設定: every code (an empty text as " ") and the profile, in one transaction.
// Throws DbError naming the problem of a profile that cannot be stored; then
// nothing is stored.
void savePrintSettings(Database& db, const PrintSettings& settings);
