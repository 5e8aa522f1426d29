#include "store/ReadingOrder.h"

#include "store/Database.h"
#include "store/Transaction.h"

namespace {

const char* const creation[] = {
    "CREATE TABLE 並び順 (ID INTEGER PRIMARY KEY, キー BLOB)",
    "CREATE INDEX 並び順_キー ON 並び順 (キー)",
    "CREATE TRIGGER 並び順_追加 AFTER INSERT ON 名簿 BEGIN "
    "INSERT OR REPLACE INTO 並び順 (ID, キー) VALUES (NEW.ID, NULL); END",
    "CREATE TRIGGER 並び順_読み AFTER UPDATE OF ふりがな, ID ON 名簿 BEGIN "
    "DELETE FROM 並び順 WHERE ID = OLD.ID; INSERT OR REPLACE INTO 並び順 (ID, キー) VALUES (NEW.ID, NULL); END",
    "CREATE TRIGGER 並び順_削除 AFTER DELETE ON 名簿 BEGIN DELETE FROM 並び順 WHERE ID = OLD.ID; END",
    "INSERT INTO 並び順 (ID, キー) SELECT ID, NULL FROM 名簿",
};

} // namespace

void updateReadingOrder(Database& db)
{
    Transaction tx(db);
    if (!db.scalar("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = '並び順'")) {
        for (const char* sql : creation)
            db.exec(sql);
    }
    db.exec("UPDATE 並び順 SET キー = ja_sort_key((SELECT ふりがな FROM 名簿 WHERE 名簿.ID = 並び順.ID)) WHERE キー IS NULL");
    tx.commit();
}
