#include "app/App.h"
#include "app/Startup.h"
#include "mainwin/MainWindow.h"
#include "ui/Dialogs.h"
#include "ui/Japanese.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    installJapanese(application);
    MessageBoxDialogs dialogs;

    const std::unique_ptr<Running> running = startRostera(QCoreApplication::applicationDirPath(), dialogs);
    if (!running)
        return 1;
    running->app->mainWindow().show();
    return QApplication::exec();
}
