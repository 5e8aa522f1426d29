#pragma once

#include "store/DbError.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// A column value as read: nullopt is SQL NULL.
using Value = std::optional<QString>;
using Row = std::vector<Value>;
using Rows = std::vector<Row>;
using Params = QVariantList;

// The text of a value, NULL read as empty.
inline QString text(const Value& v) { return v.value_or(QString()); }

// The value of an integer column (an ID, a flag, a count), NULL read as 0.
inline qint64 integerOf(const Value& v) { return v ? v->toLongLong() : 0; }

// The current row of a running query.
class RowReader {
public:
    explicit RowReader(sqlite3_stmt* statement) : stmt(statement) {}
    int columns() const;
    bool isNull(int column) const;
    qint64 integer(int column) const;
    // The column's text, NULL read as empty.
    QString text(int column) const;
    Value value(int column) const;

private:
    sqlite3_stmt* stmt;
};

// One open connection to the encrypted roster file. Every value enters SQL as a
// bound parameter; prepared statements are kept for reuse.
class Database {
public:
    enum class Access {
        ReadWrite,  // the roster in use, in WAL mode
        ReadOnly,   // read beside a writer; never written
        Snapshot,   // a backup: read as an unchanging file, no working files made (read-only media too)
    };

    // How much of the file is read to prove it sound before use.
    enum class Check {
        Full,  // the engine's quick check of every page
        Light,  // the schema and the roster's last record: for a file closed cleanly last time
    };
    // Opens an existing file with the password after checking that it can be
    // read (and written, for ReadWrite), holds every table and column of the
    // schema and is sound; throws DbOpenError naming the file and the cause.
    // Nothing is created or changed when it fails.
    Database(const QString& path, const QByteArray& key, Access access = Access::ReadWrite, Check check = Check::Full);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void exec(std::string_view sql, const Params& params = {});
    Rows query(std::string_view sql, const Params& params = {});
    // Runs a query and hands each row to the callback as it is read. The callback
    // may run other statements, but not the same statement text again (DbError):
    // the prepared statement is shared.
    void forEach(std::string_view sql, const Params& params, const std::function<void(const RowReader&)>& callback);
    // The first column of the first row, or nullopt when there is no row.
    std::optional<Value> scalar(std::string_view sql, const Params& params = {});
    qint64 lastInsertId() const;
    // How many pages the connection keeps decrypted in memory.
    enum class Cache {
        Usual,  // the roster in memory, for the windows and commands
        Bulk,  // room for every page a bulk change of a large roster touches (an import)
        Passing,  // little: a single pass over the file (a backup made in the background)
    };
    void setCache(Cache size);
    // The rows the last INSERT, UPDATE or DELETE changed.
    int changes() const;
    bool inTransaction() const;

    const QString& path() const { return file; }
    // Opened for reading only (ReadOnly or Snapshot).
    bool readOnly() const;

    // The library versions, for rostera --version.
    static QString cipherVersion();
    static QString engineVersion();

    // Copies the whole database, through the engine's online backup, into a new
    // file encrypted with the same password, a single file in rollback-journal
    // mode (reading it makes no -wal or -shm). Throws DbError.
    void copyTo(const QString& target);
    // Replaces the whole database by another one opened as a snapshot. Throws DbError.
    void restoreFrom(const Database& source);
    // Encrypts the roster with another password: a copy under the new one is
    // written whole beside the file (NAME.rekey), the connection closed, the copy
    // renamed over the file and opened. A crash at any moment leaves the file
    // under the old password or the new one. Refused (DbError, nothing changed)
    // while another connection has the file open. Throws DbError.
    void changePassword(const QByteArray& newKey);
    const QByteArray& key() const { return password; }
    sqlite3* handle() const { return db; }

private:
    struct Statement;
    void openKeyed(const QByteArray& key, Access access);
    void configure(Access access, Check check);
    Statement& prepare(std::string_view sql, const Params& params);
    int bind(sqlite3_stmt* stmt, int index, const QVariant& value) const;
    [[noreturn]] void fail() const;

    QString file;
    QByteArray password;
    sqlite3* db = nullptr;
    std::unordered_map<std::string, std::unique_ptr<Statement>> statements;
};

// The file would not open with the password given and is encrypted (not a plain
// SQLite file): it may open with a password of its own.
bool needsAnotherPassword(const DbError& error, const QString& path);
