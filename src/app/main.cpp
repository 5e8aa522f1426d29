#include "App.h"
#include "Database.h"
#include "Dialogs.h"
#include "Japanese.h"
#include "MainWindow.h"
#include "Startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    installJapanese(application);
    MessageBoxDialogs dialogs;

    std::unique_ptr<Database> db = openRosterDatabase(QCoreApplication::applicationDirPath(), dialogs);
    if (!db)
        return 1;
    App app(std::move(db), dialogs);
    app.mainWindow().show();
    return QApplication::exec();
}
