#include "app/App.h"
#include "store/Database.h"
#include "ui/Dialogs.h"
#include "ui/Japanese.h"
#include "mainwin/MainWindow.h"
#include "app/Startup.h"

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
