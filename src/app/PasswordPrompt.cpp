/*
 * Opens the roster for commands through openAskingPassword, with askOnTerminal as the source of a
 * roster's own password. askOnTerminal refuses at once when standard input is no terminal;
 * otherwise it reads one line with echo turned off.
 */
#include "app/PasswordPrompt.h"

#include "store/Database.h"
#include "store/RosterFile.h"

#include <QTextStream>

#include <iostream>
#include <string>
#include <termios.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

std::unique_ptr<Database> openForReading(const QString& path)
{
    return openAskingPassword<std::unique_ptr<Database>>(
        path, [&path](const QByteArray& key) { return openRosterForReading(path, key); }, askOnTerminal);
}

RosterForWriting openForWriting(const QString& path)
{
    return openAskingPassword<RosterForWriting>(
        path, [&path](const QByteArray& key) { return openRosterForWriting(path, key); }, askOnTerminal);
}

std::optional<QByteArray> askOnTerminal(bool again)
{
    // Whether ROSTERA_DB_KEY is set chooses the refusal text and whether its failure is said
    // before the first prompt.
    const bool keySet = !qEnvironmentVariableIsEmpty("ROSTERA_DB_KEY");
    if (!isatty(STDIN_FILENO))
        throw DbOpenError(keySet ? u"環境変数 ROSTERA_DB_KEY のパスワードでは、この名簿を開けません。"
                                   u"ROSTERA_DB_KEY に正しいパスワードを設定して実行してください。"_s
                                 : u"この名簿にはパスワードがあります。環境変数 ROSTERA_DB_KEY にパスワードを設定して実行するか、"
                                   u"端末から実行してパスワードを入力してください。"_s);
    QTextStream err(stderr);
    if (!again && keySet)
        err << u"環境変数 ROSTERA_DB_KEY のパスワードでは、この名簿を開けません。"_s << Qt::endl;
    err << (again ? u"パスワードが違います。もう一度入力してください: "_s : u"パスワード: "_s) << Qt::flush;
    termios shown {};
    tcgetattr(STDIN_FILENO, &shown);
    termios hidden = shown;
    hidden.c_lflag &= ~tcflag_t(ECHO);
    // TCSAFLUSH drops input typed before the prompt. The saved settings are put back right after
    // the read, whether or not a line arrived.
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &hidden);
    std::string typed;
    const bool read = bool(std::getline(std::cin, typed));
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &shown);
    err << Qt::endl;
    // End of input gives nothing, which openAskingPassword takes as giving up.
    if (!read)
        return std::nullopt;
    return QByteArray::fromStdString(typed);
}
