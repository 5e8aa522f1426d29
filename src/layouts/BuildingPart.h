#pragma once

#include <QStringList>

#include <optional>

// Where an address breaks before its building's name (indices into its printed
// characters): the address ends with the block number, the building begins at
// the first character after it that is neither a space nor a dash (a dash
// between them is left out at the break). The block number is a number (digits
// or kanji numerals, never the two run together) followed by 丁目, 番地, 番, 号,
// の or a dash and, by turns, more of them (一丁目九番一号, 1｜9｜1, 604番地の1);
// figures may begin it right after a town's kanji numeral (小木六7｜33). A
// numeral that no marker follows is part of a name (八王子, 三田, 七条), as is
// one whose 番 or 丁 a town's 町 follows (一番町). None when the address has no
// block number or nothing after it.
struct BuildingBreak {
    qsizetype addressEnd;
    qsizetype building;
};
std::optional<BuildingBreak> buildingBreak(const QStringList& characters);
