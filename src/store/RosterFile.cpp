#include "store/RosterFile.h"

#include "store/Database.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

using namespace Qt::StringLiterals;

namespace {

QString refusal(const QString& path, const QString& cause)
{
    return u"データベースファイルを開けません。\n%1\n%2"_s.arg(QDir::toNativeSeparators(path), cause);
}

// A lock left by a crashed run is taken over; closedCleanly then says it was
// there (the lock file is removed when a run ends normally). A lock that cannot
// be made for another reason is refused after the file's own checks, which name
// the cause better.
std::unique_ptr<QLockFile> lockFor(const QString& path, bool& closedCleanly)
{
    const QString real = QFileInfo(path).canonicalFilePath();
    auto lock = std::make_unique<QLockFile>((real.isEmpty() ? path : real) + u".lock"_s);
    closedCleanly = !QFileInfo::exists(lock->fileName());
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0) && lock->error() == QLockFile::LockFailedError)
        throw DbOpenError(refusal(path, u"このデータベースファイルは、ほかの Rostera で既に開かれています。"
                                        u"Rostera を閉じてから、もう一度実行してください。"_s));
    return lock;
}

} // namespace

RosterForWriting::RosterForWriting() = default;
RosterForWriting::RosterForWriting(RosterForWriting&&) noexcept = default;
RosterForWriting::~RosterForWriting() = default;

RosterForWriting openRosterForWriting(const QString& path, const QByteArray& key)
{
    RosterForWriting roster;
    bool closedCleanly = false;
    roster.lock = lockFor(path, closedCleanly);
    roster.db = std::make_unique<Database>(path, key, Database::Access::ReadWrite,
                                           closedCleanly ? Database::Check::Light : Database::Check::Full);
    if (!roster.lock->isLocked())
        throw DbOpenError(refusal(path, u"ロックファイルを作れません: %1"_s.arg(QDir::toNativeSeparators(roster.lock->fileName()))));
    return roster;
}

std::unique_ptr<Database> openRosterForReading(const QString& path, const QByteArray& key)
{
    return std::make_unique<Database>(path, key, Database::Access::ReadOnly);
}
