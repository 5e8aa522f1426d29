#include "layouts/PrintValues.h"

#include "store/Parameters.h"

using namespace Qt::StringLiterals;

void paramset(Database& db, PrintValues& values)
{
    const std::pair<QString, QString*> codes[] = {
        {u"敬称"_s, &values.honorific},     {u"差出郵便"_s, &values.senderzip}, {u"差出住１"_s, &values.senderaddr1},
        {u"差出住２"_s, &values.senderaddr2}, {u"差出氏名"_s, &values.sendername}, {u"ソトキー"_s, &values.sortkey},
    };
    for (const auto& [code, value] : codes)
        *value = readOrInsertParameter(db, code, u" "_s);
}

void setLabelDefaultsIfUnset(PrintValues& values)
{
    if (values.labelset[4] == 0 || values.labelset[5] == 0)
        values.labelset = {3, 6, 5, 7, 60, 30, 5, 15};
}
