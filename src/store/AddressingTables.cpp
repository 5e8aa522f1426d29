#include "store/AddressingTables.h"

#include "store/Database.h"
#include "store/Transaction.h"

const char* const addressingTablesSql[3] = {
    "CREATE TABLE IF NOT EXISTS 連名 (ID INTEGER NOT NULL, 順 INTEGER NOT NULL,"
    " 姓 TEXT, 名 TEXT, 敬称 TEXT, PRIMARY KEY (ID, 順))",
    "CREATE TABLE IF NOT EXISTS 宛名 (ID INTEGER PRIMARY KEY,"
    " 敬称 TEXT, 方書 TEXT, 方書種別 TEXT, 会社 TEXT, 部署 TEXT, 役職 TEXT)",
    "CREATE TRIGGER IF NOT EXISTS 宛名_削除 AFTER DELETE ON 名簿 BEGIN"
    " DELETE FROM 連名 WHERE ID = OLD.ID; DELETE FROM 宛名 WHERE ID = OLD.ID; END",
};

bool hasAddressingTables(Database& db)
{
    return integerOf(*db.scalar("SELECT count(*) FROM sqlite_master WHERE type IN ('table', 'trigger') "
                                "AND name IN ('連名', '宛名', '宛名_削除')")) == 3;
}

void ensureAddressingTables(Database& db)
{
    if (hasAddressingTables(db))
        return;
    Transaction tx(db);
    for (const char* sql : addressingTablesSql)
        db.exec(sql);
    tx.commit();
}
