#include "store/Database.h"
#include "store/JaCollation.h"
#include "store/Schema.h"
#include "support/TestDatabase.h"
#include "store/Transaction.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QStringList column(const Rows& rows, size_t index = 0)
{
    QStringList values;
    for (const Row& row : rows)
        values << text(row.at(index));
    return values;
}

TEST(DatabaseOpen, RefusesWrongPasswordPlainFileAndMissingFile)
{
    TestDatabase t;
    EXPECT_THROW(Database(t.path(), "other-key"), DbOpenError);

    QTemporaryDir dir;
    const QString missing = dir.filePath(u"none.mdb"_s);
    EXPECT_THROW(Database(missing, TestDatabase::key), DbOpenError);
    EXPECT_FALSE(QFile::exists(missing)) << "opening must never create the file";

    const QString plain = dir.filePath(u"plain.mdb"_s);
    createDatabase(plain, QByteArray());  // an unencrypted SQLite file
    try {
        Database db(plain, TestDatabase::key);
        FAIL() << "an unencrypted file opened";
    } catch (const DbOpenError& e) {
        EXPECT_TRUE(e.message().contains(plain));
        EXPECT_TRUE(e.message().contains(u"暗号化されていない"_s));
    }

    const QString junk = dir.filePath(u"junk.mdb"_s);
    QFile f(junk);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    f.close();
    EXPECT_THROW(Database(junk, TestDatabase::key), DbOpenError);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray(4096, 'x')) << "a refused file must stay unchanged";
}

TEST(DatabaseOpen, CreateRefusesAnExistingFile)
{
    TestDatabase t;
    EXPECT_THROW(createDatabase(t.path(), TestDatabase::key), DbOpenError);
    EXPECT_NO_THROW(Database(t.path(), TestDatabase::key));
}

TEST(DatabaseSchema, EngineAssignsIdsNeverReusedAndFlagDefaultsToFalse)
{
    TestDatabase t;
    const qint64 first = t.addRecord({{"キー", u"INST_MAIN"_s}});
    t.deleteRecordRow(first);
    const qint64 second = t.addRecord({{"キー", u" "_s}});
    EXPECT_GT(second, first);
    EXPECT_EQ(t.db().scalar("SELECT 配偶者フラグ FROM 名簿 WHERE ID = ?", {second}), Value(u"0"_s));
    EXPECT_EQ(t.db().query("SELECT ID2 FROM クローン").size(), 0u);
}

TEST(DatabaseValues, BoundValuesRoundTripUnchanged)
{
    TestDatabase t;
    const QStringList values{u"O'Brien"_s, u"back\\slash"_s, u"*star*"_s, u"😀絵文字"_s, u"ﾔﾏﾀﾞ ﾀﾛｳ"_s, u"\"quoted\""_s, u" "_s};
    for (const QString& v : values)
        t.addRecord({{"姓", v}});
    EXPECT_EQ(column(t.db().query("SELECT 姓 FROM 名簿 ORDER BY ID")), values);
    EXPECT_EQ(t.db().scalar("SELECT 姓 FROM 名簿 WHERE 姓 = ?", {u"o'brien"_s}), Value(u"O'Brien"_s))
        << "text compares case-insensitively";
}

TEST(DatabaseValues, NullAndSpaceStayDistinct)
{
    TestDatabase t;
    const qint64 id = t.addRecord({{"姓", u" "_s}});
    const Row row = t.db().query("SELECT 姓, 名 FROM 名簿 WHERE ID = ?", {id}).at(0);
    EXPECT_EQ(row[0], Value(u" "_s));
    EXPECT_EQ(row[1], std::nullopt);
}

TEST(DatabaseValues, IntegersReadWhole)
{
    TestDatabase t;
    const qint64 big = 5'000'000'000;
    t.db().exec("INSERT INTO 名簿 (ID, 配偶者フラグ) VALUES (?, -1)", {big});
    EXPECT_EQ(integerOf(*t.db().scalar("SELECT ID FROM 名簿")), big);
    EXPECT_EQ(integerOf(*t.db().scalar("SELECT NULL")), 0);
    t.db().forEach("SELECT ID, 配偶者フラグ FROM 名簿", {}, [&](const RowReader& r) {
        EXPECT_EQ(r.integer(0), big);
        EXPECT_EQ(r.integer(1), -1);
    });
}

TEST(DatabaseSql, LikeUsesJetWildcards)
{
    TestDatabase t;
    t.addRecord({{"姓", u"山田"_s}});
    t.addRecord({{"姓", u"Yamada"_s}});
    t.addRecord({{"姓", u"山本"_s}});
    EXPECT_EQ(column(t.db().query("SELECT 姓 FROM 名簿 WHERE 姓 LIKE ? ORDER BY ID", {u"山*"_s})),
              (QStringList{u"山田"_s, u"山本"_s}));
    EXPECT_EQ(column(t.db().query("SELECT 姓 FROM 名簿 WHERE 姓 LIKE ?", {u"YAMA??"_s})), QStringList{u"Yamada"_s});
    EXPECT_TRUE(t.db().query("SELECT 姓 FROM 名簿 WHERE 姓 LIKE ?", {u"山%"_s}).empty()) << "% is no wildcard";
}

TEST(DatabaseSql, JaCollationOrdersReadingsAsAJapaneseReader)
{
    TestDatabase t;
    for (const QString& reading : {u"わたなべ"_s, u"ｲﾄｳ"_s, u"カトウ"_s, u"あおき"_s, u"さとう"_s})
        t.addRecord({{"ふりがな", reading}});
    EXPECT_EQ(column(t.db().query("SELECT ふりがな FROM 名簿 ORDER BY ふりがな COLLATE JA")),
              (QStringList{u"あおき"_s, u"ｲﾄｳ"_s, u"カトウ"_s, u"さとう"_s, u"わたなべ"_s}));
}

TEST(DatabaseErrors, FailedStatementCarriesEngineMessageAndTransactionRollsBack)
{
    TestDatabase t;
    try {
        Transaction tx(t.db());
        t.addRecord({{"姓", u"残らない"_s}});
        t.db().exec("INSERT INTO 無い表 VALUES (1)");
        tx.commit();
        FAIL() << "the statement should have failed";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.message().contains(u"no such table"_s)) << e.message().toStdString();
    }
    EXPECT_TRUE(t.db().query("SELECT ID FROM 名簿").empty());
    EXPECT_FALSE(t.db().inTransaction());

    Transaction outer(t.db());
    {
        Transaction inner(t.db());
        t.addRecord({{"姓", u"残る"_s}});
        inner.commit();
    }
    outer.commit();
    EXPECT_EQ(t.db().query("SELECT ID FROM 名簿").size(), 1u);
}

TEST(DatabaseValues, ValuesAreBoundAsWhatTheyAreAndOthersAreRefused)
{
    TestDatabase t;
    const struct {
        QVariant value;
        const char* type;
        const char* stored;
    } cases[] = {
        {QVariant(true), "integer", "1"},
        {QVariant(false), "integer", "0"},
        {QVariant(1.5), "real", "1.5"},
        {QVariant(qint64(1) << 40), "integer", "1099511627776"},
        {QVariant(u"1.5"_s), "text", "1.5"},
        {QVariant(), "null", nullptr},
    };
    for (const auto& c : cases) {
        const Row row = t.db().query("SELECT typeof(?1), ?1", {c.value}).at(0);
        EXPECT_EQ(row[0], Value(QString::fromUtf8(c.type))) << c.type;
        EXPECT_EQ(row[1], c.stored ? Value(QString::fromUtf8(c.stored)) : std::nullopt) << c.type;
    }
    EXPECT_THROW(t.db().exec("INSERT INTO 名簿 (姓) VALUES (?)", {QDate(2026, 1, 1)}), DbError);
    EXPECT_THROW(t.db().exec("INSERT INTO 名簿 (姓) VALUES (?)", {QVariant(QStringList{u"a"_s})}), DbError);
    EXPECT_TRUE(t.db().query("SELECT ID FROM 名簿").empty());
}

TEST(DatabaseSql, EqualsAndLikeFoldTheSameLetters)
{
    TestDatabase t;
    for (const QString& name : {u"Abc"_s, u"ＡＢＣ"_s, u"ａｂｃ"_s, u"École"_s})
        t.addRecord({{"姓", name}});
    for (const QString& typed : {u"abc"_s, u"ａｂｃ"_s, u"ＡＢＣ"_s, u"école"_s, u"ÉCOLE"_s}) {
        EXPECT_EQ(column(t.db().query("SELECT 姓 FROM 名簿 WHERE 姓 = ? ORDER BY ID", {typed})),
                  column(t.db().query("SELECT 姓 FROM 名簿 WHERE 姓 LIKE ? ORDER BY ID", {typed})))
            << typed.toStdString();
    }
    EXPECT_EQ(column(t.db().query("SELECT 姓 FROM 名簿 WHERE 姓 LIKE ?", {u"ABC"_s})), QStringList{u"Abc"_s});
}

TEST(DatabaseSql, ANestedRunOfTheSameStatementIsRefused)
{
    TestDatabase t;
    t.addRecord({{"姓", u"一"_s}});
    t.addRecord({{"姓", u"二"_s}});
    const char* sql = "SELECT 姓 FROM 名簿 ORDER BY ID";
    QStringList outer;
    EXPECT_THROW(t.db().forEach(sql, {}, [&](const RowReader& row) {
        outer << row.text(0);
        t.db().query(sql);
    }), DbError);
    EXPECT_EQ(outer, QStringList{u"一"_s}) << "the running statement was not restarted";
    EXPECT_EQ(column(t.db().query(sql)), (QStringList{u"一"_s, u"二"_s})) << "the statement is free again";
    int inner = 0;
    t.db().forEach(sql, {}, [&](const RowReader&) { inner += int(t.db().query("SELECT ID FROM 名簿").size()); });
    EXPECT_EQ(inner, 4) << "other statements run inside a loop";
}

TEST(DatabaseOpen, ACollationThatCannotBeMadeIsAnError)
{
    TestDatabase t;
    // The engine refuses to replace a collation while a statement runs.
    t.db().forEach("SELECT ID FROM 名簿 UNION SELECT 1", {}, [&](const RowReader&) {
        EXPECT_THROW(registerJaCollation(t.db().handle()), DbError);
    });
    EXPECT_EQ(t.db().query("SELECT ふりがな FROM 名簿 ORDER BY ふりがな COLLATE JA").size(), 0u);
}

} // namespace
