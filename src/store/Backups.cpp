#include "store/Backups.h"

#include "store/Database.h"
#include "store/PrivateFolder.h"
#include "store/RosterPaths.h"
#include "store/WholeFile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <mutex>

using namespace Qt::StringLiterals;

namespace {

// One backup or trim at a time in the program: two backups in the same
// millisecond must not take the same name.
std::recursive_mutex backupsInProgress;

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
    if (const int error = makePrivateFolder(folder.path()))
        throw DbError(u"バックアップのフォルダを作れません: %1\n%2"_s.arg(QDir::toNativeSeparators(folder.path()),
                                                                       QString::fromLocal8Bit(std::strerror(error))));
    const QString target = freeBackupPath(db.path());
    const auto failed = [&target](int error) {
        return DbError(u"バックアップを作れません: %1\n%2"_s.arg(QDir::toNativeSeparators(target),
                                                                 QString::fromLocal8Bit(std::strerror(error))));
    };
    WholeFile file(target);
    if (const int error = file.create())
        throw failed(error);
    db.copyTo(file.temporaryPath());
    if (const int error = file.commit())
        throw failed(error);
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
