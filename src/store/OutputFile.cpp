#include "store/OutputFile.h"

#include "store/RosterPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// What a system error means for the user, followed by the system's own words.
QString causeOf(int error)
{
    QString cause;
    switch (error) {
    case ENOSPC:
    case EDQUOT: cause = u"ディスクに空きがありません。"_s; break;
    case EFBIG: cause = u"ファイルが大きすぎます（書き込める大きさの上限を超えました）。"_s; break;
    case EACCES:
    case EPERM: cause = u"この場所に書き込むことが許されていません。"_s; break;
    case EROFS: cause = u"読み取り専用の場所です。"_s; break;
    case ENOENT:
    case ENOTDIR: cause = u"フォルダがありません。"_s; break;
    case EISDIR: cause = u"フォルダの名前です。ファイルの名前を指定してください。"_s; break;
    default: cause = u"書き込みに失敗しました。"_s; break;
    }
    return u"%1\n(%2)"_s.arg(cause, QString::fromLocal8Bit(std::strerror(error)));
}

} // namespace

OutputFile::OutputFile(const QString& target, const QString& roster) : path(target), rosterPath(roster) {}

OutputFile::~OutputFile()
{
    discard();
}

void OutputFile::fail(const QString& cause, int error) const
{
    const QString because = error ? causeOf(error) : cause;
    throw OutputError(u"ファイルに書き出せません。\n%1\n%2"_s.arg(QDir::toNativeSeparators(path), because));
}

void OutputFile::begin()
{
    if (path.isEmpty())
        fail(u"ファイルの名前がありません。"_s, 0);
    if (belongsToRoster(rosterPath, path))
        fail(u"名簿ファイル、その作業用のファイルやバックアップには書き出せません。別の名前を指定してください。"_s, 0);
    if (QFileInfo(path).isDir())
        fail({}, EISDIR);
    const QFileInfo info(path);
    QByteArray name = QFile::encodeName(info.absoluteDir().filePath(u"."_s + info.fileName() + u".XXXXXX"_s));
    fd = mkstemp(name.data());  // owner-only
    if (fd < 0)
        fail({}, errno);
    temporary = QFile::decodeName(name);
    writeError = 0;
    QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 OutputFile::writeData(const char* data, qint64 size)
{
    for (qint64 done = 0; done < size;) {
        const ssize_t n = ::write(fd, data + done, size_t(size - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (!writeError)
                writeError = n < 0 ? errno : EIO;
            return -1;
        }
        done += n;
    }
    return size;
}

void OutputFile::commit()
{
    if (fd < 0)
        fail(u"ファイルを作れませんでした。"_s, 0);
    if (!writeError && ::fsync(fd) != 0)
        writeError = errno;
    if (::close(fd) != 0 && !writeError)
        writeError = errno;
    fd = -1;
    QIODevice::close();
    if (!writeError && std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) != 0)
        writeError = errno;
    if (writeError) {
        const int error = writeError;
        discard();
        fail({}, error);
    }
    temporary.clear();
}

void OutputFile::discard()
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
    if (isOpen())
        QIODevice::close();
    if (!temporary.isEmpty())
        QFile::remove(temporary);
    temporary.clear();
}
