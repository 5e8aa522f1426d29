#include "App.h"

#include "Database.h"
#include "Dialogs.h"
#include "EntryWindow.h"
#include "MainWindow.h"

#include <QCoreApplication>

App::App(std::unique_ptr<Database> database, Dialogs& messages)
    : db(std::move(database)), dialogs(messages), main(std::make_unique<MainWindow>(*db, dialogs))
{
    QObject::connect(main.get(), &MainWindow::closed, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    QObject::connect(main.get(), &MainWindow::entryRequested, main.get(), [this] { openEntryWindow(); });
}

App::~App()
{
    delete openWindow;
}

// Shows a window opened from the main window, which stays disabled until it closes.
void App::showOverMain(QWidget* window)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    openWindow = window;
    window->show();
    main->setEnabled(false);
}

void App::openEntryWindow()
{
    showOverMain(new EntryWindow(*db, dialogs, *main));
}
