#include "store/PrintProfileTable.h"

#include "store/Database.h"
#include "store/Parameters.h"

#include <QStringList>

#include <cmath>

using namespace Qt::StringLiterals;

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
