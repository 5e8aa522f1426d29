#include "store/WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

const QString marker = u".rostera-"_s;
const QString companions[] = {u"-journal"_s, u"-wal"_s, u"-shm"_s};

// Whether the open file is still the one the name leads to (a leftover
// collector may have removed it between its making and its locking).
bool stillNamed(int fd, const QByteArray& name)
{
    struct stat opened {}, named {};
    return fstat(fd, &opened) == 0 && stat(name.constData(), &named) == 0 && opened.st_ino == named.st_ino
        && opened.st_dev == named.st_dev;
}

void removeWithCompanions(const QString& file)
{
    for (const QString& suffix : {QString(), companions[0], companions[1], companions[2]})
        ::unlink(QFile::encodeName(file + suffix).constData());
}

// A temporary whose writer still runs holds its flock: one that can be locked
// is a leftover. It is removed while locked, so its writer, were it starting
// just now, sees the name gone and makes another.
void removeIfLeftover(const QString& file)
{
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return;
    struct stat status {};
    if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0)
        removeWithCompanions(file);
    ::close(fd);
}

// A file system without renameat2's flags gets the same from link(2).
bool place(const QByteArray& from, const QByteArray& to, WholeFile::Placing placing)
{
    if (placing == WholeFile::Placing::Replacing)
        return std::rename(from.constData(), to.constData()) == 0;
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    return errno == EINVAL && ::link(from.constData(), to.constData()) == 0 && ::unlink(from.constData()) == 0;
}

} // namespace

WholeFile::WholeFile(const QString& target) : path(throughLinks(target)) {}

QString WholeFile::throughLinks(const QString& target)
{
    QFileInfo info(target);
    for (int hops = 0; info.isSymLink() && hops < 40; ++hops)
        info.setFile(info.symLinkTarget());
    return info.absoluteFilePath();
}

WholeFile::~WholeFile()
{
    discard();
}

int WholeFile::create()
{
    const QFileInfo info(path);
    removeLeftovers(info.absoluteDir());
    for (int attempt = 0; attempt < 8; ++attempt) {
        QByteArray name = QFile::encodeName(info.absoluteDir().filePath(u'.' + info.fileName() + marker + u"XXXXXX"_s));
        const int made = mkostemp(name.data(), O_CLOEXEC);  // owner-only
        if (made < 0)
            return errno;
        if (flock(made, LOCK_EX | LOCK_NB) == 0 && stillNamed(made, name)) {
            fd = made;
            temporary = QFile::decodeName(name);
            return 0;
        }
        ::close(made);
    }
    return EAGAIN;
}

int WholeFile::commit(Placing placing)
{
    if (fd < 0)
        return EBADF;
    const QByteArray from = QFile::encodeName(temporary), to = QFile::encodeName(path);
    if (::fsync(fd) != 0 || !place(from, to, placing))
        return errno;
    temporary.clear();
    ::close(fd);
    fd = -1;
    const int folder = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return errno;
    const int synced = ::fsync(folder) == 0 || errno == EINVAL ? 0 : errno;  // EINVAL: the file system syncs no folders
    ::close(folder);
    return synced;
}

void WholeFile::discard()
{
    if (!temporary.isEmpty())
        removeWithCompanions(temporary);
    temporary.clear();
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

void WholeFile::removeLeftovers(const QDir& folder)
{
    static const QRegularExpression temporaryName(uR"(^\..+\.rostera-[A-Za-z0-9]{6}$)"_s);
    static const QRegularExpression companionName(uR"(^(\..+\.rostera-[A-Za-z0-9]{6})-(journal|wal|shm)$)"_s);
    const QStringList names = folder.entryList({u".*"_s + marker + u'*'}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (temporaryName.match(name).hasMatch())
            removeIfLeftover(folder.filePath(name));
    }
    for (const QString& name : names) {
        const QRegularExpressionMatch companion = companionName.match(name);
        if (companion.hasMatch() && !QFileInfo::exists(folder.filePath(companion.captured(1))))
            ::unlink(QFile::encodeName(folder.filePath(name)).constData());
    }
}
