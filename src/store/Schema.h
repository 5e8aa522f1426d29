#pragma once

#include <QByteArray>
#include <QString>

// The statements of schema.sql.
extern const char* const schemaSql;

// Creates a new, empty encrypted roster file from the schema. Refuses (DbOpenError)
// when the file already exists.
void createDatabase(const QString& path, const QByteArray& key);
