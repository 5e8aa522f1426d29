#include "store/Backups.h"

#include "store/Database.h"
#include "store/RosterPaths.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <mutex>

using namespace Qt::StringLiterals;

namespace {

const QString partial = u".partial"_s;

// One backup or trim at a time in the program: a backup made in the background
// must not take another one's temporary file for a leftover.
std::recursive_mutex backupsInProgress;

// A backup interrupted by a crash: its temporary file and the engine's journal beside it.
void removeLeftovers(const QString& databasePath)
{
    const QDir folder = backupFolder(databasePath);
    for (const QString& name : folder.entryList({u"*"_s + partial + u"*"_s}, QDir::Files | QDir::Hidden)) {
        const QString backup = name.left(name.indexOf(partial));
        if (isBackupName(databasePath, backup))
            QFile::remove(folder.filePath(name));
    }
}

// A name not taken yet: the time of day to the millisecond, moved on while taken.
QString freeBackupPath(const QString& databasePath)
{
    const QDir folder = backupFolder(databasePath);
    QDateTime moment = QDateTime::currentDateTime();
    while (QFileInfo::exists(folder.filePath(backupName(databasePath, moment))))
        moment = moment.addMSecs(1);
    return folder.filePath(backupName(databasePath, moment));
}

} // namespace

QStringList backupsOf(const QString& databasePath)
{
    const QDir folder = backupFolder(databasePath);
    QStringList files;
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
        if (isBackupName(databasePath, name))
            files << folder.filePath(name);
    }
    return files;
}

void trimBackups(const QString& databasePath, const QStringList& keep)
{
    const std::lock_guard one(backupsInProgress);
    QStringList removable;
    const QStringList all = backupsOf(databasePath);
    for (const QString& backup : all) {
        const bool kept = std::any_of(keep.begin(), keep.end(), [&](const QString& k) {
            return QFileInfo(k).canonicalFilePath() == QFileInfo(backup).canonicalFilePath();
        });
        if (!kept)
            removable << backup;
    }
    for (qsizetype i = 0; i < all.size() - keptBackups && i < removable.size(); ++i)
        QFile::remove(removable[i]);
}

QString writeBackup(Database& db)
{
    const std::lock_guard one(backupsInProgress);
    const QDir folder = backupFolder(db.path());
    if (!folder.exists() && !QDir().mkpath(folder.path()))
        throw DbError(u"バックアップのフォルダを作れません: %1"_s.arg(QDir::toNativeSeparators(folder.path())));
    removeLeftovers(db.path());
    const QString target = freeBackupPath(db.path());
    const QString temporary = target + partial;
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner))
        throw DbError(u"バックアップを作れません: %1\n%2"_s.arg(QDir::toNativeSeparators(target), file.errorString()));
    file.close();
    try {
        db.copyTo(temporary);
    } catch (const DbError&) {
        QFile::remove(temporary);
        throw;
    }
    if (!QFile::rename(temporary, target)) {
        QFile::remove(temporary);
        throw DbError(u"バックアップを作れません: %1"_s.arg(QDir::toNativeSeparators(target)));
    }
    return target;
}

QString makeBackup(Database& db)
{
    const std::lock_guard one(backupsInProgress);
    const QString backup = writeBackup(db);
    trimBackups(db.path(), {backup});
    return backup;
}

QString makeDailyBackupOf(const QString& path, const QByteArray& key)
{
    const std::lock_guard one(backupsInProgress);
    Database source(path, key, Database::Access::ReadOnly, Database::Check::Light);
    source.setCache(Database::Cache::Passing);
    return makeDailyBackup(source);
}

std::unique_lock<std::recursive_mutex> holdBackups()
{
    return std::unique_lock(backupsInProgress);
}

QString makeDailyBackup(Database& db)
{
    const std::lock_guard one(backupsInProgress);
    const QString today = QFileInfo(db.path()).completeBaseName() + u'-' + QDate::currentDate().toString(u"yyyyMMdd"_s);
    for (const QString& backup : backupsOf(db.path())) {
        if (QFileInfo(backup).fileName().startsWith(today))
            return {};
    }
    return makeBackup(db);
}
