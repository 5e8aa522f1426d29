#include "store/PrintProfileTable.h"

#include "store/Database.h"
#include "store/Parameters.h"
#include "store/Transaction.h"

#include <QStringList>

#include <cmath>

using namespace Qt::StringLiterals;

const char* const printProfileTableSql =
    "CREATE TABLE IF NOT EXISTS 印刷プロファイル (名前 TEXT PRIMARY KEY, 右 REAL NOT NULL, 下 REAL NOT NULL,"
    " 倍率 REAL NOT NULL, 用紙 TEXT NOT NULL, 年 INTEGER)";

const char* const standardProfileSql =
    "INSERT OR IGNORE INTO 印刷プロファイル (名前, 右, 下, 倍率, 用紙) VALUES ('標準', ?, ?, 100, 'すべて')";

bool isUsable(const OffsetMm& offset)
{
    return std::abs(offset.right) <= maxOffsetMm && std::abs(offset.down) <= maxOffsetMm;  // false for NaN
}

OffsetMm offsetParameter(Database& db)
{
    const QStringList parts = readParameter(db, u"印刷補正"_s).value_or(QString()).split(u',');
    bool rightOk = false, downOk = false;
    const OffsetMm offset{parts.value(0).toDouble(&rightOk), parts.value(1).toDouble(&downOk)};
    if (parts.size() == 2 && rightOk && downOk && isUsable(offset))
        return offset;
    return {};
}

void setOffsetParameter(Database& db, const OffsetMm& offset)
{
    replaceParameter(db, u"印刷補正"_s, u"%1,%2"_s.arg(offset.right).arg(offset.down));
}

bool hasPrintProfileTable(Database& db)
{
    return integerOf(*db.scalar("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = '印刷プロファイル'")) == 1;
}

void ensurePrintProfileTable(Database& db)
{
    if (hasPrintProfileTable(db))
        return;
    Transaction tx(db);
    const OffsetMm standard = offsetParameter(db);
    db.exec(printProfileTableSql);
    db.exec(standardProfileSql, {standard.right, standard.down});
    tx.commit();
}
