#include "store/PageKey.h"
#include "store/Schema.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The engine's own answer to a key: the schema read (SQLITE_OK) or not.
int readWithKey(const QString& path, const QByteArray& key)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_key(db, key.constData(), int(key.size()));
    const int status = sqlite3_exec(db, "SELECT count(*) FROM 名簿", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return status;
}

// A roster made by the engine from a password opens with the key derived here,
// and only with its own: passwords up to the digest's block and past it (hashed
// first), Japanese ones in UTF-8.
TEST(PageKey, TheDerivedKeyIsTheOneTheEngineDerives)
{
    const QByteArray passwords[] = {"Hq7Lm2Rx5T", QByteArray(64, 'p'), QByteArray(65, 'p'),
                                    u"名簿のパスワードは長くても日本語でも同じ鍵になる名簿のパスワード"_s.toUtf8()};
    QTemporaryDir dir;
    for (const QByteArray& password : passwords) {
        const QString path = dir.filePath(QString::number(password.size()) + u".mdb"_s);
        createDatabase(path, password);
        const std::optional<QByteArray> raw = rawPageKey(path, password);
        ASSERT_TRUE(raw.has_value()) << password.toStdString();
        EXPECT_TRUE(raw->startsWith("x'") && raw->endsWith("'") && raw->size() == 67) << raw->toStdString();
        EXPECT_EQ(readWithKey(path, *raw), SQLITE_OK) << password.toStdString();
        EXPECT_EQ(readWithKey(path, *rawPageKey(path, password + "x")), SQLITE_NOTADB) << password.toStdString();
    }
}

// Without a salt to derive from, the password goes to the engine as it is.
TEST(PageKey, NothingToDeriveFromWithoutASalt)
{
    QTemporaryDir dir;
    const QString plain = dir.filePath(u"plain.mdb"_s);
    createDatabase(plain, QByteArray());
    const QString shortFile = dir.filePath(u"short.mdb"_s);
    QFile file(shortFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("0123456789");
    file.close();
    for (const QString& path : {plain, shortFile, dir.filePath(u"missing.mdb"_s)})
        EXPECT_FALSE(rawPageKey(path, "Hq7Lm2Rx5T").has_value()) << path.toStdString();
}

} // namespace
