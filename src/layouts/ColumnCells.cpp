#include "layouts/ColumnCells.h"

#include "layouts/CharConvert.h"
#include "layouts/Characters.h"
#include "layouts/Columns.h"

using namespace Qt::StringLiterals;

namespace {

const QString kanjiNumerals = u"〇一二三四五六七八九"_s;

bool isLatinLetter(const QString& character)
{
    if (character.size() != 1)
        return false;
    const char16_t c = character.front().unicode();
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'Ａ' && c <= u'Ｚ') || (c >= u'ａ' && c <= u'ｚ');
}

QString kanji(int digit)
{
    return QString(kanjiNumerals.at(digit));
}

// 1 to 99 with 十: 十, 十一, 二十, 二十三.
QString withTens(int value)
{
    const int tens = value / 10, ones = value % 10;
    if (tens == 0)
        return kanji(ones);
    return (tens > 1 ? kanji(tens) : QString()) + u'十' + (ones > 0 ? kanji(ones) : QString());
}

QString halfWidth(const QString& digit)
{
    return QString::number(digitValue(digit.front()));
}

// A run of digits as the style sets it.
void addNumber(std::vector<ColumnCell>& cells, const QStringList& digits, NumeralStyle style)
{
    QString figures;
    for (const QString& d : digits)
        figures += halfWidth(d);
    if (style == NumeralStyle::Tens && figures.size() <= 2 && figures.front() != u'0') {
        for (const QChar c : withTens(figures.toInt()))
            cells.push_back({QString(c)});
    } else if (style == NumeralStyle::Figures && figures.size() <= 2) {
        cells.push_back({figures, true});
    } else {
        for (const QChar c : figures)
            cells.push_back(style == NumeralStyle::Figures ? ColumnCell{QString(c), true} : ColumnCell{kanji(c.digitValue())});
    }
}

} // namespace

std::vector<ColumnCell> columnCells(const QString& text, NumeralStyle style)
{
    const QStringList characters = printedCharacters(text);
    std::vector<ColumnCell> cells;
    for (qsizetype i = 0; i < characters.size();) {
        if (!isDigit(characters[i])) {
            cells.push_back({characters[i++]});
            continue;
        }
        qsizetype end = i;
        while (end < characters.size() && isDigit(characters[end]))
            ++end;
        const bool code = (i > 0 && isLatinLetter(characters[i - 1])) ||
                          (end < characters.size() && isLatinLetter(characters[end]));
        if (code) {
            for (qsizetype k = i; k < end; ++k)
                cells.push_back({characters[k], characters[k].front().unicode() < 0x80});
        } else {
            addNumber(cells, characters.mid(i, end - i), style);
        }
        i = end;
    }
    return cells;
}
