#pragma once

#include <QString>
#include <stdexcept>

// A failed database operation, carrying the engine's message and result code
// (0 for a failure the program found itself).
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& message, int engineCode = 0)
        : std::runtime_error(message.toStdString()), text(message), code(engineCode) {}
    const QString& message() const { return text; }
    int engineCode() const { return code; }

private:
    QString text;
    int code;
};

// The database file cannot be used at start: missing, damaged, locked, not
// writable, not a database, wrong password. The message names the file and the cause.
class DbOpenError : public DbError {
public:
    using DbError::DbError;
};
