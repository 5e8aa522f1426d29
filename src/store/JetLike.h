#pragma once

#include <QStringView>

struct sqlite3;

// Jet LIKE: * any run, ? one character, # one digit, [abc] [a-z] [!abc] one of a
// set; ASCII letters match regardless of case, as in = comparisons of text
// columns (COLLATE NOCASE). Counts UTF-16 code units.
bool jetLike(QStringView pattern, QStringView text);

// Makes the engine's LIKE operator use jetLike on this connection.
void registerJetLike(sqlite3* db);
