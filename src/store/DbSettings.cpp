#include "store/DbSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// A program run from its build tree (build/bin beside build/CMakeCache.txt) that
// this user may write to, as the file system judges it (root included). An
// installed program never is, so it never writes beside itself.
bool isBuildFolder(const QString& programFolder)
{
    QDir folder(programFolder);
    return folder.cdUp() && folder.exists(u"CMakeCache.txt"_s)
        && faccessat(AT_FDCWD, QFile::encodeName(programFolder).constData(), W_OK | X_OK, AT_EACCESS) == 0;
}

} // namespace

QByteArray builtInKey()
{
    return QByteArrayLiteral("Hq7Lm2Rx5T");
}

QByteArray databaseKey()
{
    const QByteArray key = qgetenv("ROSTERA_DB_KEY");
    return key.isEmpty() ? builtInKey() : key;
}

DatabaseLocation databaseLocation(const QString& programFolder)
{
    const QString set = qEnvironmentVariable("ROSTERA_DB");
    if (!set.isEmpty())
        return {set, true};
    if (isBuildFolder(programFolder))
        return {QDir(programFolder).filePath(u"data.mdb"_s), false};
    QCoreApplication::setApplicationName(u"Rostera"_s);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return {QDir(data).filePath(u"data.mdb"_s), false};
}

QString databasePath(const QString& programFolder)
{
    return databaseLocation(programFolder).path;
}
