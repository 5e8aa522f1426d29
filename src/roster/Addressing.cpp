/*
 * Converts a record's Addressing to and from two tables. 宛名 holds one row of texts per record ID;
 * 連名 holds up to maxJointNames joint names, numbered by 順. Both loaders return empty data when the
 * roster lacks the Addressing schema part. saveAddressing always deletes the record's rows first,
 * then writes only what is non-empty. Blank texts are bound as SQL NULL.
 */
#include "roster/Addressing.h"

#include "store/SchemaSteps.h"

using namespace Qt::StringLiterals;

const QString officeHonorific = u"御中"_s;

namespace {

Value orNull(const QString& text)
{
    // Text that is only whitespace becomes a null Value. Other text is kept as given, untrimmed.
    return text.trimmed().isEmpty() ? Value() : Value(text);
}

QVariant bound(const QString& text)
{
    const Value v = orNull(text);
    return v ? QVariant(*v) : QVariant();
}

// The kind as stored: none without a care-of name.
QVariant boundKind(const Addressing& a)
{
    // A kind is stored only when there is also a care-of name.
    return a.careOfName.trimmed().isEmpty() || !a.careOfKind ? QVariant() : QVariant(careOfKindName(*a.careOfKind));
}

} // namespace

QString careOfKindName(CareOfKind kind)
{
    return kind == CareOfKind::Company ? u"気付"_s : u"様方"_s;
}

std::optional<CareOfKind> careOfKindNamed(const QString& text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    // The comparison is exact, untrimmed, while blankness is tested after trimming.
    return text == careOfKindName(CareOfKind::Company) ? CareOfKind::Company : CareOfKind::Home;
}

bool Addressing::isEmpty() const
{
    for (const QString* field : {&honorific, &careOfName, &company, &department, &title}) {
        if (!field->trimmed().isEmpty())
            return false;
    }
    // A joint list counts even when its names are blank, so such an addressing still writes a 宛名
    // row.
    return joint.empty();
}

QString Addressing::careOfLine() const
{
    if (careOfName.trimmed().isEmpty())
        return {};
    // A missing kind prints as 様方: 鈴木 with no kind gives 鈴木様方.
    return careOfName.trimmed() + careOfKindName(careOfKind.value_or(CareOfKind::Home));
}

QString Addressing::companyLine() const
{
    QStringList parts;
    for (const QString& part : {company.trimmed(), department.trimmed()}) {
        if (!part.isEmpty())
            parts << part;
    }
    return parts.join(u'\u3000');
}

const QStringList& honorificChoices()
{
    static const QStringList choices{u"様"_s, u"殿"_s, u"先生"_s, officeHonorific, u"君"_s, u"くん"_s, u"ちゃん"_s};
    return choices;
}

QHash<qint64, Addressing> loadAddressings(Database& db)
{
    QHash<qint64, Addressing> all;
    if (!hasPart(db, SchemaPart::Addressing))
        return all;
    db.forEach("SELECT ID, 敬称, 方書, 方書種別, 会社, 部署, 役職 FROM 宛名", {}, [&](const RowReader& r) {
        // operator[] creates the entry on first use. A record whose only rows are in 連名 still gets
        // an Addressing, with empty texts.
        Addressing& a = all[r.integer(0)];
        a.honorific = r.text(1);
        a.careOfName = r.text(2);
        a.careOfKind = careOfKindNamed(r.text(3));
        a.company = r.text(4);
        a.department = r.text(5);
        a.title = r.text(6);
    });
    db.forEach("SELECT ID, 姓, 名, 敬称 FROM 連名 ORDER BY ID, 順", {}, [&](const RowReader& r) {
        Addressing& a = all[r.integer(0)];
        // The rows arrive ordered by ID and 順, so the cap keeps each record's first maxJointNames
        // names.
        if (int(a.joint.size()) < Addressing::maxJointNames)
            a.joint.push_back({r.text(1), r.text(2), r.text(3)});
    });
    return all;
}

Addressing loadAddressing(Database& db, qint64 id)
{
    Addressing a;
    if (!hasPart(db, SchemaPart::Addressing))
        return a;
    db.forEach("SELECT 敬称, 方書, 方書種別, 会社, 部署, 役職 FROM 宛名 WHERE ID = ?", {id}, [&](const RowReader& r) {
        a = {r.text(0), r.text(1), careOfKindNamed(r.text(2)), r.text(3), r.text(4), r.text(5), {}};
    });
    db.forEach("SELECT 姓, 名, 敬称 FROM 連名 WHERE ID = ? ORDER BY 順 LIMIT ?", {id, Addressing::maxJointNames},
               [&](const RowReader& r) { a.joint.push_back({r.text(0), r.text(1), r.text(2)}); });
    return a;
}

void saveAddressing(Database& db, qint64 id, const Addressing& a)
{
    // 連名 rows are removed before 宛名, and both go before the empty check. Saving an empty
    // addressing therefore erases the record's rows.
    db.exec("DELETE FROM 連名 WHERE ID = ?", {id});
    db.exec("DELETE FROM 宛名 WHERE ID = ?", {id});
    if (a.isEmpty())
        return;
    db.exec("INSERT INTO 宛名 (ID, 敬称, 方書, 方書種別, 会社, 部署, 役職) VALUES (?, ?, ?, ?, ?, ?, ?)",
            {id, bound(a.honorific), bound(a.careOfName), boundKind(a), bound(a.company), bound(a.department), bound(a.title)});
    int order = 0;
    for (const JointName& n : a.joint) {
        // Only names actually stored count toward the cap, and 順 runs 1, 2, … without gaps. A
        // joint name with a blank family and a blank given name is skipped.
        if (order == Addressing::maxJointNames)
            break;
        if (n.given.trimmed().isEmpty() && n.family.trimmed().isEmpty())
            continue;
        db.exec("INSERT INTO 連名 (ID, 順, 姓, 名, 敬称) VALUES (?, ?, ?, ?, ?)",
                {id, ++order, bound(n.family), bound(n.given), bound(n.honorific)});
    }
}
