#pragma once

#include <QStringList>

class Database;

// The roster's schema grew in steps; a roster carries how many it has taken as
// its version (PRAGMA user_version). Rosters from before the version was kept
// read 0, whatever tables earlier versions added to them, so every step makes
// only what is missing. schema.sql is the schema after the last step.
// The parts added to the original roster, in the order of their steps.
enum class SchemaPart {
    NewYearHistory,  // 年賀状履歴, 年賀状じまい
    Addressing,      // 連名, 宛名
    PrintProfiles,   // 印刷プロファイル, with 標準 from 印刷補正
    ReadingOrder,    // 並び順, 並び順件数
};

// The version schema.sql makes: the number of steps.
int currentSchemaVersion();
// The roster's version.
int schemaVersion(Database& db);

// The tables the step to a part adds.
QStringList tablesOf(SchemaPart part);
// The tables schema.sql makes that a roster of this version must have: those
// of the original roster and of the steps it has taken.
QStringList tablesRequired(int version);

// Takes every step an older roster lacks, in order, in one transaction, and
// sets the version. Throws DbError for a roster of a newer Rostera.
void upgradeSchema(Database& db);

// Whether the roster has a part's tables (a read-only opening of an older
// roster may not).
bool hasPart(Database& db, SchemaPart part);
