#include "EntrySave.h"

#include "Database.h"
#include "Transaction.h"

using namespace Qt::StringLiterals;

namespace {

const QString blank = u" "_s;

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
QString mailValue(Database& db, const EntryState& state, Person person, int field)
{
    const QString& address = state.boxes[boxOfField(person, field)];
    const QString& mailId = state.mailIds[mailSlot(person, field)];
    if (!mailId.isEmpty()) {
        if (address.isEmpty())
            return blank;
        db.exec("UPDATE メール SET アドレス = ? WHERE ID = ?", {address, recordNumber(mailId)});
        return mailId;
    }
    if (address.isEmpty())
        return blank;
    const auto& b = state.boxes;
    return mailch(db, address, b[boxOfField(person, Field::Surname)], b[boxOfField(person, Field::GivenName)],
                  b[boxOfField(person, Field::Reading)]);
}

// The fourteen values of a person, empty boxes as " ", then the record ID.
Params personValues(Database& db, const EntryState& state, Person person, const QString& id)
{
    Params values;
    for (int field = 0; field < Field::Count; ++field) {
        const QString& box = state.boxes[boxOfField(person, field)];
        if (isMailField(field))
            values << mailValue(db, state, person, field);
        else
            values << (box.isEmpty() ? blank : box);
    }
    values << recordNumber(id);
    return values;
}

// A new 名簿 row, marked until doubleset fills it; its ID.
QString newRow(Database& db, const QString& mark)
{
    db.exec("INSERT INTO 名簿 (キー) VALUES (?)", {mark});
    return QString::number(db.lastInsertId());
}

bool recordExists(Database& db, const QString& id)
{
    return db.scalar("SELECT ID FROM 名簿 WHERE ID = ?", {recordNumber(id)}).has_value();
}

void linkAndWritePartner(Database& db, const EntryState& state, const QString& mn, const QString& sb, const char* tail)
{
    db.exec("UPDATE 名簿 SET 配偶者 = ? WHERE ID = ?", {sb, recordNumber(mn)});
    db.exec(updatePersonSql(tail), personValues(db, state, Person::Partner, sb));
}

} // namespace

SaveResult saveEntry(Database& db, const EntryState& state)
{
    if (state.boxes[Field::Surname].isEmpty() && state.boxes[Field::GivenName].isEmpty())
        return SaveResult::NameRequired;
    Transaction tx(db);
    if (state.recordId.isEmpty())
        insertdb(db, state);
    else
        updatedb(db, state);
    tx.commit();
    return SaveResult::Saved;
}

void insertdb(Database& db, const EntryState& state)
{
    const QString mn = newRow(db, u"INST_MAIN"_s);
    const QString sb = hasPartnerName(state) ? newRow(db, u"INST_SUB"_s) : QString();
    doubleset(db, state, mn, sb);
}

void doubleset(Database& db, const EntryState& state, const QString& mn, const QString& sb)
{
    static const std::string primarySql = updatePersonSql(", キー = ' ' WHERE ID = ?");
    db.exec(primarySql, personValues(db, state, Person::Primary, mn));
    if (!sb.isEmpty())
        linkAndWritePartner(db, state, mn, sb, ", 配偶者フラグ = 1, キー = ' ' WHERE ID = ?");
}

void updatedb(Database& db, const EntryState& state)
{
    // A partner typed for a record without one, or whose partner row is gone.
    if (hasPartnerName(state) && (state.partnerId.isEmpty() || !recordExists(db, state.partnerId))) {
        doubleset(db, state, state.recordId, newRow(db, u"INST_SUB"_s));
        return;
    }
    static const std::string primarySql = updatePersonSql(" WHERE ID = ?");
    db.exec(primarySql, personValues(db, state, Person::Primary, state.recordId));
    if (!state.partnerId.isEmpty())
        linkAndWritePartner(db, state, state.recordId, state.partnerId, ", 配偶者フラグ = 1 WHERE ID = ?");
}

QString mailch(Database& db, const QString& m, const QString& n1, const QString& n2, const QString& n3)
{
    if (const auto id = db.scalar("SELECT ID FROM メール WHERE アドレス = ?", {m}))
        return text(*id);
    db.exec("INSERT INTO メール (名前, アドレス, ふりがな, キー) VALUES (?, ?, ?, ' ')",
            {n1 + u'\u3000' + n2, m, n3.isEmpty() ? blank : n3});
    return QString::number(db.lastInsertId());
}

void deleteEntry(Database& db, const QString& recordId)
{
    Transaction tx(db);
    const auto partner = db.scalar("SELECT 配偶者 FROM 名簿 WHERE ID = ?", {recordNumber(recordId)});
    if (partner && *partner && **partner != blank)
        db.exec("DELETE FROM 名簿 WHERE ID = ?", {recordNumber(**partner)});
    db.exec("DELETE FROM 名簿 WHERE ID = ?", {recordNumber(recordId)});
    tx.commit();
}

void unlinkPartner(Database& db, const QString& recordId, const QString& partnerId)
{
    Transaction tx(db);
    db.exec("UPDATE 名簿 SET 配偶者 = ' ' WHERE ID = ?", {recordNumber(recordId)});
    db.exec("UPDATE 名簿 SET 配偶者フラグ = 0 WHERE ID = ?", {recordNumber(partnerId)});
    tx.commit();
}
