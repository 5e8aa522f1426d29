#pragma once

struct sqlite3;

// Registers the collation JA: Japanese order of readings (ICU), so hiragana,
// katakana, full and half width sort as a Japanese reader expects. Throws DbError
// when the collation cannot be made.
void registerJaCollation(sqlite3* db);
