/*
 * Restores a backup file into the roster. The roster is opened for writing under its lock, the
 * backup is opened as a snapshot, and the user confirms through answers. Only then is the current
 * file kept as a backup, replaced by the backup's contents, and the backups trimmed.
 */
#include "app/RestoreCommand.h"

#include "app/PasswordPrompt.h"
#include "store/Backups.h"
#include "store/Database.h"
#include "store/DbSettings.h"
#include "store/RosterFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<Database> openBackup(const QString& backup, const QByteArray& rosterKey)
{
    const auto open = [&backup](const QByteArray& key) {
        return std::make_unique<Database>(backup, key, Database::Access::Snapshot);
    };
    // The roster's own key is tried first, then the built-in key. A refusal that
    // needsAnotherPassword rejects ends the attempt at once. Only when both keys fail is a
    // password asked on the terminal.
    for (const QByteArray& key : {rosterKey, builtInKey()}) {
        try {
            return open(key);
        } catch (const DbOpenError& e) {
            if (!needsAnotherPassword(e, backup))
                throw;
        }
    }
    return openAskingPassword<std::unique_ptr<Database>>(backup, open, askOnTerminal);
}

} // namespace

int runRestoreCommand(const QStringList& arguments, QTextStream& answers)
{
    QTextStream err(stderr);
    QTextStream out(stdout);
    if (arguments.size() != 2) {
        err << u"使い方: rostera restore FILE"_s << Qt::endl;
        return 2;
    }
    const QString backup = arguments[1];
    try {
        const QString path = databasePath(QCoreApplication::applicationDirPath());
        RosterForWriting roster = openForWriting(path);
        Database& db = *roster.db;
        // The backup is read as an unchanging file, with the same checks as the roster itself: under the
        // roster's password, or the one it was made with; restored, it takes the roster's password.
        const std::unique_ptr<Database> source = openBackup(backup, db.key());
        out << u"%1 を %2 に戻します。今のファイルはバックアップとして残します。よろしいですか？ [y/N] "_s
                   .arg(QDir::toNativeSeparators(backup), QDir::toNativeSeparators(db.path()))
            << Qt::flush;
        const QString answer = answers.readLine().trimmed().toLower();
        // Any other answer declines with status 1 and changes nothing, including an empty line or
        // end of input.
        if (answer != u"y"_s && answer != u"yes"_s && answer != u"はい"_s) {
            out << u"何も変えていません。"_s << Qt::endl;
            return 1;
        }
        // The current file is written as a backup before restoreFrom. trimBackups is told to keep
        // both that file and the backup restored.
        const QString kept = writeBackup(db);
        db.restoreFrom(*source);
        trimBackups(db.path(), {backup, kept});
        out << u"戻しました。戻す前のファイル: %1"_s.arg(QDir::toNativeSeparators(kept)) << Qt::endl;
        return 0;
    } catch (const DbError& e) {
        err << e.message() << Qt::endl;
        return 1;
    }
}
