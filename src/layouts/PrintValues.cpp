#include "layouts/PrintValues.h"

#include "roster/LabelTemplates.h"
#include "store/Parameters.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The six print settings: each parameter code, the value a roster without it
// starts with, and the print value it fills.
struct PrintSetting {
    QString code, initial;
    QString PrintValues::*value;
};
const PrintSetting printSettings[] = {
    {u"敬称"_s, u"様"_s, &PrintValues::honorific},     {u"差出郵便"_s, u" "_s, &PrintValues::senderzip},
    {u"差出住１"_s, u" "_s, &PrintValues::senderaddr1}, {u"差出住２"_s, u" "_s, &PrintValues::senderaddr2},
    {u"差出氏名"_s, u" "_s, &PrintValues::sendername},  {u"ソトキー"_s, u" "_s, &PrintValues::sortkey},
};

const QString numeralsCode = u"数字表記"_s;

} // namespace

QString numeralStyleName(NumeralStyle style)
{
    switch (style) {
    case NumeralStyle::Tens: return u"十"_s;
    case NumeralStyle::Figures: return u"算用数字"_s;
    case NumeralStyle::Positional: break;
    }
    return u"位取り"_s;
}

NumeralStyle numeralStyleNamed(const QString& name)
{
    for (const NumeralStyle style : {NumeralStyle::Tens, NumeralStyle::Figures}) {
        if (name == numeralStyleName(style))
            return style;
    }
    return NumeralStyle::Positional;
}

NumeralStyle storedNumeralStyle(Database& db)
{
    return numeralStyleNamed(readParameter(db, numeralsCode).value_or(QString()));
}

void setNumeralStyle(Database& db, NumeralStyle style)
{
    replaceParameter(db, numeralsCode, numeralStyleName(style));
}

void paramset(Database& db, PrintValues& values)
{
    for (const PrintSetting& s : printSettings)
        values.*s.value = readOrInsertParameter(db, s.code, s.initial);
    values.numerals = storedNumeralStyle(db);
}

void readPrintSettings(Database& db, PrintValues& values)
{
    for (const PrintSetting& s : printSettings)
        values.*s.value = readParameter(db, s.code).value_or(s.initial);
    values.numerals = storedNumeralStyle(db);
}

void setLabelDefaultsIfUnset(PrintValues& values)
{
    if (values.labelset[4] == 0 || values.labelset[5] == 0)
        values.labelset = {3, 6, 5, 7, 60, 30, 5, 15};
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
    const auto stored = labelTemplate(db, *name);
    for (const LabelTemplateValue& v : stored) {
        bool number = false;
        const double value = v.text.toDouble(&number);
        if (v.element >= 0 && v.element < 8 && number)
            values.labelset[size_t(v.element)] = labelValue(value);
    }
    return !stored.empty();
}
