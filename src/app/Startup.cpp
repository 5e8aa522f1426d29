#include "app/Startup.h"

#include "store/Database.h"
#include "store/DbSettings.h"
#include "ui/Dialogs.h"

#include <QTextStream>

std::unique_ptr<Database> openRosterDatabase(const QString& programFolder, Dialogs& dialogs)
{
    try {
        return std::make_unique<Database>(databasePath(programFolder), databaseKey());
    } catch (const DbError& e) {
        QTextStream(stderr) << e.message() << Qt::endl;
        dialogs.message(nullptr, e.message());
        return nullptr;
    }
}
