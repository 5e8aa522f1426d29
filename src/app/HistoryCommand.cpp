/*
 * Parses the options of rostera history and lists one year of New Year rows for a group. The rows
 * go to stdout as tab-separated lines, or to a file through writeHistoryCsv. runCommand turns
 * argument refusals and failures to open or write into the exit status.
 */
#include "app/HistoryCommand.h"

#include "app/PasswordPrompt.h"
#include "app/RunChoice.h"
#include "csv/HistoryCsv.h"
#include "roster/RosterList.h"
#include "store/OutputFile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

void list(const QString& group, int year, const std::optional<QString>& csv)
{
    const std::unique_ptr<Database> roster = openForReading(databasePath(QCoreApplication::applicationDirPath()));
    // Accepted lets the default allGroups through even though it names no group of the roster.
    requireGroup(*roster, group, EveryRecord::Accepted);
    const std::vector<NewYearRow> rows = newYearRows(*roster, group, year);
    if (csv) {
        // writeHistoryCsv returns the characters it could not encode; they are only reported, and
        // the run still ends with status 0.
        const QStringList lacking = writeHistoryCsv(*csv, roster->path(), rows);
        if (!lacking.isEmpty())
            QTextStream(stderr) << u"シフトJIS にない文字を 〓 にしました: %1"_s.arg(lacking.join(u"、"_s)) << Qt::endl;
        return;
    }
    QTextStream out(stdout);
    for (const NewYearRow& row : rows)
        out << historyFields(row).join(u'\t') << Qt::endl;
}

} // namespace

int runHistoryCommand(const QStringList& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption group(u"group"_s, QString(), u"NAME"_s, allGroups);
    const QCommandLineOption csv(u"csv"_s, QString(), u"FILE"_s);
    const YearOption year;
    parser.addOptions({group, csv, year.option});
    return runCommand([&] {
        if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty())
            throw CommandFailure{2, parser.errorText().isEmpty() ? u"余分な引数があります。"_s : parser.errorText()};
        list(parser.value(group), year.value(parser), parser.isSet(csv) ? std::optional(parser.value(csv)) : std::nullopt);
    });
}
