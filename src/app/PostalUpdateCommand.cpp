/*
 * Hands the given files and the roster's database path to updatePostalData, then reports the
 * folder, counts and date of what was built. A PostalUpdateError ends with status 1. No files, or
 * an option where the first file should be, ends with status 2.
 */
#include "app/PostalUpdateCommand.h"

#include "postal/PostalUpdate.h"
#include "store/DbSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

using namespace Qt::StringLiterals;

int runPostalUpdateCommand(const QStringList& arguments)
{
    // arguments[0] is the command word, so the files are the rest.
    const QStringList files = arguments.mid(1);
    if (files.isEmpty() || files.first().startsWith(u'-')) {
        QTextStream(stderr) << u"使い方: rostera postal-update FILE…（日本郵便の KEN_ALL.CSV、utf_ken_all.csv、JIGYOSYO.CSV）"_s << Qt::endl;
        return 2;
    }
    try {
        const PostalUpdate done = updatePostalData(files, databasePath(QCoreApplication::applicationDirPath()));
        QTextStream(stdout) << u"郵便番号のデータを更新しました: %1\n地域 %2 件、事業所 %3 件（%4 の日付）。"
                               u"rostera check で名簿を確かめ直せます。\n"_s
                                   .arg(QDir::toNativeSeparators(done.folder))
                                   .arg(done.areaCodes)
                                   .arg(done.businessCodes)
                                   .arg(done.date);
        // While ROSTERA_POSTAL_DIR is set, the dictionaries just built are not the ones used, so
        // the user is warned.
        if (!qEnvironmentVariableIsEmpty("ROSTERA_POSTAL_DIR"))
            QTextStream(stderr) << u"ROSTERA_POSTAL_DIR が設定されているあいだは、そのフォルダの辞書が使われます。"_s << Qt::endl;
        return 0;
    } catch (const PostalUpdateError& e) {
        QTextStream(stderr) << e.message << Qt::endl;
        return 1;
    }
}
