#include "store/SchemaSteps.h"

#include "store/Database.h"
#include "store/PrintProfileTable.h"
#include "store/ReadingOrder.h"
#include "store/Schema.h"
#include "store/Transaction.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The statements of a step as it was first written, each safe to run again.
const char* const newYearHistorySql[] = {
    "CREATE TABLE IF NOT EXISTS 年賀状履歴 ("
    " ID INTEGER NOT NULL, 年 INTEGER NOT NULL,"
    " 送付 INTEGER NOT NULL DEFAULT 0, 受取 INTEGER NOT NULL DEFAULT 0, 喪中 INTEGER NOT NULL DEFAULT 0,"
    " 備考 TEXT, PRIMARY KEY (ID, 年))",
    "CREATE INDEX IF NOT EXISTS 年賀状履歴_年 ON 年賀状履歴 (年, ID)",
    "CREATE TABLE IF NOT EXISTS 年賀状じまい (ID INTEGER PRIMARY KEY, 年 INTEGER NOT NULL)",
    "CREATE TRIGGER IF NOT EXISTS 年賀状履歴_削除 AFTER DELETE ON 名簿 BEGIN"
    " DELETE FROM 年賀状履歴 WHERE ID = OLD.ID; DELETE FROM 年賀状じまい WHERE ID = OLD.ID; END",
};

const char* const addressingSql[] = {
    "CREATE TABLE IF NOT EXISTS 連名 (ID INTEGER NOT NULL, 順 INTEGER NOT NULL,"
    " 姓 TEXT, 名 TEXT, 敬称 TEXT, PRIMARY KEY (ID, 順))",
    "CREATE TABLE IF NOT EXISTS 宛名 (ID INTEGER PRIMARY KEY,"
    " 敬称 TEXT, 方書 TEXT, 方書種別 TEXT, 会社 TEXT, 部署 TEXT, 役職 TEXT)",
    "CREATE TRIGGER IF NOT EXISTS 宛名_削除 AFTER DELETE ON 名簿 BEGIN"
    " DELETE FROM 連名 WHERE ID = OLD.ID; DELETE FROM 宛名 WHERE ID = OLD.ID; END",
};

template <std::size_t n>
void runAll(Database& db, const char* const (&statements)[n])
{
    for (const char* sql : statements)
        db.exec(sql);
}

// 標準 is the offset kept before profiles, made with the table only: a roster
// that has the table keeps its profiles as they are.
void addPrintProfiles(Database& db)
{
    if (hasPart(db, SchemaPart::PrintProfiles))
        return;
    const OffsetMm standard = offsetParameter(db);
    db.exec("CREATE TABLE 印刷プロファイル (名前 TEXT PRIMARY KEY, 右 REAL NOT NULL, 下 REAL NOT NULL,"
            " 倍率 REAL NOT NULL, 用紙 TEXT NOT NULL, 年 INTEGER)");
    db.exec(standardProfileSql, {standard.right, standard.down});
}

void addReadingOrder(Database& db)
{
    if (!hasPart(db, SchemaPart::ReadingOrder))
        createReadingOrderTables(db);
}

struct Step {
    QStringList tables;
    void (*take)(Database&);
};

// In the order the parts came, never reordered: a roster's version counts them.
const std::vector<Step>& steps()
{
    static const std::vector<Step> list{
        {{u"年賀状履歴"_s, u"年賀状じまい"_s}, [](Database& db) { runAll(db, newYearHistorySql); }},
        {{u"連名"_s, u"宛名"_s}, [](Database& db) { runAll(db, addressingSql); }},
        {{u"印刷プロファイル"_s}, addPrintProfiles},
        {{u"並び順"_s, u"並び順件数"_s}, addReadingOrder},
    };
    return list;
}

const Step& stepOf(SchemaPart part)
{
    return steps()[std::size_t(part)];  // the parts are named in the steps' order
}

} // namespace

int currentSchemaVersion()
{
    return int(steps().size());
}

int schemaVersion(Database& db)
{
    return int(integerOf(*db.scalar("PRAGMA user_version")));
}

QStringList tablesOf(SchemaPart part)
{
    return stepOf(part).tables;
}

QStringList tablesRequired(int version)
{
    QStringList required;
    for (const auto& [table, columns] : schemaTables())
        required << table;
    for (std::size_t i = std::size_t(std::max(version, 0)); i < steps().size(); ++i) {
        for (const QString& table : steps()[i].tables)
            required.removeAll(table);
    }
    return required;
}

void upgradeSchema(Database& db)
{
    const int version = schemaVersion(db);
    if (version >= currentSchemaVersion())
        return;
    Transaction tx(db);
    for (std::size_t i = std::size_t(version); i < steps().size(); ++i)
        steps()[i].take(db);
    db.exec("PRAGMA user_version = " + std::to_string(currentSchemaVersion()));  // a number of ours, not a value read
    tx.commit();
}

bool hasPart(Database& db, SchemaPart part)
{
    const QStringList tables = stepOf(part).tables;
    qint64 found = 0;
    for (const QString& table : tables)
        found += integerOf(*db.scalar("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?", {table}));
    return found == tables.size();
}
