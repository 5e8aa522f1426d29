#pragma once

#include <optional>

class Database;

// The print profiles' table (印刷プロファイル, see schema.sql). 標準 is the
// offset kept before profiles: made from parameter 印刷補正 with the table.
// Inserts 標準 at scale 100 for every stock; the offset, mm right and down, bound.
extern const char* const standardProfileSql;

// Where the printer's twips meet the card, mm right and down: the default
// centres the addressee's postal digits in the red boxes of a standard card
// printed at 100 %.
struct OffsetMm {
    double right = 3.05, down = 2.43;

    bool operator==(const OffsetMm&) const = default;
};
// Beyond half a card's width no card would be printed on at all.
constexpr double maxOffsetMm = 50;
// Both numbers, within ±maxOffsetMm.
bool isUsable(const OffsetMm& offset);

// The offset of parameter 印刷補正 ("x,y"); the default when there is none or
// it is not two usable numbers.
OffsetMm offsetParameter(Database& db);
// Stores the offset as 印刷補正, for versions that read it.
void setOffsetParameter(Database& db, const OffsetMm& offset);
