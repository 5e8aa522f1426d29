#include "roster/Groups.h"

#include "roster/RosterList.h"
#include "store/Database.h"
#include "store/Transaction.h"

QStringList groupNames(Database& db)
{
    QStringList names;
    for (const Row& row : db.query("SELECT キー FROM コード WHERE 区分 = '名簿'"))
        names << text(row[0]);
    return names;
}

GroupNameCheck checkNewGroupName(Database& db, const QString& name)
{
    if (name.isEmpty())
        return GroupNameCheck::Empty;
    if (name.contains(u'/'))
        return GroupNameCheck::HasSlash;
    if (name == allGroups)
        return GroupNameCheck::Reserved;
    if (db.scalar("SELECT キー FROM コード WHERE 区分 = '名簿' AND キー = ?", {name}))
        return GroupNameCheck::Taken;
    return GroupNameCheck::Ok;
}

void addGroup(Database& db, const QString& name)
{
    db.exec("INSERT INTO コード (キー, 区分) VALUES (?, '名簿')", {name});
}

void deleteGroup(Database& db, const QString& name)
{
    Transaction tx(db);
    db.exec("DELETE FROM コード WHERE 区分 = '名簿' AND キー = ?", {name});
    db.exec("DELETE FROM リスト一覧 WHERE リスト名 = ?", {name});
    tx.commit();
}

QStringList recordGroupRows(Database& db, qint64 recordId)
{
    QStringList rows;
    for (const Row& row : db.query("SELECT リスト名 FROM リスト一覧 WHERE ID = ?", {recordId}))
        rows << text(row[0]);
    return rows;
}

QString setRecordGroups(Database& db, qint64 recordId, const QStringList& groups)
{
    Transaction tx(db);
    db.exec("DELETE FROM リスト一覧 WHERE ID = ?", {recordId});
    QString line;
    for (const QString& group : groups) {
        if (group.trimmed().isEmpty())
            continue;
        db.exec("INSERT INTO リスト一覧 (リスト名, ID) VALUES (?, ?)", {group, recordId});
        line += group + u'/';
    }
    tx.commit();
    return line;
}

void startSelection(Database& db, const std::vector<qint64>& recordIds)
{
    Transaction tx(db);
    db.exec("DELETE FROM リスト一覧 WHERE 予備１ = 'クローン'");
    for (qint64 id : recordIds)
        db.exec("INSERT INTO リスト一覧 (ID, 予備１) VALUES (?, 'クローン')", {id});
    tx.commit();
}

void markRecord(Database& db, qint64 recordId)
{
    db.exec("INSERT INTO リスト一覧 (ID, 予備１) SELECT ?1, 'クローン' WHERE NOT EXISTS "
            "(SELECT 1 FROM リスト一覧 WHERE 予備１ = 'クローン' AND ID = ?1)",
            {recordId});
}

void markRecords(Database& db, const std::vector<qint64>& recordIds)
{
    Transaction tx(db);
    for (qint64 id : recordIds)
        markRecord(db, id);
    tx.commit();
}

void unmarkRecord(Database& db, qint64 recordId)
{
    db.exec("DELETE FROM リスト一覧 WHERE ID = ? AND 予備１ = 'クローン'", {recordId});
}

void replaceGroupMembers(Database& db, const QString& group, const std::vector<qint64>& recordIds)
{
    Transaction tx(db);
    db.exec("DELETE FROM リスト一覧 WHERE リスト名 = ?", {group});
    for (qint64 id : recordIds)
        db.exec("INSERT INTO リスト一覧 (リスト名, ID) VALUES (?, ?)", {group, id});
    tx.commit();
}
