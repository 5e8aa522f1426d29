#pragma once

#include <QString>

// A text as the one-key search compares it: compatibility forms folded (NFKC:
// half-width kana and full-width letters and digits to their usual forms),
// katakana as hiragana, Latin letters without case, whitespace left out.
QString searchKey(const QString& text);
