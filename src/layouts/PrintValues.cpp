#include "layouts/PrintValues.h"

#include "store/Database.h"
#include "store/Parameters.h"

#include <QStringList>

#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The six print settings: each parameter code and the print value it fills.
void forEachPrintSetting(PrintValues& values, const std::function<void(const QString& code, QString& value)>& fill)
{
    const std::pair<QString, QString*> codes[] = {
        {u"敬称"_s, &values.honorific},     {u"差出郵便"_s, &values.senderzip}, {u"差出住１"_s, &values.senderaddr1},
        {u"差出住２"_s, &values.senderaddr2}, {u"差出氏名"_s, &values.sendername}, {u"ソトキー"_s, &values.sortkey},
    };
    for (const auto& [code, value] : codes)
        fill(code, *value);
}

} // namespace

void paramset(Database& db, PrintValues& values)
{
    forEachPrintSetting(values, [&](const QString& code, QString& value) { value = readOrInsertParameter(db, code, u" "_s); });
}

void readPrintSettings(Database& db, PrintValues& values)
{
    forEachPrintSetting(values, [&](const QString& code, QString& value) { value = readParameter(db, code).value_or(u" "_s); });
}

void setLabelDefaultsIfUnset(PrintValues& values)
{
    if (values.labelset[4] == 0 || values.labelset[5] == 0)
        values.labelset = {3, 6, 5, 7, 60, 30, 5, 15};
}

PrintOffset printOffset(Database& db)
{
    const PrintOffset defaults;
    const QStringList parts = readParameter(db, u"印刷補正"_s).value_or(QString()).split(u',');
    bool rightOk = false, downOk = false;
    const double right = parts.value(0).toDouble(&rightOk);
    const double down = parts.value(1).toDouble(&downOk);
    return {rightOk ? right : defaults.right, downOk ? down : defaults.down};
}

void setPrintOffset(Database& db, const PrintOffset& offset)
{
    replaceParameter(db, u"印刷補正"_s, u"%1,%2"_s.arg(offset.right).arg(offset.down));
}

int labelValue(double entered)
{
    return int(std::nearbyint(entered));
}

bool loadLastLabelTemplate(Database& db, PrintValues& values)
{
    const auto name = readParameter(db, u"TEMP"_s);
    if (!name)
        return false;
    const Rows rows = db.query("SELECT 予備１, 予備４ FROM 予備５ WHERE 予備２ = 'Label' AND 予備３ = ? ORDER BY 予備１", {*name});
    for (const Row& row : rows) {
        const int element = text(row[0]).toInt();
        bool number = false;
        const double value = text(row[1]).toDouble(&number);
        if (element >= 0 && element < 8 && number)
            values.labelset[size_t(element)] = labelValue(value);
    }
    return !rows.empty();
}
