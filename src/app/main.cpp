#include "App.h"
#include "Database.h"
#include "DbSettings.h"
#include "Dialogs.h"
#include "Japanese.h"
#include "MainWindow.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    installJapanese(application);
    MessageBoxDialogs dialogs;

    std::unique_ptr<Database> db;
    try {
        db = std::make_unique<Database>(databasePath(QCoreApplication::applicationDirPath()), databaseKey());
    } catch (const DbError& e) {
        QTextStream(stderr) << e.message() << Qt::endl;
        dialogs.message(nullptr, e.message());
        return 1;
    }

    App app(std::move(db), dialogs);
    app.mainWindow().show();
    return QApplication::exec();
}
