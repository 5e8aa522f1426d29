#include "postal/PostalCheck.h"

#include "roster/Fields.h"
#include "roster/RosterList.h"
#include "store/Database.h"

using namespace Qt::StringLiterals;

namespace {

// Only what the check reads: ID, name, postal code and first address line.
const std::string selectAll = "SELECT 名簿.ID, 名簿.姓, 名簿.名, 名簿.郵便番号, 名簿.住所１ FROM 名簿 ";
const std::string allSql = selectAll + "ORDER BY 名簿.ID";
const std::string groupSql = selectAll + "INNER JOIN リスト一覧 ON 名簿.ID = リスト一覧.ID "
                                         "WHERE リスト一覧.リスト名 = ? ORDER BY 名簿.ID";

QString valueOf(const RowReader& r, int column)
{
    const QString value = r.text(column);
    return isBlank(value) ? QString() : value;
}

} // namespace

bool needsAttention(PostalVerdict verdict)
{
    return verdict != PostalVerdict::Agrees && verdict != PostalVerdict::CannotSay;
}

std::vector<PostalFinding> checkPostalCodes(Database& db, PostalIndex& postal, const QString& group)
{
    std::vector<PostalFinding> findings;
    const bool all = group == allGroups;
    db.forEach(all ? allSql : groupSql, all ? Params{} : Params{group}, [&](const RowReader& r) {
        const QString code = valueOf(r, 3), address = valueOf(r, 4);
        const PostalVerdict verdict = postal.judge(code, address);
        if (needsAttention(verdict))
            findings.push_back({r.text(0).toLongLong(), r.text(1) + u'\u3000' + r.text(2), code, address, verdict});
    });
    return findings;
}
