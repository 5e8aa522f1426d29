#pragma once

#include "store/Database.h"
#include "store/SchemaSteps.h"
#include "support/Printers.h"

#include <QTemporaryDir>
#include <memory>

// A fresh encrypted roster file from the schema, in its own temporary folder.
class TestDatabase {
public:
    static const QByteArray key;

    TestDatabase();
    QString path() const { return dir.filePath(QStringLiteral("data.mdb")); }
    Database& db() { return *database; }
    // Hands the open connection over (to an App); db() is then invalid.
    std::unique_ptr<Database> release() { return std::move(database); }
    // Closes the connection, leaving the file alone in its folder; db() is then invalid.
    void close() { database.reset(); }
    QString folder() const { return dir.path(); }

    // Inserts a 名簿 row from column/value pairs and returns its ID.
    qint64 addRecord(std::initializer_list<std::pair<const char*, QVariant>> columns);
    qint64 addMail(const QString& address);
    // Deletes the 名簿 row alone, as another program may: the schema's triggers
    // run, nothing of the entry window's deletion (partner, mail rows, groups) does.
    void deleteRecordRow(qint64 id);
    void addMember(const QString& group, qint64 id);
    void addGroup(const QString& group);
    // Makes the roster one an earlier Rostera left: without the parts named
    // (their tables and triggers), at version 0 as before versions were kept.
    void makeOlder(std::initializer_list<SchemaPart> lacking);

private:
    QTemporaryDir dir;
    std::unique_ptr<Database> database;
};
