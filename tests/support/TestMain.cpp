// Test entry: a real QApplication (offscreen platform) set up as the program does.
#include "ui/Japanese.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The machine's postal dictionaries play no part: tests that need them make their own.
    qputenv("ROSTERA_POSTAL_DIR", "/nonexistent/postal-dictionaries");
    QApplication app(argc, argv);
    installJapanese(app);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
