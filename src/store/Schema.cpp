#include "store/Schema.h"

#include "store/Database.h"
#include "store/DbError.h"
#include "store/PrintProfileTable.h"
#include "store/SchemaSteps.h"
#include "store/WholeFile.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <cerrno>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// The statement listing a table's columns (name in column 1). The engine takes
// no parameter here; the name is one of schema.sql's own, quoted as an identifier.
std::string tableInfoSql(const QString& table)
{
    QString quoted = table;
    quoted.replace(u'"', u"\"\""_s);
    return (u"PRAGMA table_info(\"%1\")"_s.arg(quoted)).toStdString();
}

QStringList column(sqlite3* db, const std::string& sql, int index)
{
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr);
    QStringList values;
    while (sqlite3_step(stmt) == SQLITE_ROW)
        values << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, index)));
    sqlite3_finalize(stmt);
    return values;
}

// 標準 with the default offset, in the schema's transaction.
bool insertStandardProfile(sqlite3* db)
{
    const OffsetMm standard;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, standardProfileSql, -1, &stmt, nullptr) != SQLITE_OK)
        return false;
    sqlite3_bind_double(stmt, 1, standard.right);
    sqlite3_bind_double(stmt, 2, standard.down);
    const bool done = sqlite3_step(stmt) == SQLITE_DONE;
    sqlite3_finalize(stmt);
    return done;
}

// The schema and 標準 written into a new file, in one transaction; the engine's
// message when that fails.
QString fillNewRoster(const QString& file, const QByteArray& key)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    const auto close = qScopeGuard([db] { sqlite3_close(db); });
    sqlite3_key(db, key.constData(), int(key.size()));
    const QByteArray script = QByteArray("PRAGMA journal_mode=WAL; BEGIN; ") + schemaSql
        + "; PRAGMA user_version = " + QByteArray::number(currentSchemaVersion()) + ';';
    char* error = nullptr;
    if (sqlite3_exec(db, script.constData(), nullptr, nullptr, &error) == SQLITE_OK && insertStandardProfile(db)
        && sqlite3_exec(db, "COMMIT", nullptr, nullptr, &error) == SQLITE_OK)
        return {};
    const QString cause = QString::fromUtf8(error ? error : sqlite3_errmsg(db));
    sqlite3_free(error);
    return cause;
}

} // namespace

const SchemaTables& schemaTables()
{
    static const SchemaTables tables = [] {
        sqlite3* db = nullptr;
        sqlite3_open(":memory:", &db);
        const auto close = qScopeGuard([db] { sqlite3_close(db); });
        sqlite3_exec(db, schemaSql, nullptr, nullptr, nullptr);
        SchemaTables result;
        for (const QString& table :
             column(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' ORDER BY rowid", 0))
            result.emplace_back(table, column(db, tableInfoSql(table), 1));
        return result;
    }();
    return tables;
}

void checkSchema(Database& db)
{
    const int version = schemaVersion(db);
    if (version > currentSchemaVersion())
        throw DbError(u"新しい版の Rostera で作られた名簿です（スキーマ %1、この Rostera は %2 まで）。"
                      u"名簿を傷めないよう、開きません。Rostera を新しい版にしてください。"_s.arg(version).arg(currentSchemaVersion()));
    const QStringList required = tablesRequired(version);
    for (const auto& [table, columns] : schemaTables()) {
        if (!required.contains(table))
            continue;
        QStringList present;
        for (const Row& row : db.query(tableInfoSql(table)))
            present << text(row[1]);
        if (present.isEmpty())
            throw DbError(u"表「%1」がありません。"_s.arg(table));
        for (const QString& c : columns) {
            if (!present.contains(c, Qt::CaseInsensitive))
                throw DbError(u"表「%1」に列「%2」がありません。"_s.arg(table, c));
        }
    }
}

bool isEmptyFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.size() == 0;
}

void createDatabase(const QString& path, const QByteArray& key)
{
    const QString shown = QDir::toNativeSeparators(path);
    const auto exists = [&shown] { return DbOpenError(u"ファイルが既にあります: %1"_s.arg(shown)); };
    if (QFileInfo::exists(path) && !isEmptyFile(path))
        throw exists();
    WholeFile file(path);
    if (const int error = file.create())
        throw DbOpenError(u"ファイルを作れません: %1\n%2"_s.arg(shown, QString::fromLocal8Bit(std::strerror(error))));
    const QString cause = fillNewRoster(file.temporaryPath(), key);
    if (!cause.isEmpty())
        throw DbOpenError(u"データベースを作れません: %1\n%2"_s.arg(shown, cause));
    if (isEmptyFile(path))  // left by a creation cut short
        QFile::remove(path);
    if (const int error = file.commit(WholeFile::Placing::New)) {
        if (error == EEXIST)
            throw exists();
        throw DbOpenError(u"ファイルを作れません: %1\n%2"_s.arg(shown, QString::fromLocal8Bit(std::strerror(error))));
    }
}
