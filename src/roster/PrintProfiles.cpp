#include "roster/PrintProfiles.h"

#include "roster/NewYearHistory.h"
#include "store/Database.h"
#include "store/SchemaSteps.h"
#include "store/Transaction.h"

#include <cmath>

using namespace Qt::StringLiterals;

const QString standardProfile = u"標準"_s;

namespace {

const ProfilePaper papers[] = {ProfilePaper::All, ProfilePaper::Postcard, ProfilePaper::NewYearCard, ProfilePaper::Labels};

const char* const selectProfiles = "SELECT 名前, 右, 下, 倍率, 用紙, 年 FROM 印刷プロファイル ";
const char* const byName = " ORDER BY 名前 COLLATE JA, 名前";

PrintProfile profileOf(const RowReader& r)
{
    PrintProfile p{r.text(0), {r.text(1).toDouble(), r.text(2).toDouble()}, r.text(3).toDouble(),
                   paperNamed(r.text(4)).value_or(ProfilePaper::All), std::nullopt};
    if (!r.isNull(5))
        p.year = int(r.integer(5));
    return p;
}

// 標準 as a roster without the table keeps it.
PrintProfile standardFromParameter(Database& db)
{
    return {standardProfile, offsetParameter(db), 100, ProfilePaper::All, std::nullopt};
}

} // namespace

QString paperName(ProfilePaper paper)
{
    switch (paper) {
    case ProfilePaper::Postcard: return u"郵便はがき"_s;
    case ProfilePaper::NewYearCard: return u"年賀はがき"_s;
    case ProfilePaper::Labels: return u"ラベル"_s;
    case ProfilePaper::All: break;
    }
    return u"すべて"_s;
}

std::optional<ProfilePaper> paperNamed(const QString& name)
{
    for (const ProfilePaper paper : papers) {
        if (name == paperName(paper))
            return paper;
    }
    return std::nullopt;
}

QString profileProblem(const PrintProfile& p)
{
    if (p.name.trimmed().isEmpty())
        return u"印刷プロファイルの名前を入力してください。"_s;
    if (!isUsable(p.offset))
        return u"印刷位置の補正は -%1 から %1 mm までの数にしてください。"_s.arg(maxOffsetMm);
    if (!(p.scale >= minScale && p.scale <= maxScale))
        return u"倍率は %1 から %2 % までの数にしてください。"_s.arg(minScale).arg(maxScale);
    if (p.year && (p.paper != ProfilePaper::NewYearCard || *p.year < firstNewYear || *p.year > lastNewYear))
        return u"年は年賀はがきにだけ、%1 から %2 までの年で指定できます（空欄は毎年）。"_s.arg(firstNewYear).arg(lastNewYear);
    return {};
}

std::vector<PrintProfile> printProfiles(Database& db)
{
    if (!hasPart(db, SchemaPart::PrintProfiles))
        return {standardFromParameter(db)};
    std::vector<PrintProfile> profiles;
    db.forEach(std::string(selectProfiles) + byName, {}, [&profiles](const RowReader& r) { profiles.push_back(profileOf(r)); });
    return profiles;
}

std::optional<PrintProfile> printProfile(Database& db, const QString& name)
{
    if (!hasPart(db, SchemaPart::PrintProfiles))
        return name == standardProfile ? std::optional(standardFromParameter(db)) : std::nullopt;
    std::optional<PrintProfile> found;
    db.forEach(std::string(selectProfiles) + "WHERE 名前 = ?", {name}, [&found](const RowReader& r) { found = profileOf(r); });
    return found;
}

void saveProfile(Database& db, const PrintProfile& p)
{
    if (const QString problem = profileProblem(p); !problem.isEmpty())
        throw DbError(problem);
    const Params values{p.offset.right, p.offset.down, p.scale, paperName(p.paper), p.year ? QVariant(*p.year) : QVariant(), p.name};
    Transaction tx(db);
    db.exec("UPDATE 印刷プロファイル SET 右 = ?, 下 = ?, 倍率 = ?, 用紙 = ?, 年 = ? WHERE 名前 = ?", values);
    if (db.changes() == 0)
        db.exec("INSERT INTO 印刷プロファイル (右, 下, 倍率, 用紙, 年, 名前) VALUES (?, ?, ?, ?, ?, ?)", values);
    if (p.name == standardProfile)
        setOffsetParameter(db, p.offset);
    tx.commit();
}

bool deleteProfile(Database& db, const QString& name)
{
    if (name == standardProfile)
        return false;
    Transaction tx(db);
    db.exec("DELETE FROM 印刷プロファイル WHERE 名前 = ?", {name});
    const bool deleted = db.changes() > 0;
    tx.commit();
    return deleted;
}

QString defaultProfileName(Database& db, std::optional<ProfilePaper> stock, int newYear)
{
    if (!stock || !hasPart(db, SchemaPart::PrintProfiles))
        return standardProfile;
    // 年 = ? first, then 年 IS NULL: a profile for the year wins over one for every year.
    const auto first = db.scalar(std::string("SELECT 名前 FROM 印刷プロファイル WHERE 用紙 = ? AND (年 = ? OR 年 IS NULL) "
                                             "ORDER BY 年 IS NULL, 名前 COLLATE JA, 名前 LIMIT 1"),
                                 {paperName(*stock), newYear});
    return first ? text(*first) : standardProfile;
}
