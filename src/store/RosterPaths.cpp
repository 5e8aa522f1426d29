#include "store/RosterPaths.h"

#include "store/WholeFile.h"

#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// The path with every symbolic link followed; for a file not there yet, its
// folder's real path and its name.
QString resolved(const QString& path)
{
    const QFileInfo info(WholeFile::throughLinks(path));
    const QString real = info.canonicalFilePath();
    if (!real.isEmpty())
        return real;
    const QString folder = info.absoluteDir().canonicalPath();
    return folder.isEmpty() ? info.absoluteFilePath() : QDir(folder).filePath(info.fileName());
}

} // namespace

QDir backupFolder(const QString& rosterPath)
{
    return QDir(QFileInfo(rosterPath).absoluteDir().filePath(u"backups"_s));
}

bool isBackupName(const QString& rosterPath, const QString& fileName)
{
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(QFileInfo(rosterPath).completeBaseName()) + uR"(-\d{8}-\d{6}-\d{3}\.mdb)"_s));
    return pattern.match(fileName).hasMatch();
}

QString backupName(const QString& rosterPath, const QDateTime& moment)
{
    return QFileInfo(rosterPath).completeBaseName() + u'-' + moment.toString(u"yyyyMMdd-HHmmss-zzz"_s) + u".mdb"_s;
}

bool belongsToRoster(const QString& rosterPath, const QString& path)
{
    const QString roster = resolved(rosterPath);
    const QString target = resolved(path);
    for (const QString& suffix : {u""_s, u"-wal"_s, u"-shm"_s, u"-journal"_s, u".lock"_s, u".rekey"_s}) {
        if (target == roster + suffix)
            return true;
    }
    const QString folder = QFileInfo(target).absolutePath();
    for (const QString& r : {rosterPath, roster}) {
        const QString backups = backupFolder(r).canonicalPath();
        if (!backups.isEmpty() && folder == backups)
            return true;
    }
    return false;
}
