#include "App.h"

#include "Database.h"
#include "Dialogs.h"
#include "MainWindow.h"

#include <QCoreApplication>

App::App(std::unique_ptr<Database> database, Dialogs& messages)
    : db(std::move(database)), dialogs(messages), main(std::make_unique<MainWindow>(*db, dialogs))
{
    QObject::connect(main.get(), &MainWindow::closed, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

App::~App() = default;
