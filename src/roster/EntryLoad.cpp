/*
 * Fills an EntryState for the entry form from one 名簿 row. The record's fields go to the primary
 * boxes, and its partner's personal fields go to the partner boxes. Mail fields are resolved to
 * their メール addresses, and the state also gets the record's lists and addressing. searchCandidates
 * goes the other way: it turns the filled primary boxes into a query for matching records.
 */
#include "roster/EntryLoad.h"

#include "store/Database.h"

using namespace Qt::StringLiterals;

namespace {

const std::string recordSql = "SELECT " + fieldColumnList() + ", 配偶者, 配偶者フラグ, ID FROM 名簿 WHERE ID = ?";
// PartnerColumn is Field::Count, the first column after the field list, so the three extra columns
// keep their indexes whatever the field count.
enum { PartnerColumn = Field::Count, FlagColumn, IdColumn };

// Shows the address of the メール row a mail field names, and keeps its ID.
void loadMail(Database& db, EntryState& state, Person person, int field, const Value& mailField)
{
    // The mail field holds the ID of a メール row. Without an ID, or without that row, both the box
    // and the slot's mail ID stay unset.
    const auto mailId = idOf(mailField);
    if (!mailId)
        return;
    const auto address = db.scalar("SELECT アドレス FROM メール WHERE ID = ?", {*mailId});
    if (!address)
        return;
    state.boxes[boxOfField(person, field)] = text(*address);
    state.mailIds[mailSlot(person, field)] = mailId;
}

} // namespace

std::optional<EntryState> loadEntry(Database& db, qint64 recordId)
{
    const Rows rows = db.query(recordSql, {recordId});
    if (rows.empty())
        return std::nullopt;
    const Row& row = rows.front();
    EntryState state;
    state.recordId = recordId;
    for (int field = 0; field < Field::Count; ++field) {
        if (isMailField(field))
            loadMail(db, state, Person::Primary, field, row[field]);
        else if (!isBlank(row[field]))
            state.boxes[boxOfField(Person::Primary, field)] = *row[field];
    }
    state.groupLines[0] = groupLine(db, recordId);
    state.addressing = loadAddressing(db, recordId);
    state.isPartner = integerOf(row[FlagColumn]) != 0;
    const auto partner = idOf(row[PartnerColumn]);
    // A record without a partner ID returns with an empty partner section and no partnerId.
    if (!partner)
        return state;
    // A partner row deleted on its own leaves the section empty but keeps the ID.
    if (!takePartner(db, state, *partner))
        state.partnerId = partner;
    else
        state.groupLines[1] = groupLine(db, *partner);
    return state;
}

bool takePartner(Database& db, EntryState& state, qint64 recordId)
{
    const Rows rows = db.query(recordSql, {recordId});
    if (rows.empty())
        return false;
    const Row& row = rows.front();
    state.partnerId = recordId;
    // Only the first personalFieldCount fields are taken from the partner row.
    for (int field = 0; field < personalFieldCount; ++field) {
        if (isMailField(field))
            loadMail(db, state, Person::Partner, field, row[field]);
        else if (row[field])
            state.boxes[boxOfField(Person::Partner, field)] = *row[field];
    }
    return true;
}

QString groupLine(Database& db, qint64 recordId)
{
    QString line;
    for (const Row& row : db.query("SELECT リスト名 FROM リスト一覧 WHERE ID = ?", {recordId})) {
        // Each list name is followed by a slash, for example "友人/会社/". Null names are skipped, and
        // a record in no list gives an empty line.
        if (row[0])
            line += *row[0] + u'/';
    }
    return line;
}

std::vector<Candidate> searchCandidates(Database& db, const EntryState& state)
{
    std::string where;
    Params values;
    for (int field = 0; field < Field::Count; ++field) {
        const QString& box = state.boxes[boxOfField(Person::Primary, field)];
        if (box.isEmpty())
            continue;
        const std::string column = fieldColumn(field);
        where += isMailField(field)
            ? "EXISTS (SELECT 1 FROM メール WHERE メール.ID = 名簿." + column + " AND メール.アドレス = ?) AND "
            : column + " = ? AND ";
        values << box;
    }
    // The 配偶者フラグ = 0 condition is added only with a WHERE clause. With every box empty, rows are
    // listed without that filter.
    if (!where.empty())
        where = "WHERE " + where + "配偶者フラグ = 0 ";
    // The query fetches one row beyond maxCandidates, so a caller can tell that more matches exist
    // than it shows.
    values << maxCandidates + 1;
    std::vector<Candidate> candidates;
    db.forEach("SELECT ID, 姓, 名 FROM 名簿 " + where + "ORDER BY ふりがな COLLATE JA LIMIT ?", values,
               [&candidates](const RowReader& row) {
                   // Each candidate's name is the family and given names joined by a full-width
                   // space.
                   candidates.push_back({row.integer(0), row.text(1) + u'\u3000' + row.text(2)});
               });
    return candidates;
}
