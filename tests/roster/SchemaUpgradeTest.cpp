#include "roster/PrintProfiles.h"
#include "store/Parameters.h"
#include "store/RosterFile.h"
#include "store/Schema.h"
#include "store/SchemaSteps.h"
#include "support/TestDatabase.h"

#include <QCryptographicHash>
#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Every table, index and trigger with its columns: what a reader of the file sees.
QStringList shapeOf(Database& db)
{
    QStringList shape;
    for (const Row& row : db.query("SELECT type, name FROM sqlite_master WHERE name NOT LIKE 'sqlite*' ORDER BY type, name")) {
        QString entry = text(row[0]) + u' ' + text(row[1]);
        if (text(row[0]) == u"table"_s) {
            for (const Row& column : db.query(("PRAGMA table_info(\"" + text(row[1]).toStdString() + "\")")))
                entry += u' ' + text(column[1]);
        }
        shape << entry;
    }
    return shape;
}

QByteArray hashOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256) : QByteArray();
}

// A roster of each shape earlier Rostera versions left (all at version 0),
// opened for writing, reaches the current schema whole with its data kept;
// opened read-only, it stays as it is.
TEST(SchemaUpgrade, EachOlderShapeReachesTheCurrentSchemaWholeWhenOpenedForWriting)
{
    TestDatabase fresh;
    const QStringList current = shapeOf(fresh.db());
    EXPECT_EQ(schemaVersion(fresh.db()), currentSchemaVersion());
    using P = SchemaPart;
    const struct {
        const char* name;
        std::initializer_list<SchemaPart> lacking;
    } shapes[] = {
        {"the original tables only", {P::NewYearHistory, P::Addressing, P::PrintProfiles, P::ReadingOrder}},
        {"with the New Year tables", {P::Addressing, P::PrintProfiles, P::ReadingOrder}},
        {"with addressing", {P::PrintProfiles, P::ReadingOrder}},
        {"with profiles", {P::ReadingOrder}},
        {"every table, no version", {}},
    };
    for (const auto& shape : shapes) {
        TestDatabase t;
        const qint64 id = t.addRecord({{"姓", u"山田"_s}, {"名", u"太郎"_s}, {"ふりがな", u"やまだ"_s}});
        replaceParameter(t.db(), u"印刷補正"_s, u"1.5,-2"_s);
        const bool hadProfiles = std::find(shape.lacking.begin(), shape.lacking.end(), P::PrintProfiles) == shape.lacking.end();
        if (hadProfiles)
            saveProfile(t.db(), {u"家"_s, {0.5, 0.5}, 100, ProfilePaper::Postcard, std::nullopt});
        t.makeOlder(shape.lacking);
        t.close();

        const QByteArray before = hashOf(t.path());
        {
            const auto reader = openRosterForReading(t.path(), TestDatabase::key);
            EXPECT_EQ(schemaVersion(*reader), 0) << shape.name;
        }
        EXPECT_EQ(hashOf(t.path()), before) << shape.name << ": a read-only opening changes nothing";

        const RosterForWriting roster = openRosterForWriting(t.path(), TestDatabase::key);
        Database& db = *roster.db;
        EXPECT_EQ(schemaVersion(db), currentSchemaVersion()) << shape.name;
        EXPECT_EQ(shapeOf(db), current) << shape.name;
        EXPECT_EQ(text(*db.scalar("SELECT 姓 || 名 FROM 名簿 WHERE ID = ?", {id})), u"山田太郎"_s) << shape.name;
        const OffsetMm standard = printProfile(db, standardProfile)->offset;
        EXPECT_EQ(standard, (hadProfiles ? OffsetMm{} : OffsetMm{1.5, -2})) << shape.name << ": 標準 from 印刷補正 when the table is made";
        EXPECT_EQ(printProfile(db, u"家"_s).has_value(), hadProfiles) << shape.name << ": profiles kept as they were";
    }
}

// A roster of a newer Rostera is refused, for reading and for writing, and
// left as it is.
TEST(SchemaUpgrade, ARosterOfANewerRosteraIsRefused)
{
    TestDatabase t;
    t.db().exec("PRAGMA user_version = " + std::to_string(currentSchemaVersion() + 1));
    t.close();
    const QByteArray before = hashOf(t.path());
    for (const bool writing : {false, true}) {
        try {
            if (writing)
                openRosterForWriting(t.path(), TestDatabase::key);
            else
                openRosterForReading(t.path(), TestDatabase::key);
            ADD_FAILURE() << "opened, writing " << writing;
        } catch (const DbOpenError& e) {
            EXPECT_TRUE(e.message().contains(u"新しい版の Rostera で作られた名簿です"_s)) << e.message().toStdString();
        }
    }
    EXPECT_EQ(hashOf(t.path()), before);
}

} // namespace
