#pragma once

class Database;

// The New Year card history, kept in tables of its own beside the roster's
// (no table of the roster changes; other programs read those):
//   年賀状履歴 (ID, 年, 送付, 受取, 喪中, 備考): per record and New Year's year,
//     whether a card was sent, one received, a mourning notice received, and a note;
//   年賀状じまい (ID, 年): the year from which a record's cards stopped.
// A trigger removes a deleted record's rows.
// The statements making them, each safe to run again.
extern const char* const newYearTablesSql[4];

// Makes the tables where the roster has none yet (a roster older than them).
void ensureNewYearTables(Database& db);

// Whether the roster has them (a read-only opening of an older roster may not).
bool hasNewYearTables(Database& db);
