// TypeRoll: writes the names of the printer's fonts into the roster database for
// the print screen's font selector, then ends. Started by Rostera's print screen.

#include "store/Database.h"
#include "store/DbSettings.h"
#include "typeroll/FontList.h"

#include <QApplication>
#include <QFontDatabase>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Its one window: a bare title bar, minimized, that never takes the focus.
    QWidget window;
    window.setWindowTitle(u"TypeRoll"_s);
    window.setFixedSize(2220 / 15, 0);
    window.setAttribute(Qt::WA_ShowWithoutActivating);
    if (QGuiApplication::platformName() != u"offscreen"_s)
        window.showMinimized();

    int status = 0;
    QTimer::singleShot(100, &app, [&] {
        try {
            Database db(databasePath(QCoreApplication::applicationDirPath()), databaseKey());
            // Qt's font database lists the fonts the printing system offers on this platform.
            writeFontList(db, QFontDatabase::families());
        } catch (const DbError& e) {
            QTextStream(stderr) << e.message() << Qt::endl;
            status = 1;
        }
        QCoreApplication::exit(status);
    });
    return QApplication::exec();
}
