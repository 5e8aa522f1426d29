#include "app/App.h"
#include "app/CheckCommand.h"
#include "app/HistoryCommand.h"
#include "app/PostalUpdateCommand.h"
#include "app/PrintCommand.h"
#include "app/RestoreCommand.h"
#include "app/Startup.h"
#include "mainwin/MainWindow.h"
#include "ui/Dialogs.h"
#include "ui/Display.h"
#include "ui/Japanese.h"

#include <QApplication>
#include <QTextStream>
#include <csignal>
#include <cstring>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            QTextStream(stdout) << usageText();
            return 0;
        }
    }
    const bool command = argc > 1;  // print, check, history, postal-update, restore, --version; anything else is a usage error
    if (command) {
        qputenv("QT_QPA_PLATFORM", "offscreen");  // no display needed, no window opened
        // A command says on stderr only what it means to: Qt's own notes (a missing
        // runtime folder, a font substitution) are not for its user.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    }
    if (!command && !displayAvailable()) {
        QTextStream(stderr) << u"Rostera の画面を開くにはディスプレイが必要です（環境変数 DISPLAY か WAYLAND_DISPLAY がありません）。\n"
                               u"デスクトップから実行するか、画面を使わないコマンドは rostera --help で確かめてください。"_s
                            << Qt::endl;
        return 1;
    }
    std::signal(SIGXFSZ, SIG_IGN);  // a file-size limit fails the write, which is then reported
    QApplication application(argc, argv);  // first, on the main thread: Qt takes this thread for its own
    installJapanese(application);
    if (command) {
        const QStringList arguments = QCoreApplication::arguments().mid(1);
        if (arguments.first() == u"print"_s)
            return runPrintCommand(arguments);
        if (arguments.first() == u"check"_s)
            return runCheckCommand(arguments);
        if (arguments.first() == u"history"_s)
            return runHistoryCommand(arguments);
        if (arguments.first() == u"postal-update"_s)
            return runPostalUpdateCommand(arguments);
        if (arguments.first() == u"restore"_s) {
            QTextStream answers(stdin);
            return runRestoreCommand(arguments, answers);
        }
        if (arguments.first() == u"--version"_s && arguments.size() == 1) {
            QTextStream(stdout) << versionText();
            return 0;
        }
        QTextStream(stderr) << u"使えない引数です: %1\n使い方は rostera --help で表示します。"_s.arg(arguments.join(u' ')) << Qt::endl;
        return 2;
    }

    MessageBoxDialogs dialogs;
    const std::unique_ptr<Running> running = startRostera(runningProgramFolder(), dialogs);
    if (!running)
        return 1;
    running->app->mainWindow().show();
    return QApplication::exec();
}
