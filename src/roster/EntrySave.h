#pragma once

#include "roster/EntryState.h"

class Database;

enum class SaveResult { Saved, NameRequired };

// The register button without the window: refuses an entry whose surname and
// given name are both empty, else inserts (no record ID) or updates the rows of
// the entry, its partner and its mail addresses, all in one transaction.
SaveResult saveEntry(Database& db, const EntryState& state);

// insertdb: stores the entry as new rows (a partner row when a partner name is
// typed) and the primary person's addressing.
void insertdb(Database& db, const EntryState& state);

// updatedb: stores the entry into its rows, creating the partner row when a
// partner name is typed for a record without a (still existing) partner, and
// replaces the primary person's addressing.
void updatedb(Database& db, const EntryState& state);

// doubleset: writes the primary row mn and, when there is one, links and
// writes the partner row sb.
void doubleset(Database& db, const EntryState& state, qint64 mn, RecordId sb);

// mailch: the ID of the メール row holding address m, created for the person
// (surname n1, given name n2, reading n3) when there is none.
qint64 mailch(Database& db, const QString& m, const QString& n1, const QString& n2, const QString& n3);

// Stores an imported line as a new record without partner, as 登録 stores it:
// the fourteen fields as read, an empty one as a space, a mail address through
// its メール row. The caller holds the transaction. Returns the record's ID.
qint64 insertImportedRecord(Database& db, const std::array<QString, Field::Count>& fields);

// Deletes a record and, when it is a primary person, its partner's row, in one
// transaction. Group and mail rows stay.
void deleteEntry(Database& db, qint64 recordId);

// Dissolves a pair: the former partner becomes an ordinary record.
void unlinkPartner(Database& db, qint64 recordId, qint64 partnerId);
