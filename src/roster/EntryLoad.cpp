#include "EntryLoad.h"

#include "Database.h"

using namespace Qt::StringLiterals;

namespace {

constexpr const char* recordSql =
    "SELECT 姓, 名, 旧姓, ふりがな, サークルネーム, 入学年度, メール, 携帯電話, 携帯メール, "
    "郵便番号, 住所１, 住所２, ＴＥＬ, ＦＡＸ, 配偶者, 配偶者フラグ, ID FROM 名簿 WHERE ID = ?";
enum { PartnerColumn = Field::Count, FlagColumn, IdColumn };

bool isBlank(const Value& v)
{
    return !v || *v == u" "_s;
}

// The group names of a record, each followed by "/".
QString groupLine(Database& db, const QString& id)
{
    QString line;
    for (const Row& row : db.query("SELECT リスト名 FROM リスト一覧 WHERE ID = ?", {recordNumber(id)})) {
        if (row[0])
            line += *row[0] + u'/';
    }
    return line;
}

// Shows the address of the メール row a mail field names, and keeps its ID.
void loadMail(Database& db, EntryState& state, Person person, int field, const Value& mailId)
{
    if (isBlank(mailId))
        return;
    const auto address = db.scalar("SELECT アドレス FROM メール WHERE ID = ?", {recordNumber(*mailId)});
    if (!address)
        return;
    state.boxes[boxOfField(person, field)] = text(*address);
    state.mailIds[mailSlot(person, field)] = *mailId;
}

// The partner's own fields; a stored " " shows as a space, unlike the primary's.
void loadPartner(Database& db, EntryState& state, const Row& row)
{
    for (int field = 0; field < personalFieldCount; ++field) {
        if (isMailField(field))
            loadMail(db, state, Person::Partner, field, row[field]);
        else
            state.boxes[boxOfField(Person::Partner, field)] = text(row[field]);
    }
    state.groupLines[1] = groupLine(db, state.partnerId);
}

} // namespace

std::optional<EntryState> loadEntry(Database& db, qint64 recordId)
{
    const Rows rows = db.query(recordSql, {recordId});
    if (rows.empty())
        return std::nullopt;
    const Row& row = rows.front();
    EntryState state;
    state.recordId = text(row[IdColumn]);
    for (int field = 0; field < Field::Count; ++field) {
        if (isMailField(field))
            loadMail(db, state, Person::Primary, field, row[field]);
        else if (!isBlank(row[field]))
            state.boxes[boxOfField(Person::Primary, field)] = *row[field];
    }
    state.groupLines[0] = groupLine(db, state.recordId);
    state.sharedEnabled = text(row[FlagColumn]).toLongLong() == 0;
    if (isBlank(row[PartnerColumn]))
        return state;
    state.partnerId = *row[PartnerColumn];
    const Rows partner = db.query(recordSql, {recordNumber(state.partnerId)});
    if (!partner.empty())
        loadPartner(db, state, partner.front());
    return state;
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
    if (!where.empty())
        where = "WHERE " + where + "配偶者フラグ = 0 ";
    std::vector<Candidate> candidates;
    db.forEach("SELECT ID, 姓, 名 FROM 名簿 " + where + "ORDER BY ふりがな COLLATE JA", values,
               [&candidates](const RowReader& row) {
                   candidates.push_back({row.text(0).toLongLong(), row.text(1) + u'\u3000' + row.text(2)});
               });
    return candidates;
}
