// TypeRoll: writes the names of the printer's fonts into the roster database for
// the print screen's font selector, then ends. Started by Rostera's print screen
// with --key-on-stdin: the roster's password comes on standard input (one line),
// never in the arguments or the environment. Run by hand, it opens the roster
// with ROSTERA_DB_KEY or the built-in key. Without a display it runs without
// its window.

#include "roster/FontList.h"
#include "store/Database.h"
#include "store/DbSettings.h"
#include "typeroll/TypeRollWindow.h"
#include "ui/Display.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QTextStream>
#include <QTimer>
#include <QWidget>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

const char* const usage =
    "使い方: typeroll [--key-on-stdin]\n"
    "  プリンタのフォントの名前を Rostera の名簿（環境変数 ROSTERA_DB、なければ既定の場所の data.mdb）に書き込み、\n"
    "  終わります。Rostera の印刷画面が起動するもので、ふだん手で実行するものではありません。\n"
    "  --key-on-stdin  名簿のパスワードを標準入力から 1 行で読みます（なければ ROSTERA_DB_KEY、組み込みのもの）。\n"
    "  --help          この説明を表示します。\n"
    "  --version       版を表示します。\n"
    "  成功で 0、名簿を開けないときは 1、引数の誤りでは 2 で終わります。\n";

// The exit status when the arguments end the program before it starts: an
// option not known ends it before any file is touched.
std::optional<int> answerArguments(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "--help" || a == "-h") {
            QTextStream(stdout) << QString::fromUtf8(usage);
            return 0;
        }
        if (a == "--version") {
            QTextStream(stdout) << u"typeroll (Rostera) %1\n"_s.arg(QStringLiteral(ROSTERA_VERSION));
            return 0;
        }
        if (a != "--key-on-stdin") {
            QTextStream(stderr) << u"使えない引数です: %1\n使い方は typeroll --help で表示します。"_s.arg(QString::fromLocal8Bit(a))
                                << Qt::endl;
            return 2;
        }
    }
    return std::nullopt;
}

QByteArray rosterKey()
{
    if (!QCoreApplication::arguments().contains(u"--key-on-stdin"_s))
        return databaseKey();
    QFile in;
    in.open(stdin, QIODevice::ReadOnly);
    return in.readLine().chopped(1);
}

} // namespace

int main(int argc, char* argv[])
{
    if (const std::optional<int> status = answerArguments(argc, argv))
        return *status;
    if (!displayAvailable())  // the font names need no screen; only the minimized window would
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QByteArray key = rosterKey();
    // Its one window, minimized.
    QWidget window;
    setUpTypeRollWindow(window);
    if (QGuiApplication::platformName() != u"offscreen"_s)
        window.showMinimized();

    int status = 0;
    QTimer::singleShot(100, &app, [&] {
        try {
            Database db(databasePath(QCoreApplication::applicationDirPath()), key);
            // Qt's font database lists the fonts the printing system offers on this platform;
            // a family installed from several foundries is offered once and printed in its embeddable face.
            writeFontList(db, offeredFamilies(QFontDatabase::families()));
        } catch (const DbError& e) {
            QTextStream(stderr) << e.message() << Qt::endl;
            status = 1;
        }
        QCoreApplication::exit(status);
    });
    return QApplication::exec();
}
