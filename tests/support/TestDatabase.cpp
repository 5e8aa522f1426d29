#include "support/TestDatabase.h"

#include "store/Schema.h"

#include <QStringList>

using namespace Qt::StringLiterals;

const QByteArray TestDatabase::key = "test-key";

TestDatabase::TestDatabase()
{
    createDatabase(path(), key);
    database = std::make_unique<Database>(path(), key);
}

qint64 TestDatabase::addRecord(std::initializer_list<std::pair<const char*, QVariant>> columns)
{
    QStringList names;
    QStringList marks;
    Params values;
    for (const auto& [name, value] : columns) {
        names << QString::fromUtf8(name);
        marks << u"?"_s;
        values << value;
    }
    const QString sql = names.isEmpty() ? u"INSERT INTO 名簿 DEFAULT VALUES"_s
                                        : u"INSERT INTO 名簿 (%1) VALUES (%2)"_s.arg(names.join(u','), marks.join(u','));
    database->exec(sql.toStdString(), values);
    return database->lastInsertId();
}

qint64 TestDatabase::addMail(const QString& address)
{
    database->exec("INSERT INTO メール (名前, アドレス, ふりがな, キー) VALUES (' ', ?, ' ', ' ')", {address});
    return database->lastInsertId();
}

void TestDatabase::deleteRecordRow(qint64 id)
{
    database->exec("DELETE FROM 名簿 WHERE ID = ?", {id});
}

void TestDatabase::addGroup(const QString& group)
{
    database->exec("INSERT INTO コード (キー, 区分) VALUES (?, '名簿')", {group});
}

void TestDatabase::addMember(const QString& group, qint64 id)
{
    database->exec("INSERT INTO リスト一覧 (リスト名, ID) VALUES (?, ?)", {group, id});
}

void TestDatabase::makeOlder(std::initializer_list<SchemaPart> lacking)
{
    for (const SchemaPart part : lacking) {
        for (const QString& table : tablesOf(part)) {
            for (const Row& trigger : database->query("SELECT name FROM sqlite_master WHERE type = 'trigger' AND instr(sql, ?) > 0",
                                                      {table}))
                database->exec(u"DROP TRIGGER \"%1\""_s.arg(text(trigger[0])).toStdString());  // names of schema.sql's own
            database->exec(u"DROP TABLE \"%1\""_s.arg(table).toStdString());
        }
    }
    database->exec("PRAGMA user_version = 0");
}
