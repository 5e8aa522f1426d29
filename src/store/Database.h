#pragma once

#include "DbError.h"

#include <QString>
#include <QVariant>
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

// One open connection to the encrypted roster file. Every value enters SQL as a
// bound parameter; prepared statements are kept for reuse.
class Database {
public:
    // Opens an existing file with the password; throws DbOpenError naming the
    // file and the cause. Nothing is created or changed when it fails.
    Database(const QString& path, const QByteArray& key);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void exec(std::string_view sql, const Params& params = {});
    Rows query(std::string_view sql, const Params& params = {});
    // The first column of the first row, or nullopt when there is no row.
    std::optional<Value> scalar(std::string_view sql, const Params& params = {});
    qint64 lastInsertId() const;
    bool inTransaction() const;

    const QString& path() const { return file; }
    sqlite3* handle() const { return db; }

private:
    struct Statement;
    Statement& prepare(std::string_view sql, const Params& params);
    [[noreturn]] void fail(std::string_view sql) const;

    QString file;
    sqlite3* db = nullptr;
    std::unordered_map<std::string, std::unique_ptr<Statement>> statements;
};
