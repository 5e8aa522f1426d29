#pragma once

class Database;

// How a record is addressed beyond its name and partner, in tables of its own
// beside the roster's (no table of the roster changes):
//   連名 (ID, 順, 姓, 名, 敬称): up to five more names on the record's card, in
//     order; 姓 only where it differs from the record's;
//   宛名 (ID, 敬称, 方書, 方書種別, 会社, 部署, 役職): the record's own
//     honorific (instead of the run's), the care-of name and its kind (様方 or
//     気付), company, department and title.
// A trigger removes a deleted record's rows.
extern const char* const addressingTablesSql[3];

// Makes the tables where the roster has none yet (a roster older than them).
void ensureAddressingTables(Database& db);

// Whether the roster has them (a read-only opening of an older roster may not).
bool hasAddressingTables(Database& db);
