#include "store/Schema.h"

#include "store/DbError.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

void createDatabase(const QString& path, const QByteArray& key)
{
    if (QFileInfo::exists(path))
        throw DbOpenError(u"ファイルが既にあります: %1"_s.arg(QDir::toNativeSeparators(path)));
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr) != SQLITE_OK) {
        const QString cause = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
        sqlite3_close(db);
        throw DbOpenError(u"ファイルを作れません: %1\n%2"_s.arg(QDir::toNativeSeparators(path), cause));
    }
    sqlite3_key(db, key.constData(), int(key.size()));
    char* error = nullptr;
    const QByteArray script = QByteArray("PRAGMA journal_mode=WAL; BEGIN; ") + schemaSql + " COMMIT;";
    if (sqlite3_exec(db, script.constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const QString cause = QString::fromUtf8(error);
        sqlite3_free(error);
        sqlite3_close(db);
        QFile::remove(path);
        throw DbOpenError(u"データベースを作れません: %1\n%2"_s.arg(QDir::toNativeSeparators(path), cause));
    }
    sqlite3_close(db);
}
