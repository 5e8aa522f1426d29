#include "postal/PostalCheck.h"

#include "roster/Fields.h"
#include "roster/RosterList.h"

bool needsAttention(PostalVerdict verdict)
{
    return verdict != PostalVerdict::Agrees && verdict != PostalVerdict::CannotSay;
}

std::vector<PostalFinding> checkPostalCodes(Database& db, PostalIndex& postal, const QString& group)
{
    std::vector<PostalFinding> findings;
    for (const RosterRow& row : loadRoster(db, group)) {
        const QString code = isBlank(row.cells[RosterRow::Zip]) ? QString() : row.cells[RosterRow::Zip];
        const QString address = isBlank(row.cells[RosterRow::Address1]) ? QString() : row.cells[RosterRow::Address1];
        const PostalVerdict verdict = postal.judge(code, address);
        if (needsAttention(verdict))
            findings.push_back({row.id(), row.cells[RosterRow::Name], code, address, verdict});
    }
    return findings;
}
