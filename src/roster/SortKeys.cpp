#include "roster/SortKeys.h"

using namespace Qt::StringLiterals;

const std::vector<SortKey>& sortKeys()
{
    static const std::vector<SortKey> keys{
        {u"名前"_s, nullptr},
        {u"旧姓"_s, "名簿.旧姓"},
        {u"メール"_s, "m1.アドレス"},
        {u"携帯電話"_s, "名簿.携帯電話"},
        {u"携帯メール"_s, "m2.アドレス"},
        {u"郵便番号"_s, "名簿.郵便番号"},
        {u"住所１"_s, "名簿.住所１"},
        {u"住所２"_s, "名簿.住所２"},
        {u"ＴＥＬ"_s, "名簿.ＴＥＬ"},
        {u"ＦＡＸ"_s, "名簿.ＦＡＸ"},
        {u"ふりがな"_s, nullptr},
        {u"備考１"_s, "名簿.入学年度"},
        {u"備考２"_s, "名簿.サークルネーム"},
    };
    return keys;
}

const char* sortColumn(const QString& name)
{
    for (const SortKey& key : sortKeys()) {
        if (key.name == name)
            return key.column;
    }
    return nullptr;
}
