#include "layouts/BuildingPart.h"

#include "layouts/CharConvert.h"

using namespace Qt::StringLiterals;

namespace {

bool isFigure(const QStringList& c, qsizetype i)
{
    return i < c.size() && c[i].size() == 1 && digitValue(c[i].front()) >= 0;
}

bool isKanjiNumeral(const QStringList& c, qsizetype i)
{
    static const QString kanji = u"〇一二三四五六七八九十百千"_s;
    return i < c.size() && c[i].size() == 1 && kanji.contains(c[i].front());
}

bool isNumeral(const QStringList& c, qsizetype i)
{
    return isFigure(c, i) || isKanjiNumeral(c, i);
}

// After a number at i: figures or kanji numerals, not the two run together (1六本木).
qsizetype numberEnd(const QStringList& c, qsizetype i)
{
    const auto same = isFigure(c, i) ? isFigure : isKanjiNumeral;
    while (same(c, i))
        ++i;
    return i;
}

// A number begins at i: a numeral not right after one of its kind; figures
// may follow a kanji numeral (a town's 小木六 before 7｜33), not the reverse.
bool numberStartsAt(const QStringList& c, qsizetype i)
{
    if (isFigure(c, i))
        return i == 0 || !isFigure(c, i - 1);
    return isKanjiNumeral(c, i) && (i == 0 || !isNumeral(c, i - 1));
}

const QString dashes = u"-－｜ー‐‑‒–—―−ｰ"_s;

// A space, or a dash that may part the block number from the building.
bool isBetween(const QString& character)
{
    return character == u" "_s || character == u"\u3000"_s || (character.size() == 1 && dashes.contains(character.front()));
}

// How many characters the marker at i takes (丁目 and 番地 two), or 0.
qsizetype markerAt(const QStringList& c, qsizetype i)
{
    static const QStringList twoCharacters{u"丁目"_s, u"番地"_s};
    static const QString single = u"番号の"_s + dashes;
    if (i + 1 < c.size() && twoCharacters.contains(c[i] + c[i + 1]))
        return 2;
    return i < c.size() && c[i].size() == 1 && single.contains(c[i].front()) ? 1 : 0;
}

// The end of a block number starting at i, or -1 when what starts there is none.
qsizetype blockNumberEnd(const QStringList& c, qsizetype i)
{
    static const QStringList closing{u"丁目"_s, u"番地"_s, u"番"_s, u"号"_s};
    qsizetype end = -1;  // after the last number or closing marker that belongs to it
    bool marked = false;
    for (;;) {
        i = numberEnd(c, i);
        if (marked)
            end = i;
        if (markerAt(c, i) == 0)
            return end;
        // The markers after the number: 番地の, 丁目, -.
        for (qsizetype length = markerAt(c, i); length > 0; length = markerAt(c, i)) {
            if (i + length < c.size() && (c[i + length] == u"町"_s || c[i + length] == u"丁"_s))
                return end;
            const QString marker = c.mid(i, length).join(QString());
            i += length;
            marked = true;
            if (closing.contains(marker))
                end = i;
        }
        if (!isNumeral(c, i))
            return end;
    }
}

} // namespace

std::optional<BuildingBreak> buildingBreak(const QStringList& characters)
{
    for (qsizetype i = 0; i < characters.size(); ++i) {
        if (!numberStartsAt(characters, i))
            continue;
        const qsizetype end = blockNumberEnd(characters, i);
        if (end < 0)
            continue;
        qsizetype building = end;
        while (building < characters.size() && isBetween(characters[building]))
            ++building;
        if (building == characters.size())
            return std::nullopt;
        return BuildingBreak{end, building};
    }
    return std::nullopt;
}
