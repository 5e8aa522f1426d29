#include "roster/PrintSettings.h"

#include "roster/Fields.h"
#include "store/Parameters.h"
#include "store/Transaction.h"

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A setting kept as a parameter code: the value a roster without its row
// reads, whether the print screen stores that value when it opens, and the
// setting as its stored text, both ways.
struct SettingCode {
    QString code, initial;
    bool storedOnOpening;
    std::function<QString(const PrintSettings&)> text;
    std::function<void(PrintSettings&, const QString&)> take;
};

SettingCode textCode(const QString& code, const QString& initial, QString PrintSettings::*field)
{
    return {code, initial, true, [field](const PrintSettings& s) { return s.*field; },
            [field](PrintSettings& s, const QString& text) { s.*field = text; }};
}

// The codes of 印刷設定, in the order they are stored. A setting to come (the
// barcode row) is a row here and a member of PrintSettings.
const std::vector<SettingCode>& settingCodes()
{
    static const std::vector<SettingCode> codes{
        textCode(u"敬称"_s, u"様"_s, &PrintSettings::honorific),
        textCode(u"差出郵便"_s, blankValue, &PrintSettings::senderzip),
        textCode(u"差出住１"_s, blankValue, &PrintSettings::senderaddr1),
        textCode(u"差出住２"_s, blankValue, &PrintSettings::senderaddr2),
        textCode(u"差出氏名"_s, blankValue, &PrintSettings::sendername),
        textCode(u"ソトキー"_s, blankValue, &PrintSettings::sortkey),
        {u"数字表記"_s, numeralStyleName(NumeralStyle::Positional), false,
         [](const PrintSettings& s) { return numeralStyleName(s.numerals); },
         [](PrintSettings& s, const QString& name) { s.numerals = numeralStyleNamed(name); }},
    };
    return codes;
}

PrintProfile profileOrStandard(Database& db, const QString& name)
{
    if (auto profile = printProfile(db, name))
        return *profile;
    return printProfile(db, standardProfile).value_or(PrintSettings().profile);
}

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

PrintSettings loadPrintSettings(Database& db, const QString& profile)
{
    PrintSettings settings;
    for (const SettingCode& c : settingCodes())
        c.take(settings, readParameter(db, c.code).value_or(c.initial));
    settings.profile = profileOrStandard(db, profile);
    return settings;
}

void storeMissingPrintSettings(Database& db)
{
    Transaction tx(db);
    for (const SettingCode& c : settingCodes()) {
        if (c.storedOnOpening)
            readOrInsertParameter(db, c.code, c.initial);
    }
    tx.commit();
}

void savePrintSettings(Database& db, const PrintSettings& settings)
{
    Transaction tx(db);
    for (const SettingCode& c : settingCodes())
        replaceParameter(db, c.code, storedText(c.text(settings)));
    saveProfile(db, settings.profile);
    tx.commit();
}
