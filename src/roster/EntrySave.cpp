#include "roster/EntrySave.h"

#include "store/Database.h"
#include "store/Transaction.h"

using namespace Qt::StringLiterals;

namespace {

const QString recordGone = u"この名簿データは削除されています。"_s;

// "UPDATE 名簿 SET 姓 = ?, ..., ＦＡＸ = ?" followed by the given tail.
std::string updatePersonSql(const char* tail)
{
    std::string sql = "UPDATE 名簿 SET ";
    for (int field = 0; field < Field::Count; ++field)
        sql += std::string(fieldColumn(field)) + " = ?, ";
    sql.resize(sql.size() - 2);
    return sql + tail;
}

// The value a mail box stores: its メール row, edited in place, found or created.
QVariant mailValue(Database& db, const EntryState& state, Person person, int field)
{
    const QString& address = state.boxes[boxOfField(person, field)];
    const RecordId& mailId = state.mailIds[mailSlot(person, field)];
    if (address.isEmpty())
        return blankValue;
    if (mailId) {
        db.exec("UPDATE メール SET アドレス = ? WHERE ID = ?", {address, *mailId});
        return QString::number(*mailId);
    }
    const auto& b = state.boxes;
    return QString::number(mailch(db, address, b[boxOfField(person, Field::Surname)],
                                  b[boxOfField(person, Field::GivenName)], b[boxOfField(person, Field::Reading)]));
}

// The fourteen values of a person, empty boxes as " ", then the record ID.
Params personValues(Database& db, const EntryState& state, Person person, qint64 id)
{
    Params values;
    for (int field = 0; field < Field::Count; ++field) {
        if (isMailField(field))
            values << mailValue(db, state, person, field);
        else
            values << storedText(state.boxes[boxOfField(person, field)]);
    }
    values << id;
    return values;
}

// A new 名簿 row, marked until doubleset fills it; its ID.
qint64 newRow(Database& db, const QString& mark)
{
    db.exec("INSERT INTO 名簿 (キー) VALUES (?)", {mark});
    return db.lastInsertId();
}

// Runs an UPDATE of one stored row; a row another program deleted meanwhile
// fails the whole save, which then rolls back.
void updateRow(Database& db, const std::string& sql, const Params& values, const QString& whenGone)
{
    db.exec(sql, values);
    if (db.changes() == 0)
        throw DbError(whenGone);
}

bool partnerSectionEmpty(const EntryState& state)
{
    for (int field = 0; field < personalFieldCount; ++field) {
        if (!state.boxes[boxOfField(Person::Partner, field)].isEmpty())
            return false;
    }
    return true;
}

bool recordExists(Database& db, qint64 id)
{
    return db.scalar("SELECT ID FROM 名簿 WHERE ID = ?", {id}).has_value();
}

// A partner row that was gone when the entry was loaded leaves an empty section
// and stays linked as it was; one that vanished under shown data fails the save.
void linkAndWritePartner(Database& db, const EntryState& state, qint64 mn, qint64 sb, const char* tail)
{
    db.exec("UPDATE 名簿 SET 配偶者 = ? WHERE ID = ?", {QString::number(sb), mn});
    db.exec(updatePersonSql(tail), personValues(db, state, Person::Partner, sb));
    if (db.changes() == 0 && !partnerSectionEmpty(state))
        throw DbError(u"副情報の名簿データは削除されています。"_s);
}

} // namespace

SaveResult saveEntry(Database& db, const EntryState& state)
{
    if (state.boxes[Field::Surname].isEmpty() && state.boxes[Field::GivenName].isEmpty())
        return SaveResult::NameRequired;
    Transaction tx(db);
    if (state.recordId)
        updatedb(db, state);
    else
        insertdb(db, state);
    tx.commit();
    return SaveResult::Saved;
}

void insertdb(Database& db, const EntryState& state)
{
    const qint64 mn = newRow(db, u"INST_MAIN"_s);
    const RecordId sb = hasPartnerName(state) ? RecordId(newRow(db, u"INST_SUB"_s)) : std::nullopt;
    doubleset(db, state, mn, sb);
    saveAddressing(db, mn, state.addressing);
}

void doubleset(Database& db, const EntryState& state, qint64 mn, RecordId sb)
{
    static const std::string primarySql = updatePersonSql(", キー = ' ' WHERE ID = ?");
    updateRow(db, primarySql, personValues(db, state, Person::Primary, mn), recordGone);
    if (sb)
        linkAndWritePartner(db, state, mn, *sb, ", 配偶者フラグ = 1, キー = ' ' WHERE ID = ?");
}

void updatedb(Database& db, const EntryState& state)
{
    const qint64 id = *state.recordId;
    // A partner typed for a record without one, or whose partner row is gone.
    if (hasPartnerName(state) && (!state.partnerId || !recordExists(db, *state.partnerId))) {
        doubleset(db, state, id, newRow(db, u"INST_SUB"_s));
    } else {
        static const std::string primarySql = updatePersonSql(" WHERE ID = ?");
        updateRow(db, primarySql, personValues(db, state, Person::Primary, id), recordGone);
        if (state.partnerId)
            linkAndWritePartner(db, state, id, *state.partnerId, ", 配偶者フラグ = 1 WHERE ID = ?");
    }
    saveAddressing(db, id, state.addressing);
}

qint64 mailch(Database& db, const QString& m, const QString& n1, const QString& n2, const QString& n3)
{
    if (const auto id = db.scalar("SELECT ID FROM メール WHERE アドレス = ?", {m}))
        return integerOf(*id);
    db.exec("INSERT INTO メール (名前, アドレス, ふりがな, キー) VALUES (?, ?, ?, ' ')", {n1 + u'\u3000' + n2, m, storedText(n3)});
    return db.lastInsertId();
}

qint64 insertImportedRecord(Database& db, const std::array<QString, Field::Count>& fields)
{
    static const std::string sql = [] {
        std::string s = "INSERT INTO 名簿 (" + fieldColumnList() + ", キー) VALUES (";
        for (int field = 0; field < Field::Count; ++field)
            s += "?, ";
        return s + "' ')";
    }();
    const auto field = [&fields](int f) -> const QString& { return fields[size_t(f)]; };
    Params values;
    for (int f = 0; f < Field::Count; ++f) {
        values << (isMailField(f) && !field(f).isEmpty()
                       ? QString::number(mailch(db, field(f), field(Field::Surname), field(Field::GivenName), field(Field::Reading)))
                       : storedText(field(f)));
    }
    db.exec(sql, values);
    return db.lastInsertId();
}

void deleteEntry(Database& db, qint64 recordId)
{
    Transaction tx(db);
    const auto partner = db.scalar("SELECT 配偶者 FROM 名簿 WHERE ID = ?", {recordId});
    if (const auto partnerId = partner ? idOf(*partner) : std::nullopt)
        db.exec("DELETE FROM 名簿 WHERE ID = ?", {*partnerId});
    db.exec("DELETE FROM 名簿 WHERE ID = ?", {recordId});
    tx.commit();
}

void unlinkPartner(Database& db, qint64 recordId, qint64 partnerId)
{
    Transaction tx(db);
    db.exec("UPDATE 名簿 SET 配偶者 = ' ' WHERE ID = ?", {recordId});
    db.exec("UPDATE 名簿 SET 配偶者フラグ = 0 WHERE ID = ?", {partnerId});
    tx.commit();
}
