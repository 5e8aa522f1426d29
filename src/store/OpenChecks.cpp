#include "store/OpenChecks.h"

#include "store/Database.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Whether this user may access a path, as the file system judges it for them.
bool allowed(const QString& path, int mode)
{
    return faccessat(AT_FDCWD, QFile::encodeName(path).constData(), mode, AT_EACCESS) == 0;
}

[[noreturn]] void refuse(const QString& cause)
{
    throw DbError(u"%1\n(%2)"_s.arg(cause, QString::fromLocal8Bit(std::strerror(errno))));
}

QString causeOfCode(int code, const QString& path)
{
    switch (code) {
    case SQLITE_NOTADB:
        return isPlainSqliteFile(path) ? u"暗号化されていないファイルです。"_s
                                       : u"パスワードが違うか、データベースファイルではありません。"_s;
    case SQLITE_CORRUPT: return u"データベースファイルが壊れています。"_s;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return u"ほかのプログラムがデータベースファイルを使用中です。"_s;
    case SQLITE_READONLY: return u"データベースファイルに書き込めません。"_s;
    case SQLITE_CANTOPEN: return u"データベースファイルか、その作業用のファイルを開けません。"_s;
    case SQLITE_IOERR: return u"データベースファイルの読み書きに失敗しました。"_s;
    case SQLITE_FULL: return u"ディスクに空きがありません。"_s;
    case SQLITE_NOMEM: return u"メモリが足りません。"_s;
    default: return u"データベースファイルを使えません。"_s;
    }
}

} // namespace

bool isPlainSqliteFile(const QString& path)
{
    sqlite3* plain = nullptr;
    const bool read = sqlite3_open_v2(QFile::encodeName(path).constData(), &plain, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
        && sqlite3_exec(plain, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(plain);
    return read;
}

void checkFileAccess(const QString& path, bool forWriting)
{
    struct stat status {};
    if (stat(QFile::encodeName(path).constData(), &status) != 0)
        refuse(u"ファイルがありません。"_s);
    if (!S_ISREG(status.st_mode)) {
        errno = EISDIR;
        refuse(u"データベースファイルではありません。"_s);
    }
    if (status.st_size == 0)  // what a creation killed before it wrote anything leaves; rostera-initdb replaces it
        throw DbError(u"空のファイルです（名簿の作成が途中で止まったものです）。rostera-initdb で作り直せます。"_s);
    if (!allowed(path, R_OK))
        refuse(u"ファイルを読むことが許されていません。"_s);
    if (!forWriting)
        return;
    if (!allowed(path, W_OK))
        refuse(u"ファイルに書き込めません（読み取り専用です）。"_s);
    if (!allowed(QFileInfo(path).absolutePath(), W_OK | X_OK))
        refuse(u"ファイルのあるフォルダに書き込めません。作業用のファイルを作れないため、開けません。"_s);
}

void checkIntegrity(Database& db)
{
    QStringList problems;
    for (const Row& row : db.query("PRAGMA quick_check"))
        problems << text(row[0]);
    if (problems != QStringList{u"ok"_s})
        throw DbError(u"%1\n(%2)"_s.arg(causeOfCode(SQLITE_CORRUPT, db.path()), problems.mid(0, 3).join(u"; "_s)));
}

QString openCause(const DbError& error, const QString& path)
{
    if (error.engineCode() == 0)
        return error.message();
    return causeOfCode(error.engineCode(), path) + u'\n' + error.message();
}
