#pragma once

#include "csv/CsvImport.h"

#include <QByteArray>

// vCard files as phones and address books export them (2.1, 3.0, 4.0; many
// cards in a file; folded lines; 2.1's CHARSET= and QUOTED-PRINTABLE; the file
// in UTF-8 or code page 932), read into the import's lines: a first line naming
// the columns by their vCard fields, then a line per card, and the mapping of
// those columns to the roster's fields.
struct VCardContent {
    std::vector<QStringList> lines;
    ImportMapping mapping{};
    QString error;  // why the file is refused (a broken card, with its line); empty when read whole
};

VCardContent readVCards(const QByteArray& bytes);

// Whether the bytes look like a vCard file (its first line BEGIN:VCARD).
bool isVCard(const QByteArray& bytes);
