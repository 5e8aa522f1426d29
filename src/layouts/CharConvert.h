#pragma once

#include <QString>

// How chtst treats a character its table does not hold, from the print type and option.
enum class ConvertMode {
    Vertical,   // postcards, 一般: hyphens and long-vowel marks become ｜; digits stay for the kanji numerals
    FullWidth,  // postcards with a label option, and labels: full-width hyphen, long-vowel mark and digits
    TableOnly,  // postcards ラベル（〒なし） and lists: the table alone
};

// chtst: one character (or none) converted: half-width katakana, ASCII letters and
// fourteen symbols to full-width by the table, then the mode's rules.
QString chtst(QStringView character, ConvertMode mode);

// The value of a half-width or full-width decimal digit, or -1.
int digitValue(QChar c);

// chkch: folds half-width voiced and semi-voiced pairs (ｶﾞ, ﾊﾟ ...) in the
// caller's text itself, then returns the text with every character through chtst.
QString chkch(QString& text, ConvertMode mode);
