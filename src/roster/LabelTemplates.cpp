#include "roster/LabelTemplates.h"

#include "store/Database.h"
#include "store/Parameters.h"
#include "store/Transaction.h"

#include <cmath>

using namespace Qt::StringLiterals;

QStringList labelTemplateNames(Database& db)
{
    QStringList names;
    db.forEach("SELECT 予備３ FROM 予備５ WHERE 予備２ = 'Label' AND 予備１ = '0'", {},
               [&names](const RowReader& r) { names << r.text(0); });
    return names;
}

std::vector<LabelTemplateValue> labelTemplate(Database& db, const QString& name)
{
    std::vector<LabelTemplateValue> values;
    db.forEach("SELECT 予備１, 予備４ FROM 予備５ WHERE 予備２ = 'Label' AND 予備３ = ? ORDER BY 予備１", {name},
               [&values](const RowReader& r) { values.push_back({r.integer(0), r.text(1)}); });
    return values;
}

void storeLabelTemplate(Database& db, const QString& name, const std::array<QString, 8>& texts)
{
    Transaction tx(db);
    for (int i = 0; i < 8; ++i) {
        const QString element = QString::number(i);
        db.exec("UPDATE 予備５ SET 予備４ = ? WHERE 予備１ = ? AND 予備２ = 'Label' AND 予備３ = ?", {texts[size_t(i)], element, name});
        if (db.changes() == 0)
            db.exec("INSERT INTO 予備５ (予備１, 予備２, 予備３, 予備４) VALUES (?, 'Label', ?, ?)", {element, name, texts[size_t(i)]});
    }
    replaceParameter(db, u"TEMP"_s, name);
    tx.commit();
}

int labelValue(double entered)
{
    return int(std::nearbyint(entered));
}

void applyLastLabelTemplate(Database& db, std::array<int, 8>& geometry)
{
    const auto name = readParameter(db, u"TEMP"_s);
    if (!name)
        return;
    for (const LabelTemplateValue& v : labelTemplate(db, *name)) {
        bool number = false;
        const double value = v.text.toDouble(&number);
        if (v.element >= 0 && v.element < 8 && number)
            geometry[size_t(v.element)] = labelValue(value);
    }
}
