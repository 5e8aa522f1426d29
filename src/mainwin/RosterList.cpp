/*
 * Reads the rows for the roster list, either every member or the members entered under one group
 * in リスト一覧, sorted by reading under the JA collation. Each result row is mapped to a RosterRow.
 */
#include "RosterList.h"

using namespace Qt::StringLiterals;

const QString allGroups = u"全て"_s;

namespace {

// The mail columns hold メール IDs as decimal text; the join compares them as
// numbers, and " " (no mail) matches nothing.
#define ROSTER_SELECT \
    "SELECT 名簿.ID, 名簿.姓, 名簿.名, 名簿.旧姓, m1.アドレス, 名簿.携帯電話, m2.アドレス, " \
    "名簿.郵便番号, 名簿.住所１, 名簿.住所２, 名簿.ＴＥＬ, 名簿.ＦＡＸ, 名簿.ふりがな, " \
    "名簿.サークルネーム, 名簿.入学年度, 名簿.配偶者, 名簿.キー, 名簿.配偶者フラグ FROM 名簿 "
#define MAIL_JOINS \
    "LEFT JOIN メール AS m1 ON m1.ID = 名簿.メール " \
    "LEFT JOIN メール AS m2 ON m2.ID = 名簿.携帯メール "

constexpr const char* allSql = ROSTER_SELECT MAIL_JOINS "ORDER BY 名簿.ふりがな COLLATE JA";
constexpr const char* groupSql = ROSTER_SELECT
    "INNER JOIN リスト一覧 ON 名簿.ID = リスト一覧.ID " MAIL_JOINS
    "WHERE リスト一覧.リスト名 = ? ORDER BY 名簿.ふりがな COLLATE JA";

enum Field { PartnerField = 15, KeyField = 16, FlagField = 17 };

RosterRow toRosterRow(const RowReader& fields)
{
    RosterRow row;
    row.cells[RosterRow::Id] = fields.text(0);
    // Surname and given name are joined by an ideographic space.
    row.cells[RosterRow::Name] = fields.text(1) + u'\u3000' + fields.text(2);
    // Past the joined name, each cell reads one field later: FormerName at column 2 reads field 3.
    for (int column = RosterRow::FormerName; column < RosterRow::ColumnCount; ++column)
        row.cells[column] = fields.text(column + 1);
    row.partner = fields.value(PartnerField);
    row.key = fields.value(KeyField);
    // The flag is read as text, and any nonzero number counts as set; empty or non-numeric text
    // gives false.
    row.partnerFlag = fields.text(FlagField).toLongLong() != 0;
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
