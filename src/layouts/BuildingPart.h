#pragma once

#include <QStringList>

// Where the building's part of an address begins (an index into its printed
// characters): the first character after the block number that is not part of
// it nor a space. The block number is a number (digits or kanji numerals)
// followed by 丁目, 番地, 番, 号, の or a dash and, by turns, more of them
// (一丁目九番一号, 1｜9｜1, 604番地の1); a numeral that no marker follows is part
// of a name (八王子, 三田, 七条), as is one whose 番 or 丁 a town's 町 follows
// (一番町). -1 when the address has no block number or nothing after it.
qsizetype buildingStart(const QStringList& characters);
