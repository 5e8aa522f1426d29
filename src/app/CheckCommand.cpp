#include "app/CheckCommand.h"

#include "csv/FindingsCsv.h"
#include "postal/PostalCheck.h"
#include "roster/Groups.h"
#include "roster/RosterList.h"
#include "store/Database.h"
#include "store/DbSettings.h"
#include "store/OutputFile.h"
#include "store/RosterFile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

using namespace Qt::StringLiterals;

int runCheckCommand(const QStringList& arguments)
{
    QTextStream err(stderr);
    QCommandLineParser parser;
    const QCommandLineOption group(u"group"_s, QString(), u"NAME"_s, allGroups);
    const QCommandLineOption csv(u"csv"_s, QString(), u"FILE"_s);
    parser.addOptions({group, csv});
    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
        err << (parser.errorText().isEmpty() ? u"余分な引数があります。"_s : parser.errorText()) << Qt::endl;
        return 2;
    }
    PostalIndex postal;
    if (!postal.available()) {
        err << u"郵便番号の辞書がありません: %1"_s.arg(PostalIndex::defaultFolder()) << Qt::endl;
        return 2;
    }
    try {
        const std::unique_ptr<Database> roster = openRosterForReading(databasePath(QCoreApplication::applicationDirPath()), databaseKey());
        Database& db = *roster;
        const QString name = parser.value(group);
        if (name != allGroups && !groupNames(db).contains(name)) {
            err << u"グループ「%1」はありません。"_s.arg(name) << Qt::endl;
            return 2;
        }
        const std::vector<PostalFinding> findings = checkPostalCodes(db, postal, name);
        if (parser.isSet(csv)) {
            writeFindingsCsv(parser.value(csv), db.path(), findings);
        } else {
            QTextStream out(stdout);
            for (const PostalFinding& f : findings)
                out << f.id << u'\t' << f.name << u'\t' << f.code << u'\t' << f.address << u'\t' << findingText(f.verdict) << Qt::endl;
        }
        return findings.empty() ? 0 : 1;
    } catch (const DbError& e) {
        err << e.message() << Qt::endl;
        return 2;
    } catch (const OutputError& e) {
        err << e.message() << Qt::endl;
        return 2;
    }
}

QString versionText()
{
    PostalIndex postal;
    const QString dictionaries = postal.available()
        ? u"%1（%2）"_s.arg(postal.date(), PostalIndex::defaultFolder())
        : u"なし（%1 にありません）"_s.arg(PostalIndex::defaultFolder());
    return u"Rostera %1\nQt %2、SQLCipher %3（SQLite %4）\n郵便番号辞書: %5\n"_s.arg(
        QStringLiteral(ROSTERA_VERSION), QString::fromLatin1(qVersion()), Database::cipherVersion(),
        Database::engineVersion(), dictionaries);
}
