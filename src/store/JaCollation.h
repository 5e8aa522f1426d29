#pragma once

struct sqlite3;

// Registers the collation JA: Japanese order of readings (ICU), so hiragana,
// katakana, full and half width sort as a Japanese reader expects; and the
// function ja_sort_key(text), whose results compare as bytes in that order.
// Throws DbError when either cannot be made.
void registerJaCollation(sqlite3* db);
