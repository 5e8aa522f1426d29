#include "store/DbSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

QByteArray databaseKey()
{
    const QByteArray key = qgetenv("ROSTERA_DB_KEY");
    return key.isEmpty() ? QByteArray("Hq7Lm2Rx5T") : key;
}

DatabaseLocation databaseLocation(const QString& programFolder)
{
    const QString set = qEnvironmentVariable("ROSTERA_DB");
    if (!set.isEmpty())
        return {set, true};
    // As the file system judges it for this user (root included).
    if (faccessat(AT_FDCWD, QFile::encodeName(programFolder).constData(), W_OK | X_OK, AT_EACCESS) == 0)
        return {QDir(programFolder).filePath(u"data.mdb"_s), false};
    QCoreApplication::setApplicationName(u"Rostera"_s);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return {QDir(data).filePath(u"data.mdb"_s), false};
}

QString databasePath(const QString& programFolder)
{
    return databaseLocation(programFolder).path;
}
