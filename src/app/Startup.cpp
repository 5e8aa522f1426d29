#include "app/Startup.h"

#include "app/App.h"
#include "app/DailyBackup.h"
#include "app/PasswordPrompt.h"
#include "mainwin/MainWindow.h"
#include "password/Keyring.h"
#include "store/Database.h"
#include "store/OpenChecks.h"
#include "store/PrivateFolder.h"
#include "store/RosterLock.h"
#include "store/Schema.h"
#include "ui/AfterFirstPaint.h"
#include "ui/Dialogs.h"
#include "ui/HelpKey.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <cstring>
#include <future>

using namespace Qt::StringLiterals;

namespace {

QString refusal(const QString& path, const QString& cause)
{
    return u"データベースファイルを開けません。\n%1\n%2"_s.arg(QDir::toNativeSeparators(path), cause);
}

// The first start with the default path: an empty roster file, and where it is.
void createFirstDatabase(const QString& path, Dialogs& dialogs)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (const int error = makePrivateFolder(folder))
        throw DbOpenError(refusal(path, u"フォルダを作れません: %1\n(%2)"_s.arg(QDir::toNativeSeparators(folder),
                                                                            QString::fromLocal8Bit(std::strerror(error)))));
    createDatabase(path, databaseKey());
    const QString note = u"新しい名簿ファイルを作りました: %1"_s.arg(QDir::toNativeSeparators(path));
    QTextStream(stderr) << note << Qt::endl;
    dialogs.message(nullptr, note);
}

QString passwordRequest(bool wrong)
{
    if (wrong)
        return u"パスワードが違います。もう一度入力してください。"_s;
    if (!qEnvironmentVariableIsEmpty("ROSTERA_DB_KEY"))
        return u"環境変数 ROSTERA_DB_KEY のパスワードでは、この名簿を開けません。この名簿のパスワードを入力してください。"_s;
    return u"この名簿のパスワードを入力してください。"_s;
}

// A roster under a password of its own: the one the keyring remembers, else
// the one typed in a small window.
PasswordAsk askInWindow(Dialogs& dialogs, const QString& path)
{
    auto fromKeyring = std::make_shared<bool>(false);
    return [&dialogs, path, fromKeyring](bool again) -> std::optional<QByteArray> {
        if (!again) {
            if (std::optional<QByteArray> remembered = keyring::read(path)) {
                *fromKeyring = true;
                return remembered;
            }
        }
        const bool wrong = again && !*fromKeyring;
        *fromKeyring = false;
        const std::optional<QString> typed = dialogs.askPassword(nullptr, passwordRequest(wrong));
        return typed ? std::optional(typed->toUtf8()) : std::nullopt;
    };
}

// The roster's place and its first try with the usual key, on a thread of its
// own: the engine's key derivation and the checks take about as long as
// building the main window. A default roster not made yet (or left empty by a
// creation cut short) is not tried but made.
bool rosterPresent(const QString& path)
{
    return QFileInfo::exists(path) && !isEmptyFile(path);
}

struct FirstOpening {
    DatabaseLocation location;
    std::future<RosterForWriting> tried;
};

FirstOpening beginOpening(const QString& programFolder)
{
    FirstOpening opening{databaseLocation(programFolder), {}};
    const QString path = opening.location.path;
    if (opening.location.chosenByUser || rosterPresent(path))
        opening.tried = std::async(std::launch::async, [path] { return openRosterForWriting(path, databaseKey()); });
    return opening;
}

} // namespace

Running::Running(std::unique_ptr<RosterLock> l, std::unique_ptr<App> a) : lock(std::move(l)), app(std::move(a)) {}

Running::~Running() = default;

QString runningProgramFolder()
{
    return QFileInfo(QFile::symLinkTarget(u"/proc/self/exe"_s)).absolutePath();
}

std::unique_ptr<Running> startRostera(const QString& programFolder, Dialogs& dialogs)
{
    FirstOpening opening = beginOpening(programFolder);
    const QString path = opening.location.path;
    try {
        if (!opening.tried.valid())
            createFirstDatabase(path, dialogs);
        auto window = std::make_unique<MainWindow>(dialogs);  // built while the roster opens
        // The first try's outcome (a refusal rethrown here), then the passwords asked.
        RosterForWriting roster = openAskingPassword<RosterForWriting>(
            path,
            [&](const QByteArray& key) {
                return opening.tried.valid() ? opening.tried.get() : openRosterForWriting(path, key);
            },
            askInWindow(dialogs, path));
        const QByteArray key = roster.db->key();
        auto app = std::make_unique<App>(std::move(roster.db), std::move(window), dialogs);
        auto running = std::make_unique<Running>(std::move(roster.lock), std::move(app));
        running->backup = std::make_unique<DailyBackup>(path, key, dialogs);
        afterFirstPaint(running->app->mainWindow(), [backup = running->backup.get()] { backup->start(); });
        running->help = std::make_unique<HelpKey>(dialogs, manualFolders(programFolder));
        return running;
    } catch (const DbError& e) {
        // An open error names the file already; a failure of the main window's first statements does not.
        const QString message = dynamic_cast<const DbOpenError*>(&e) ? e.message() : refusal(path, openCause(e, path));
        QTextStream(stderr) << message << Qt::endl;
        dialogs.message(nullptr, message);
    }
    return nullptr;
}
