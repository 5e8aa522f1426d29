#pragma once

#include "app/App.h"
#include "mainwin/MainWindow.h"
#include "support/MainWindowDriver.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QPushButton>
#include <gtest/gtest.h>

// The program on a fresh database, its message boxes answered by a script.
class AppFixture : public testing::Test {
protected:
    // Starts the App on the store as filled so far and shows the main window.
    void start()
    {
        app = std::make_unique<App>(store.release(), dialogs);
        main().show();
    }
    MainWindow& main() { return app->mainWindow(); }
    Database& db() { return app->database(); }

    // The visible window with this object name, or null.
    template <class Window = QWidget>
    static Window* window(const QString& name)
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == name && w->isVisible())
                return static_cast<Window*>(w);
        }
        return nullptr;
    }
    static void click(QWidget* window, const QString& button)
    {
        QTest::mouseClick(window->findChild<QPushButton*>(button), Qt::LeftButton);
    }

    TestDatabase store;
    ScriptedDialogs dialogs;
    std::unique_ptr<App> app;
};
