#include "csv/HeaderMapping.h"

using namespace Qt::StringLiterals;

namespace {

// A header as compared: half width, lower case, without spaces, hyphens, dots and underscores.
QString key(const QString& header)
{
    QString k = header.normalized(QString::NormalizationForm_KC).toLower();
    k.remove(u' ').remove(u'-').remove(u'_').remove(u'.').remove(u'\u3000');
    return k;
}

// The headers naming each mapping box's field, in the boxes' order: 姓, 名,
// ふりがな, 旧姓, ｅメール, 携帯電話, 携帯メール, 郵便番号, 住所１, 住所２, ＴＥＬ,
// ＦＡＸ, 備考１, 備考２. Compared as key() makes them.
const std::array<QStringList, 14>& names()
{
    static const std::array<QStringList, 14> table{{
        {u"姓"_s, u"苗字"_s, u"名字"_s, u"氏"_s, u"familyname"_s, u"lastname"_s, u"surname"_s},
        {u"名"_s, u"名前"_s, u"givenname"_s, u"firstname"_s},
        {u"ふりがな"_s, u"フリガナ"_s, u"よみがな"_s, u"よみ"_s, u"読み"_s, u"かな"_s, u"yominame"_s, u"phoneticname"_s,
         u"phoneticlastname"_s, u"familynameyomi"_s},
        {u"旧姓"_s, u"maidenname"_s},
        {u"メール"_s, u"eメール"_s, u"ｅメール"_s, u"メールアドレス"_s, u"email"_s, u"email1value"_s, u"emailaddress"_s, u"mail"_s},
        {u"携帯"_s, u"携帯電話"_s, u"携帯番号"_s, u"mobile"_s, u"mobilephone"_s, u"cellphone"_s, u"phone2value"_s},
        {u"携帯メール"_s, u"携帯メールアドレス"_s, u"email2value"_s, u"email2address"_s},
        {u"郵便番号"_s, u"〒"_s, u"postalcode"_s, u"zip"_s, u"zipcode"_s, u"address1postalcode"_s, u"homepostalcode"_s},
        {u"住所1"_s, u"住所"_s, u"street"_s, u"address1street"_s, u"homestreet"_s, u"address"_s},
        {u"住所2"_s, u"建物"_s, u"建物名"_s, u"address1extendedaddress"_s, u"homestreet2"_s, u"address2"_s},
        {u"電話"_s, u"電話番号"_s, u"tel"_s, u"自宅電話"_s, u"phone"_s, u"homephone"_s, u"phone1value"_s},
        {u"fax"_s, u"ファックス"_s, u"homefax"_s},
        {u"備考1"_s, u"入学年度"_s},
        {u"備考2"_s, u"備考"_s, u"サークルネーム"_s, u"メモ"_s, u"notes"_s, u"note"_s},
    }};
    return table;
}

} // namespace

ImportMapping mappingFromHeader(const QStringList& header)
{
    ImportMapping mapping;
    mapping.fill(-1);
    for (size_t box = 0; box < mapping.size(); ++box) {
        for (int column = 0; column < header.size() && mapping[box] < 0; ++column) {
            if (names()[box].contains(key(header[column])))
                mapping[box] = column;
        }
    }
    return mapping;
}
