#pragma once

#include <QString>
#include <stdexcept>

// A failed database operation, carrying the engine's message.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& message)
        : std::runtime_error(message.toStdString()), text(message) {}
    const QString& message() const { return text; }

private:
    QString text;
};

// The database file cannot be used at start: missing, not a database, wrong password.
class DbOpenError : public DbError {
public:
    using DbError::DbError;
};
