#pragma once

#include "roster/EntryLoad.h"

#include <QString>
#include <QStringList>
#include <vector>

class Database;

// What the link dialogs of the entry window offer: existing メール rows for a
// mail box, existing records as a partner. Nothing here writes.

struct MailRow {
    qint64 id;
    QString name, address;
};

// The mail group names (コード rows of 区分 'メール'), in their order.
QStringList mailGroupNames(Database& db);

// The メール rows of a mail group (キー holds the name followed by "/"; the
// empty name: any group), without the rows listed in クローン, ordered by
// reading, name and address.
std::vector<MailRow> mailGroupRows(Database& db, const QString& group);

// Every メール row whose name, address or reading contains the text (taken
// literally), in the same order.
std::vector<MailRow> searchMailRows(Database& db, const QString& text);

// The records whose surname, given name or reading contains the text (taken
// literally), ordered by reading.
std::vector<Candidate> searchPartnerCandidates(Database& db, const QString& text);

// The record is the partner in a pair, or the primary of a pair whose partner exists.
bool belongsToPair(Database& db, qint64 recordId);
