#include "store/DbSettings.h"

#include <QDir>

QByteArray databaseKey()
{
    const QByteArray key = qgetenv("ROSTERA_DB_KEY");
    return key.isEmpty() ? QByteArray("Hq7Lm2Rx5T") : key;
}

QString databasePath(const QString& programFolder)
{
    const QString path = qEnvironmentVariable("ROSTERA_DB");
    return path.isEmpty() ? QDir(programFolder).filePath(QStringLiteral("data.mdb")) : path;
}
