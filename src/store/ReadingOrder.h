#pragma once

class Database;

// The roster's reading order kept as a table of ICU sort keys (並び順: a
// record's ID and the key of its ふりがな, indexed), so a list in reading order
// reads an index instead of sorting. Triggers written in plain SQL keep the
// table in step with 名簿 whatever writes to it: a new record gets a row
// without a key, a changed reading clears its key, a deleted record loses its
// row; a counter beside it holds the number of records. Keys are computed where
// missing before a list is read.
//
// Makes the tables anew, filled from 名簿 with every key missing.
void createReadingOrderTables(Database& db);

// Makes the tables when the roster has no counter (none yet, or dropped or
// emptied to have every key computed again), then computes the missing keys.
void updateReadingOrder(Database& db);

// The number of records, from the counter (no table is read).
int rosterCount(Database& db);
