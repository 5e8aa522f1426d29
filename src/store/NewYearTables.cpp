#include "store/NewYearTables.h"

#include "store/Database.h"
#include "store/Transaction.h"

const char* const newYearTablesSql[4] = {
    "CREATE TABLE IF NOT EXISTS 年賀状履歴 ("
    " ID INTEGER NOT NULL, 年 INTEGER NOT NULL,"
    " 送付 INTEGER NOT NULL DEFAULT 0, 受取 INTEGER NOT NULL DEFAULT 0, 喪中 INTEGER NOT NULL DEFAULT 0,"
    " 備考 TEXT, PRIMARY KEY (ID, 年))",
    "CREATE INDEX IF NOT EXISTS 年賀状履歴_年 ON 年賀状履歴 (年, ID)",
    "CREATE TABLE IF NOT EXISTS 年賀状じまい (ID INTEGER PRIMARY KEY, 年 INTEGER NOT NULL)",
    "CREATE TRIGGER IF NOT EXISTS 年賀状履歴_削除 AFTER DELETE ON 名簿 BEGIN"
    " DELETE FROM 年賀状履歴 WHERE ID = OLD.ID; DELETE FROM 年賀状じまい WHERE ID = OLD.ID; END",
};

bool hasNewYearTables(Database& db)
{
    return integerOf(*db.scalar("SELECT count(*) FROM sqlite_master WHERE type IN ('table', 'trigger') "
                                "AND name IN ('年賀状履歴', '年賀状じまい', '年賀状履歴_削除')")) == 3;
}

void ensureNewYearTables(Database& db)
{
    if (hasNewYearTables(db))
        return;
    Transaction tx(db);
    for (const char* sql : newYearTablesSql)
        db.exec(sql);
    tx.commit();
}
