#include "store/RosterFile.h"

#include "store/Database.h"
#include "store/RosterLock.h"
#include "store/SchemaSteps.h"
#include "store/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

QString refusal(const QString& path, const QString& cause)
{
    return u"データベースファイルを開けません。\n%1\n%2"_s.arg(QDir::toNativeSeparators(path), cause);
}

// The lock beside the file's real path. One held by another running program is
// refused at once; one that cannot be made for another reason is refused after
// the file's own checks, which name the cause better.
std::unique_ptr<RosterLock> lockFor(const QString& path)
{
    const QString real = QFileInfo(path).canonicalFilePath();
    auto lock = std::make_unique<RosterLock>((real.isEmpty() ? path : real) + u".lock"_s);
    if (lock->state() == RosterLock::State::Busy)
        throw DbOpenError(refusal(path, u"このデータベースファイルは、ほかの Rostera で既に開かれています。"
                                        u"Rostera を閉じてから、もう一度実行してください。"_s));
    return lock;
}

// What writers cut short left beside the roster: temporaries, and the copy of
// a password change made by earlier versions under the name NAME.rekey.
void removeLeftovers(const QString& path)
{
    WholeFile::removeLeftovers(QFileInfo(path).absoluteDir());
    for (const QString& suffix : {u".rekey"_s, u".rekey-journal"_s})
        QFile::remove(path + suffix);
}

} // namespace

RosterForWriting::RosterForWriting() = default;
RosterForWriting::RosterForWriting(RosterForWriting&&) noexcept = default;
RosterForWriting::~RosterForWriting() = default;

RosterForWriting openRosterForWriting(const QString& path, const QByteArray& key)
{
    RosterForWriting roster;
    roster.lock = lockFor(path);
    roster.db = std::make_unique<Database>(path, key, Database::Access::ReadWrite,
                                           roster.lock->foundNone() ? Database::Check::Light : Database::Check::Full);
    if (roster.lock->state() != RosterLock::State::Held)
        throw DbOpenError(refusal(path, roster.lock->cause()));
    removeLeftovers(path);
    upgradeSchema(*roster.db);
    return roster;
}

std::unique_ptr<Database> openRosterForReading(const QString& path, const QByteArray& key)
{
    return std::make_unique<Database>(path, key, Database::Access::ReadOnly);
}
