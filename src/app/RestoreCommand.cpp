#include "app/RestoreCommand.h"

#include "store/Backups.h"
#include "store/Database.h"
#include "store/DbSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

using namespace Qt::StringLiterals;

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
        Database db(databasePath(QCoreApplication::applicationDirPath()), databaseKey());
        db.checkCopy(backup);
        out << u"%1 を %2 に戻します。今のファイルはバックアップとして残します。よろしいですか？ [y/N] "_s
                   .arg(QDir::toNativeSeparators(backup), QDir::toNativeSeparators(db.path()))
            << Qt::flush;
        const QString answer = answers.readLine().trimmed().toLower();
        if (answer != u"y"_s && answer != u"yes"_s && answer != u"はい"_s) {
            out << u"何も変えていません。"_s << Qt::endl;
            return 1;
        }
        const QString kept = makeBackup(db);
        db.restoreFrom(backup);
        out << u"戻しました。戻す前のファイル: %1"_s.arg(QDir::toNativeSeparators(kept)) << Qt::endl;
        return 0;
    } catch (const DbError& e) {
        err << e.message() << Qt::endl;
        return 1;
    }
}
