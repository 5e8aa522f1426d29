#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class Database;

// The statements of schema.sql.
extern const char* const schemaSql;

// Creates a new, empty encrypted roster file from the schema, readable and
// writable by its owner only. It is made under a temporary name and appears
// whole. Refuses (DbOpenError) when the file already exists; an empty file,
// left by a creation killed before this way of making it, counts as none.
void createDatabase(const QString& path, const QByteArray& key);

// A regular file of 0 bytes: no roster, but what a creation cut short leaves.
bool isEmptyFile(const QString& path);

// The tables of schema.sql with their columns.
using SchemaTables = std::vector<std::pair<QString, QStringList>>;
const SchemaTables& schemaTables();

// Throws DbError naming the first table or column of the schema that the open
// file lacks, of those a roster of its version has; a roster of a newer
// Rostera is refused.
void checkSchema(Database& db);
