#include "roster/RosterList.h"

#include "roster/Fields.h"

using namespace Qt::StringLiterals;

const QString allGroups = u"全て"_s;

namespace {

// ID, the fourteen fields, the two looked-up addresses, 配偶者, キー, 配偶者フラグ.
// The mail columns hold メール IDs as decimal text; the join compares them as
// numbers, and " " (no mail) matches nothing.
const std::string select = "SELECT 名簿.ID, " + fieldColumnList("名簿")
    + ", m1.アドレス, m2.アドレス, 名簿.配偶者, 名簿.キー, 名簿.配偶者フラグ FROM 名簿 ";
const std::string mailJoins = "LEFT JOIN メール AS m1 ON m1.ID = 名簿.メール "
                              "LEFT JOIN メール AS m2 ON m2.ID = 名簿.携帯メール ";
const std::string allSql = select + mailJoins + "ORDER BY 名簿.ふりがな COLLATE JA";
const std::string groupSql = select + "INNER JOIN リスト一覧 ON 名簿.ID = リスト一覧.ID " + mailJoins
    + "WHERE リスト一覧.リスト名 = ? ORDER BY 名簿.ふりがな COLLATE JA";

// Result columns after ID and the fields.
enum { MailAddress = 1 + Field::Count, MobileMailAddress, Partner, Key, Flag };

// The field (its result column is field + 1) shown in each cell after the name.
constexpr int cellField[RosterRow::ColumnCount] = {
    -1, -1, Field::FormerName, -1, Field::Mobile, -1, Field::Zip, Field::Address1, Field::Address2,
    Field::Tel, Field::Fax, Field::Reading, Field::CircleName, Field::EntryYear};

RosterRow toRosterRow(const RowReader& fields)
{
    RosterRow row;
    row.cells[RosterRow::Id] = fields.text(0);
    row.cells[RosterRow::Name] = fields.text(1 + Field::Surname) + u'\u3000' + fields.text(1 + Field::GivenName);
    row.cells[RosterRow::Mail] = fields.text(MailAddress);
    row.cells[RosterRow::MobileMail] = fields.text(MobileMailAddress);
    for (int column = 0; column < RosterRow::ColumnCount; ++column) {
        if (cellField[column] >= 0)
            row.cells[column] = fields.text(1 + cellField[column]);
    }
    row.partner = fields.value(Partner);
    row.key = fields.value(Key);
    row.partnerFlag = fields.text(Flag).toLongLong() != 0;
    return row;
}

} // namespace

std::vector<RosterRow> loadRoster(Database& db, const QString& group)
{
    std::vector<RosterRow> rows;
    const auto add = [&rows](const RowReader& fields) { rows.push_back(toRosterRow(fields)); };
    if (group == allGroups)
        db.forEach(allSql, {}, add);
    else
        db.forEach(groupSql, {group}, add);
    return rows;
}
