#include "pictures/SampleRoster.h"

#include "pictures/PictureBook.h"

#include "roster/EntrySave.h"
#include "roster/Groups.h"
#include "roster/LabelTemplates.h"
#include "roster/NewYearHistory.h"
#include "roster/RosterList.h"
#include "store/Parameters.h"

#include <QHash>

using namespace Qt::StringLiterals;

const QString sampleGroup = u"東京支部"_s;

namespace {

// One person's own boxes; a null text leaves its box empty.
struct Someone {
    const char16_t *surname, *given, *former, *reading, *year, *club, *mail, *mobile;
};

struct Household {
    Someone person;
    Someone partner;  // none: every text null
    const char16_t *zip, *address1, *address2, *tel;
    std::vector<JointName> joint = {};  // on the card besides the partner
};

const Household households[] = {
    {{u"佐藤", u"健一", nullptr, u"さとう", u"1981", u"ラグビー部", u"k.sato@example.jp", u"090-1234-5678"},
     {u"佐藤", u"美和子", u"小林", u"さとう", u"1983", u"茶道部", nullptr, u"080-2345-6789"},
     u"113-0033", u"東京都文京区本郷三丁目5-2", u"本郷パークハウス501", u"03-3811-2345"},
    {{u"鈴木", u"一郎", nullptr, u"すずき", u"1983", u"吹奏楽部", u"suzuki@example.ne.jp", nullptr},
     {u"鈴木", u"恵子", nullptr, u"すずき", nullptr, nullptr, nullptr, nullptr},
     u"150-0001", u"東京都渋谷区神宮前四丁目12-8", nullptr, u"03-3401-5678",
     {{QString(), u"翔太"_s, u"君"_s}, {QString(), u"陽菜"_s, u"ちゃん"_s}}},
    {{u"高橋", u"由美子", u"山本", u"たかはし", u"1986", u"テニス部", u"yumiko.t@example.jp", u"090-3456-7890"},
     {}, u"220-0012", u"神奈川県横浜市西区みなとみらい二丁目3-1", u"港ハイツ1205", u"045-222-3456"},
    {{u"田中", u"誠", nullptr, u"たなか", u"1978", u"野球部", u"m.tanaka@example.ne.jp", nullptr},
     {u"田中", u"直子", nullptr, u"たなか", nullptr, nullptr, nullptr, nullptr},
     u"180-0004", u"東京都武蔵野市吉祥寺本町一丁目10-7", nullptr, u"0422-22-4567"},
    {{u"伊藤", u"さくら", nullptr, u"いとう", u"1991", u"合唱部", u"sakura.ito@example.jp", u"080-4567-8901"},
     {}, u"160-0022", u"東京都新宿区新宿三丁目1-13", u"新宿ハイム808", nullptr},
    {{u"渡辺", u"修", nullptr, u"わたなべ", u"1976", u"陸上部", nullptr, u"090-5678-9012"},
     {}, u"330-0063", u"埼玉県さいたま市浦和区高砂二丁目6-5", nullptr, u"048-833-5678"},
    {{u"山口", u"和也", nullptr, u"やまぐち", u"1974", u"山岳部", nullptr, nullptr},
     {}, u"251-0025", u"神奈川県藤沢市鵠沼石上一丁目4-10", nullptr, u"0466-25-6789"},
    {{u"中村", u"恵", nullptr, u"なかむら", u"1988", u"美術部", u"megumi.n@example.jp", nullptr},
     {}, u"154-0024", u"東京都世田谷区三軒茶屋二丁目11-3", u"三軒茶屋コーポ203", nullptr},
    {{u"中村", u"大輔", nullptr, u"なかむら", u"1988", u"剣道部", u"daisuke.n@example.jp", nullptr},
     {}, u"107-0052", u"東京都港区赤坂六丁目2-4", nullptr, u"03-3582-7890"},
    {{u"小林", u"直樹", nullptr, u"こばやし", u"1979", u"柔道部", nullptr, nullptr},
     {}, u"460-0008", u"愛知県名古屋市中区栄三丁目15-33", nullptr, u"052-251-8901"},
};

QString orEmpty(const char16_t* t)
{
    return t ? QString::fromUtf16(t) : QString();
}

void put(EntryState& state, Person who, const Someone& p)
{
    const std::pair<int, const char16_t*> fields[] = {
        {Field::Surname, p.surname}, {Field::GivenName, p.given}, {Field::FormerName, p.former},
        {Field::Reading, p.reading}, {Field::EntryYear, p.year},  {Field::CircleName, p.club},
        {Field::Mail, p.mail},       {Field::Mobile, p.mobile},
    };
    for (const auto& [field, value] : fields)
        state.boxes[size_t(boxOfField(who, field))] = orEmpty(value);
}

// 登録 of one household, with its joint names.
void registerHousehold(Database& db, const Household& h)
{
    EntryState state;
    put(state, Person::Primary, h.person);
    put(state, Person::Partner, h.partner);
    const std::pair<int, const char16_t*> shared[] = {
        {Field::Zip, h.zip}, {Field::Address1, h.address1}, {Field::Address2, h.address2}, {Field::Tel, h.tel}};
    for (const auto& [field, value] : shared)
        state.boxes[size_t(boxOfField(Person::Primary, field))] = orEmpty(value);
    state.addressing.joint = h.joint;
    if (saveEntry(db, state) != SaveResult::Saved)
        throw PictureError{u"見本の名簿データを登録できませんでした: "_s + orEmpty(h.person.surname)};
}

// Every record by its full name (姓名).
QHash<QString, qint64> recordIds(Database& db)
{
    QHash<QString, qint64> ids;
    for (const RosterRow& row : loadRoster(db, allGroups))
        ids.insert(row.surname + row.givenName, row.id());
    return ids;
}

// The branch: everyone but 小林, who lives in Nagoya; the officers: three of them.
void fillGroups(Database& db, const QHash<QString, qint64>& ids)
{
    std::vector<qint64> branch;
    for (auto it = ids.begin(); it != ids.end(); ++it) {
        if (!it.key().startsWith(u"小林"_s))
            branch.push_back(it.value());
    }
    std::sort(branch.begin(), branch.end());
    addGroup(db, sampleGroup);
    replaceGroupMembers(db, sampleGroup, branch);
    addGroup(db, u"2025年度役員"_s);
    replaceGroupMembers(db, u"2025年度役員"_s, {ids[u"佐藤健一"_s], ids[u"高橋由美子"_s], ids[u"小林直樹"_s]});
}

// The coming New Year as the history window opens on it.
void fillNewYear(Database& db, const QHash<QString, qint64>& ids)
{
    const int year = comingNewYear();
    for (const char16_t* name : {u"佐藤健一", u"鈴木一郎", u"田中誠", u"中村恵", u"山口和也"})
        setNewYearMark(db, ids[QString::fromUtf16(name)], year, NewYearMark::Sent, true);
    for (const char16_t* name : {u"佐藤健一", u"高橋由美子", u"田中誠", u"渡辺修"})
        setNewYearMark(db, ids[QString::fromUtf16(name)], year, NewYearMark::Received, true);
    setNewYearMark(db, ids[u"伊藤さくら"_s], year, NewYearMark::Mourning, true);
    setNewYearNote(db, ids[u"伊藤さくら"_s], year, u"祖母様ご逝去"_s);
    setStoppedFrom(db, ids[u"中村大輔"_s], year - 1);
    setNewYearNote(db, ids[u"中村大輔"_s], year, u"年賀状じまいの挨拶あり"_s);
}

void fillPrintSettings(Database& db)
{
    replaceParameter(db, u"差出郵便"_s, u"1130033"_s);
    replaceParameter(db, u"差出住１"_s, u"東京都文京区本郷七丁目3-1"_s);
    replaceParameter(db, u"差出住２"_s, u"本郷会館3階"_s);
    replaceParameter(db, u"差出氏名"_s, u"青葉高校同窓会"_s);
    replaceParameter(db, u"ソトキー"_s, u"ふりがな"_s);
    storeLabelTemplate(db, u"A4 12面"_s, {u"2"_s, u"6"_s, u"19"_s, u"21"_s, u"86"_s, u"42"_s, u"3"_s, u"0"_s});
}

} // namespace

void fillSampleRoster(Database& db)
{
    for (const Household& h : households)
        registerHousehold(db, h);
    const QHash<QString, qint64> ids = recordIds(db);
    fillGroups(db, ids);
    fillNewYear(db, ids);
    fillPrintSettings(db);
}
