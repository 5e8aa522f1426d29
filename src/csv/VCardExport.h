#pragma once

#include <QString>
#include <QStringList>

class Database;
struct RosterRow;

// A record as a vCard 4.0 card (UTF-8, CR LF, lines folded at 75 bytes): N with
// its reading as SORT-AS and the phonetic names, ADR (postal code, 住所１ as the
// street, 住所２ as the extended address), TEL (home, cell, fax), EMAIL (the mail
// address, then the mobile one), NOTE (備考２).
QByteArray vCardOf(const RosterRow& row);

// Writes the group's records (全て: every record), ordered by reading, as a
// vCard file, owner-only, whole or not at all, never onto the roster's own
// files; throws OutputError with the cause.
void exportVCards(Database& db, const QString& path, const QString& group);
