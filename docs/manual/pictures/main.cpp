// Makes the manual's pictures from the program itself: the sample roster in a
// fresh encrypted file, every window the manual shows opened offscreen and
// grabbed, the print samples printed to PDF and rendered. Nothing outside its
// own temporary folder is read or written but the pictures: no printer, no
// keyring, no postal data of the user.
//   rostera_manual_pictures FOLDER NAME...  (the pictures the manual names)
#include "pictures/PictureBook.h"
#include "pictures/SampleRoster.h"
#include "pictures/WindowTour.h"

#include "app/App.h"
#include "store/DbError.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "ui/Japanese.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

// The program as it runs for a user with no printer, no desktop session and
// nothing of their own: everything it looks for lies in the work folder.
void isolate(const QString& work)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("CUPS_SERVER", (work + u"/no-printing-system.sock"_s).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", work.toLocal8Bit());  // owner-only, as Qt wants it
    qputenv("XDG_DATA_HOME", (work + u"/data"_s).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (work + u"/config"_s).toLocal8Bit());
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("ROSTERA_POSTAL_DIR", (work + u"/no-postal-dictionaries"_s).toLocal8Bit());
    qputenv("ROSTERA_DB_KEY", TestDatabase::key);  // the sample roster has no password of its own
}

void takePictures(PictureBook& book, const QString& work)
{
    TestDatabase store;
    qputenv("ROSTERA_DB", store.path().toLocal8Bit());
    fillSampleRoster(store.db());
    ScriptedDialogs dialogs;
    App app(store.release(), dialogs);
    WindowTour tour(app, dialogs, book, work);
    tour.mainWindows();
    tour.entryWindows();
    tour.printWindows();
    tour.postalUpdate();
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        QTextStream(stderr) << u"使い方: rostera_manual_pictures FOLDER NAME..."_s << Qt::endl;
        return 2;
    }
    QTemporaryDir work;
    if (!work.isValid()) {
        QTextStream(stderr) << u"作業用の一時フォルダを作れません: "_s << work.errorString() << Qt::endl;
        return 1;
    }
    isolate(work.path());
    QApplication application(argc, argv);
    installJapanese(application);
    const QStringList arguments = QCoreApplication::arguments();
    try {
        PictureBook book(arguments[1]);
        takePictures(book, work.path());
        book.finish(arguments.mid(2));
    } catch (const PictureError& e) {
        QTextStream(stderr) << u"マニュアルの絵を作れません: "_s << e.message << Qt::endl;
        return 1;
    } catch (const DbError& e) {
        QTextStream(stderr) << u"マニュアルの絵を作れません: "_s << e.message() << Qt::endl;
        return 1;
    }
    return 0;
}
