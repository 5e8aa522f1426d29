#include "store/ReadingOrder.h"

#include "store/Database.h"
#include "store/Transaction.h"

namespace {

// Made whole: whatever is left of an earlier one goes first. The tables as
// schema.sql makes them, filled from 名簿.
const char* const creation[] = {
    "DROP TRIGGER IF EXISTS 並び順_追加",
    "DROP TRIGGER IF EXISTS 並び順_読み",
    "DROP TRIGGER IF EXISTS 並び順_削除",
    "DROP TABLE IF EXISTS 並び順",
    "DROP TABLE IF EXISTS 並び順件数",
    "CREATE TABLE 並び順 (ID INTEGER PRIMARY KEY, キー BLOB)",
    "CREATE INDEX 並び順_キー ON 並び順 (キー)",
    "CREATE TABLE 並び順件数 (件数 INTEGER NOT NULL)",
    "CREATE TRIGGER 並び順_追加 AFTER INSERT ON 名簿 BEGIN "
    "INSERT INTO 並び順 (ID, キー) VALUES (NEW.ID, NULL); UPDATE 並び順件数 SET 件数 = 件数 + 1; END",
    "CREATE TRIGGER 並び順_読み AFTER UPDATE OF ふりがな, ID ON 名簿 BEGIN "
    "DELETE FROM 並び順 WHERE ID = OLD.ID; INSERT INTO 並び順 (ID, キー) VALUES (NEW.ID, NULL); END",
    "CREATE TRIGGER 並び順_削除 AFTER DELETE ON 名簿 BEGIN "
    "DELETE FROM 並び順 WHERE ID = OLD.ID; UPDATE 並び順件数 SET 件数 = 件数 - 1; END",
    "INSERT INTO 並び順 (ID, キー) SELECT ID, NULL FROM 名簿",
    "INSERT INTO 並び順件数 (件数) SELECT count(*) FROM 名簿",
};

} // namespace

void createReadingOrderTables(Database& db)
{
    for (const char* sql : creation)
        db.exec(sql);
}

void updateReadingOrder(Database& db)
{
    Transaction tx(db);
    if (!db.scalar("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = '並び順件数'") ||
        !db.scalar("SELECT 1 FROM 並び順件数"))
        createReadingOrderTables(db);
    db.exec("UPDATE 並び順 SET キー = ja_sort_key((SELECT ふりがな FROM 名簿 WHERE 名簿.ID = 並び順.ID)) WHERE キー IS NULL");
    tx.commit();
}

int rosterCount(Database& db)
{
    return int(integerOf(*db.scalar("SELECT 件数 FROM 並び順件数")));
}
