// Creates an empty encrypted roster database: rostera-initdb [file]
// Without a file argument it makes data.mdb beside the program (or ROSTERA_DB).

#include "store/DbError.h"
#include "store/DbSettings.h"
#include "store/Schema.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString path = args.size() > 1 ? args.at(1) : databasePath(app.applicationDirPath());
    try {
        createDatabase(path, databaseKey());
    } catch (const DbError& e) {
        QTextStream(stderr) << e.message() << Qt::endl;
        return 1;
    }
    QTextStream(stdout) << path << Qt::endl;
    return 0;
}
