#include "csv/HeaderNames.h"

#include <QHash>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A header as compared: half width, lower case, katakana as hiragana, without
// spaces, brackets, hyphens, dots and the like.
QString key(const QString& header)
{
    static const QString dropped = u" -_.・:/()[]<>【】「」『』〔〕"_s;
    QString k;
    for (QChar c : header.normalized(QString::NormalizationForm_KC).toLower()) {
        if (c >= u'ァ' && c <= u'ヶ')
            c = QChar(char16_t(c.unicode() - 0x60));
        if (!dropped.contains(c))
            k += c;
    }
    return k;
}

// Each word before and after each other: 姓ふりがな, ふりがな姓.
QStringList around(const QString& word, const QStringList& others)
{
    QStringList names;
    for (const QString& other : others)
        names << word + other << other + word;
    return names;
}

QStringList numbered(const QStringList& words, const QString& number)
{
    QStringList names;
    for (const QString& word : words)
        names << word + number;
    return names;
}

struct Names {
    HeaderRole role;
    QStringList names;
};

using enum HeaderRole;

// The names of every role, as Japanese spreadsheets, mail programs, phones,
// New Year card programs and address books export them; compared as key() makes them.
std::vector<Names> table()
{
    const QStringList readings{u"ふりがな"_s, u"よみがな"_s, u"よみ"_s, u"読み"_s, u"かな"_s};
    const QStringList mail{u"メール"_s, u"メールアドレス"_s, u"Eメール"_s, u"Eメールアドレス"_s, u"電子メール"_s,
                           u"電子メールアドレス"_s, u"Mail"_s, u"E-mail"_s, u"E-mail Address"_s};
    return {
        {Family, {u"姓"_s, u"苗字"_s, u"名字"_s, u"氏"_s, u"Family Name"_s, u"Last Name"_s, u"Surname"_s}},
        {Given, {u"名"_s, u"名前"_s, u"Given Name"_s, u"First Name"_s}},
        {Reading, readings + QStringList{u"Yomi Name"_s, u"Phonetic Name"_s}},
        {FamilyReading, around(u"姓"_s, readings) + QStringList{u"セイ"_s, u"Phonetic Last Name"_s, u"Family Name Yomi"_s}},
        {GivenReading, around(u"名"_s, readings) + QStringList{u"メイ"_s, u"Phonetic First Name"_s, u"Given Name Yomi"_s}},
        {FormerName, {u"旧姓"_s, u"Maiden Name"_s}},
        {Remark1, {u"備考1"_s, u"入学年度"_s}},
        {Remark2, {u"備考2"_s, u"備考"_s, u"サークルネーム"_s, u"メモ"_s, u"Notes"_s, u"Note"_s}},
        {Mail, mail + QStringList{u"E-mail 1 - Value"_s}},
        {SecondMail, numbered(mail, u"2"_s) + QStringList{u"E-mail 2 - Value"_s, u"E-mail 2 Address"_s}},
        {Mobile, {u"携帯"_s, u"携帯電話"_s, u"携帯番号"_s, u"携帯電話番号"_s, u"Mobile"_s, u"Mobile Phone"_s,
                  u"Cell Phone"_s, u"Phone 2 - Value"_s}},
        {MobileMail, {u"携帯メール"_s, u"携帯メールアドレス"_s}},
        {PostalCode, {u"郵便番号"_s, u"〒"_s, u"Postal Code"_s, u"Zip"_s, u"Zip Code"_s, u"Address 1 - Postal Code"_s}},
        {Prefecture, {u"都道府県"_s, u"Region"_s, u"State"_s, u"Address 1 - Region"_s}},
        {City, {u"市区町村"_s, u"市町村"_s, u"City"_s, u"Address 1 - City"_s}},
        {Town, {u"住所"_s, u"町域"_s, u"Address"_s}},
        {Street, {u"番地"_s, u"町名番地"_s, u"丁目番地"_s, u"Street"_s, u"Address 1 - Street"_s}},
        {Building, {u"住所2"_s, u"建物"_s, u"建物名"_s, u"建物名・部屋番号"_s, u"マンション名"_s, u"Street 2"_s,
                    u"Address 2"_s, u"Address 1 - Extended Address"_s}},
        {Phone, {u"電話"_s, u"電話番号"_s, u"TEL"_s, u"Phone"_s, u"Phone 1 - Value"_s}},
        {Fax, {u"FAX"_s, u"FAX番号"_s, u"ファックス"_s, u"ファクス"_s}},
        {Company, {u"会社"_s, u"会社名"_s, u"勤務先"_s, u"勤務先名"_s, u"Company"_s, u"Organization 1 - Name"_s}},
        {Department, {u"部署"_s, u"部署名"_s, u"所属"_s, u"Department"_s, u"Organization 1 - Department"_s}},
        {Title, {u"役職"_s, u"役職名"_s, u"肩書"_s, u"肩書き"_s, u"Job Title"_s, u"Organization 1 - Title"_s}},
    };
}

const QHash<QString, HeaderRole>& roles()
{
    static const QHash<QString, HeaderRole> byKey = [] {
        QHash<QString, HeaderRole> roles;
        for (const auto& [role, names] : table()) {
            for (const QString& name : names) {
                Q_ASSERT(!roles.contains(key(name)));
                roles.insert(key(name), role);
            }
        }
        return roles;
    }();
    return byKey;
}

std::optional<HeaderRole> roleOf(const QString& k)
{
    if (const auto found = roles().constFind(k); found != roles().cend())
        return *found;
    if (k.size() > 1 && k.endsWith(u'1')) {
        if (const auto found = roles().constFind(k.chopped(1)); found != roles().cend())
            return *found;
    }
    return std::nullopt;
}

// Names and remarks are a person's own; the rest may be marked home or work.
bool hasPlace(HeaderRole role)
{
    return role != Family && role != Given && role != Reading && role != FamilyReading && role != GivenReading
           && role != FormerName && role != Remark1 && role != Remark2;
}

} // namespace

std::optional<HeaderName> nameOfHeader(const QString& header)
{
    static const std::vector<std::pair<QString, HeaderPlace>> markers{
        {u"自宅"_s, HeaderPlace::Home},   {u"home"_s, HeaderPlace::Home},     {u"勤務先"_s, HeaderPlace::Work},
        {u"会社"_s, HeaderPlace::Work},   {u"職場"_s, HeaderPlace::Work},     {u"business"_s, HeaderPlace::Work},
        {u"work"_s, HeaderPlace::Work},
    };
    const QString k = key(header);
    if (const auto role = roleOf(k))
        return HeaderName{*role, HeaderPlace::Unmarked};
    for (const auto& [marker, place] : markers) {
        if (k.size() <= marker.size())
            continue;
        const QString rest = k.startsWith(marker) ? k.mid(marker.size())
                             : k.endsWith(marker) ? k.chopped(marker.size())
                                                  : QString();
        if (const auto role = roleOf(rest); role && hasPlace(*role))
            return HeaderName{*role, place};
    }
    return std::nullopt;
}
