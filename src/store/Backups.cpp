#include "store/Backups.h"

#include "store/Database.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

QDir backupFolder(const QString& databasePath)
{
    return QDir(QFileInfo(databasePath).absoluteDir().filePath(u"backups"_s));
}

QString prefix(const QString& databasePath)
{
    return QFileInfo(databasePath).completeBaseName() + u'-';
}

} // namespace

QStringList backupsOf(const QString& databasePath)
{
    const QDir folder = backupFolder(databasePath);
    QStringList files;
    for (const QString& name : folder.entryList({prefix(databasePath) + u"*.mdb"_s}, QDir::Files, QDir::Name))
        files << folder.filePath(name);
    return files;
}

QString makeBackup(Database& db)
{
    const QDir folder = backupFolder(db.path());
    if (!folder.exists() && !QDir().mkpath(folder.path()))
        throw DbError(u"バックアップのフォルダを作れません: %1"_s.arg(QDir::toNativeSeparators(folder.path())));
    QString stamp = QDateTime::currentDateTime().toString(u"yyyyMMdd-HHmmss-zzz"_s);
    QString target = folder.filePath(prefix(db.path()) + stamp + u".mdb"_s);
    for (int n = 2; QFile::exists(target); ++n)
        target = folder.filePath(prefix(db.path()) + stamp + u"-%1.mdb"_s.arg(n));
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner))
        throw DbError(u"バックアップを作れません: %1\n%2"_s.arg(QDir::toNativeSeparators(target), file.errorString()));
    file.close();
    try {
        db.copyTo(target);
    } catch (const DbError&) {
        QFile::remove(target);
        throw;
    }
    const QStringList all = backupsOf(db.path());
    for (qsizetype i = 0; i + keptBackups < all.size(); ++i)
        QFile::remove(all[i]);
    return target;
}

QString makeDailyBackup(Database& db)
{
    const QString today = prefix(db.path()) + QDate::currentDate().toString(u"yyyyMMdd"_s);
    for (const QString& backup : backupsOf(db.path())) {
        if (QFileInfo(backup).fileName().startsWith(today))
            return {};
    }
    return makeBackup(db);
}
