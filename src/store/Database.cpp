#include "store/Database.h"

#include "store/JaCollation.h"
#include "store/JetLike.h"
#include "store/OpenChecks.h"
#include "store/Schema.h"
#include "store/WholeFile.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <cstring>

using namespace Qt::StringLiterals;

namespace {

constexpr int busyTimeoutMs = 5000;

QString engineMessage(sqlite3* db)
{
    return QString::fromUtf8(sqlite3_errmsg(db));
}

} // namespace

struct Database::Statement {
    sqlite3_stmt* stmt = nullptr;
    bool running = false;  // a forEach is reading its rows
    ~Statement() { sqlite3_finalize(stmt); }
};

Database::Database(const QString& path, const QByteArray& key, Access access, Check check) : file(path), password(key)
{
    try {
        checkFileAccess(path, access == Access::ReadWrite);
        openKeyed(key, access);
        configure(access, check);
    } catch (const DbError& e) {
        statements.clear();
        sqlite3_close(db);
        db = nullptr;
        throw DbOpenError(u"データベースファイルを開けません。\n%1\n%2"_s.arg(QDir::toNativeSeparators(path), openCause(e, path)),
                          e.engineCode());
    }
}

// Opens the existing file and proves the password by reading the schema. A
// snapshot is opened immutable: the engine takes no locks and makes no working files.
void Database::openKeyed(const QByteArray& key, Access access)
{
    QByteArray name = QFile::encodeName(file);
    int flags = SQLITE_OPEN_NOMUTEX | (access == Access::ReadWrite ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY);
    if (access == Access::Snapshot) {
        name = "file:" + QFile::encodeName(QFileInfo(file).absoluteFilePath()).toPercentEncoding("/") + "?immutable=1";
        flags |= SQLITE_OPEN_URI;
    }
    if (sqlite3_open_v2(name.constData(), &db, flags, nullptr) != SQLITE_OK) {
        if (!db)
            throw DbError(u"メモリが足りません。"_s);
        fail();
    }
    sqlite3_key(db, key.constData(), int(key.size()));
    exec("SELECT count(*) FROM sqlite_master");
}

// Everything is checked before anything is written: the tables and columns, the
// file's soundness and that this connection may write; only then WAL is set.
void Database::configure(Access access, Check check)
{
    sqlite3_busy_timeout(db, busyTimeoutMs);
    registerJetLike(db);
    registerJaCollation(db);
    checkSchema(*this);
    if (check == Check::Full)
        checkIntegrity(*this);
    else
        exec("SELECT max(ID) FROM 名簿");
    setCache(Cache::Usual);
    if (access != Access::ReadWrite)
        return;
    exec("BEGIN IMMEDIATE");
    exec("COMMIT");
    exec("PRAGMA journal_mode=WAL");
}

// Every page read from the file is decrypted: keep the roster in memory, and
// the pages a bulk change touches until its commit.
void Database::setCache(Cache size)
{
    exec(size == Cache::Bulk ? "PRAGMA cache_size = -262144"
         : size == Cache::Passing ? "PRAGMA cache_size = -2048"
                                  : "PRAGMA cache_size = -32768");
}

Database::~Database()
{
    statements.clear();
    sqlite3_close(db);
}

// The engine's words; the statement's text is for developers, not for the user.
void Database::fail() const
{
    throw DbError(engineMessage(db), sqlite3_errcode(db));
}

Database::Statement& Database::prepare(std::string_view sql, const Params& params)
{
    auto& slot = statements[std::string(sql)];
    if (!slot) {
        auto s = std::make_unique<Statement>();
        if (sqlite3_prepare_v2(db, sql.data(), int(sql.size()), &s->stmt, nullptr) != SQLITE_OK)
            fail();
        slot = std::move(s);
    }
    if (slot->running)
        throw DbError(u"実行中の文を入れ子で実行しようとしました。\n(%1)"_s.arg(QString::fromUtf8(sql.data(), qsizetype(sql.size()))));
    sqlite3_stmt* stmt = slot->stmt;
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    for (int i = 0; i < params.size(); ++i) {
        if (bind(stmt, i + 1, params[i]) != SQLITE_OK)
            fail();
    }
    return *slot;
}

// Binds a value as what it is: NULL, an integer (booleans as 1 and 0), a real or a text.
int Database::bind(sqlite3_stmt* stmt, int index, const QVariant& p) const
{
    if (p.isNull())
        return sqlite3_bind_null(stmt, index);
    switch (p.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return sqlite3_bind_int64(stmt, index, p.toLongLong());
    case QMetaType::Float:
    case QMetaType::Double:
        return sqlite3_bind_double(stmt, index, p.toDouble());
    case QMetaType::QString: {
        const QString s = p.toString();
        return sqlite3_bind_text16(stmt, index, s.utf16(), int(s.size() * 2), SQLITE_TRANSIENT);
    }
    default:
        throw DbError(u"この種類の値は保存できません: %1"_s.arg(QString::fromUtf8(p.typeName())));
    }
}

void Database::exec(std::string_view sql, const Params& params)
{
    forEach(sql, params, [](const RowReader&) {});
}

void Database::forEach(std::string_view sql, const Params& params,
                       const std::function<void(const RowReader&)>& callback)
{
    Statement& statement = prepare(sql, params);
    sqlite3_stmt* stmt = statement.stmt;
    statement.running = true;
    // Whatever happens, the statement is reset and free for the next call.
    const auto done = qScopeGuard([&statement] {
        sqlite3_reset(statement.stmt);
        statement.running = false;
    });
    const RowReader reader(stmt);
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        callback(reader);
    if (rc != SQLITE_DONE)
        fail();
}

Rows Database::query(std::string_view sql, const Params& params)
{
    Rows rows;
    forEach(sql, params, [&rows](const RowReader& reader) {
        Row row;
        row.reserve(reader.columns());
        for (int c = 0; c < reader.columns(); ++c)
            row.push_back(reader.value(c));
        rows.push_back(std::move(row));
    });
    return rows;
}

std::optional<Value> Database::scalar(std::string_view sql, const Params& params)
{
    Rows rows = query(sql, params);
    if (rows.empty())
        return std::nullopt;
    return rows.front().front();
}

namespace {

// A second connection to a copy, keyed with the same password.
sqlite3* openCopy(const QString& path, const QByteArray& key, int flags)
{
    sqlite3* copy = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &copy, flags, nullptr) != SQLITE_OK) {
        const QString cause = copy ? QString::fromUtf8(sqlite3_errmsg(copy)) : QString();
        sqlite3_close(copy);
        throw DbError(u"%1\n%2"_s.arg(QDir::toNativeSeparators(path), cause));
    }
    sqlite3_key(copy, key.constData(), int(key.size()));
    return copy;
}

void runBackup(sqlite3* to, sqlite3* from, const QString& what)
{
    sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
    if (!backup)
        throw DbError(u"%1\n%2"_s.arg(what, QString::fromUtf8(sqlite3_errmsg(to))));
    sqlite3_backup_step(backup, -1);
    if (sqlite3_backup_finish(backup) != SQLITE_OK)
        throw DbError(u"%1\n%2"_s.arg(what, QString::fromUtf8(sqlite3_errmsg(to))));
}

} // namespace

void Database::copyTo(const QString& target)
{
    sqlite3* copy = openCopy(target, password, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    const auto close = qScopeGuard([copy] { sqlite3_close(copy); });
    const QString what = u"バックアップを書けません: %1"_s.arg(QDir::toNativeSeparators(target));
    runBackup(copy, db, what);
    // The copy carries the roster's WAL mode in its header: make it a single file.
    if (sqlite3_exec(copy, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr) != SQLITE_OK)
        throw DbError(u"%1\n%2"_s.arg(what, QString::fromUtf8(sqlite3_errmsg(copy))));
}

void Database::restoreFrom(const Database& source)
{
    statements.clear();
    runBackup(db, source.db, u"元に戻せません: %1"_s.arg(QDir::toNativeSeparators(source.path())));
}

// The copy is written whole beside the file (a crash leaves it a leftover that
// the next writer there removes), then renamed over it with the connection closed.
void Database::changePassword(const QByteArray& newKey)
{
    const QString what = u"パスワードを変えられません: %1"_s.arg(QDir::toNativeSeparators(file));
    WholeFile copy(file);
    if (const int error = copy.create())
        throw DbError(u"%1\n%2"_s.arg(what, QString::fromLocal8Bit(std::strerror(error))));
    {
        sqlite3* target = openCopy(copy.temporaryPath(), newKey, SQLITE_OPEN_READWRITE);
        const auto close = qScopeGuard([target] { sqlite3_close(target); });
        runBackup(target, db, what);
    }
    statements.clear();
    sqlite3_close(db);
    db = nullptr;
    const bool othersOpen = QFileInfo::exists(file + u"-wal"_s);  // the last connection to close removes it
    const int error = othersOpen ? 0 : copy.commit();
    if (othersOpen || error) {
        copy.discard();
        openKeyed(password, Access::ReadWrite);
        configure(Access::ReadWrite, Check::Light);
        throw DbError(othersOpen ? u"%1\nほかのプログラムがこの名簿を開いています。閉じてから、もう一度実行してください。"_s.arg(what)
                                 : u"%1\n%2"_s.arg(what, QString::fromLocal8Bit(std::strerror(error))));
    }
    password = newKey;
    openKeyed(password, Access::ReadWrite);
    configure(Access::ReadWrite, Check::Light);
}

bool needsAnotherPassword(const DbError& error, const QString& path)
{
    return error.engineCode() == SQLITE_NOTADB && !isPlainSqliteFile(path);
}

QString Database::engineVersion()
{
    return QString::fromLatin1(sqlite3_libversion());
}

QString Database::cipherVersion()
{
    sqlite3* memory = nullptr;
    sqlite3_open(":memory:", &memory);
    QString version;
    sqlite3_exec(memory, "PRAGMA cipher_version", [](void* out, int, char** values, char**) {
        *static_cast<QString*>(out) = QString::fromUtf8(values[0] ? values[0] : "");
        return 0;
    }, &version, nullptr);
    sqlite3_close(memory);
    return version;
}

int Database::changes() const
{
    return sqlite3_changes(db);
}

bool Database::readOnly() const
{
    return sqlite3_db_readonly(db, "main") == 1;
}

qint64 Database::lastInsertId() const
{
    return sqlite3_last_insert_rowid(db);
}

bool Database::inTransaction() const
{
    return sqlite3_get_autocommit(db) == 0;
}

int RowReader::columns() const
{
    return sqlite3_column_count(stmt);
}

bool RowReader::isNull(int column) const
{
    return sqlite3_column_type(stmt, column) == SQLITE_NULL;
}

qint64 RowReader::integer(int column) const
{
    return sqlite3_column_int64(stmt, column);
}

QString RowReader::text(int column) const
{
    auto* utf8 = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return QString::fromUtf8(utf8, sqlite3_column_bytes(stmt, column));
}

Value RowReader::value(int column) const
{
    if (isNull(column))
        return std::nullopt;
    return text(column);
}
