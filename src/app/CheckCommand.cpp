#include "app/CheckCommand.h"

#include "app/PasswordPrompt.h"

#include "app/RunChoice.h"
#include "csv/FindingsCsv.h"
#include "postal/PostalCheck.h"
#include "output/FitCheck.h"
#include "roster/Groups.h"
#include "roster/NewYearHistory.h"
#include "roster/PrintJob.h"
#include "roster/RosterList.h"
#include "store/Database.h"
#include "store/DbSettings.h"
#include "store/OutputFile.h"
#include "store/RosterFile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <map>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// The postal findings of the group (全て: every record), on stdout or into the CSV file.
int checkPostal(Database& db, const QString& group, const std::optional<QString>& csv)
{
    PostalIndex postal;
    if (!postal.available())
        throw CommandFailure{2, u"郵便番号の辞書がありません: %1"_s.arg(PostalIndex::defaultFolder())};
    const std::vector<PostalFinding> findings = checkPostalCodes(db, postal, group);
    if (csv) {
        writeFindingsCsv(*csv, db.path(), findings);
    } else {
        QTextStream out(stdout);
        for (const PostalFinding& f : findings)
            out << f.id << u'\t' << f.name << u'\t' << f.code << u'\t' << f.address << u'\t' << findingText(f.verdict) << Qt::endl;
    }
    return findings.empty() ? 0 : 1;
}

// The texts that would leave their place, for the group or for every group
// (a member of several is listed once per text, with its worst overflow),
// placed by the profile named or the run's default.
int checkFitOf(Database& db, const QString& group, PanelChoice panel, const std::optional<QString>& profileName)
{
    PrintValues values = runValues(db);
    panel.fontName = runFace(db, panel.fontName);
    const PrintPlacement placement = placementOf(runProfile(db, profileName, panel.type, comingNewYear(), 2));
    const QStringList groups = group == allGroups ? groupNames(db) : QStringList{group};
    std::vector<FitFinding> findings;
    std::map<std::tuple<qint64, QString, bool>, size_t> seen;  // by member, text and kind
    for (const QString& name : groups) {
        const PrintJob job = loadPrintJob(db, name, values.settings.sortkey);
        for (const FitFinding& f : checkFit({job, values, panel}, placement)) {
            const auto [it, added] = seen.try_emplace({f.id, f.what, f.missing.isEmpty()}, findings.size());
            if (added)
                findings.push_back(f);
            else
                findings[it->second].overMm = std::max(findings[it->second].overMm, f.overMm);
        }
    }
    QTextStream out(stdout);
    for (const FitFinding& f : findings)
        out << fitFindingText(f) << Qt::endl;
    return findings.empty() ? 0 : 1;
}

} // namespace

int runCheckCommand(const QStringList& arguments)
{
    QTextStream err(stderr);
    QCommandLineParser parser;
    const RunOptions run;
    const QCommandLineOption group(u"group"_s, QString(), u"NAME"_s, allGroups);
    const QCommandLineOption csv(u"csv"_s, QString(), u"FILE"_s);
    const QCommandLineOption fit(u"fit"_s, QString());
    parser.addOptions({group, csv, fit, run.type, run.option, run.font, run.profile});
    try {
        if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty())
            throw CommandFailure{2, parser.errorText().isEmpty() ? u"余分な引数があります。"_s : parser.errorText()};
        const bool fitting = parser.isSet(fit);
        if (fitting && parser.isSet(csv))
            throw CommandFailure{2, u"--csv は郵便番号の確認だけに使えます（--fit とは一緒に使えません）。"_s};
        if (!fitting && (parser.isSet(run.type) || parser.isSet(run.font) || parser.isSet(run.option) || parser.isSet(run.profile)))
            throw CommandFailure{2, u"--type、--option、--font、--profile は --fit と一緒に使います。"_s};
        const PanelChoice panel = panelChoice(parser, run, u"postcard"_s);
        const std::unique_ptr<Database> roster = openForReading(databasePath(QCoreApplication::applicationDirPath()));
        const QString name = parser.value(group);
        requireGroup(*roster, name, EveryRecord::Accepted);
        if (fitting)
            return checkFitOf(*roster, name, panel, parser.isSet(run.profile) ? std::optional(parser.value(run.profile)) : std::nullopt);
        return checkPostal(*roster, name, parser.isSet(csv) ? std::optional(parser.value(csv)) : std::nullopt);
    } catch (const CommandFailure& f) {
        err << f.message << Qt::endl;
        return f.status;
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
    const PostalIndex postal;
    const QString date = postal.date();
    const QString dictionaries = !date.isEmpty()
        ? u"%1（%2）"_s.arg(date, PostalIndex::defaultFolder())
        : u"なし（%1 にありません）"_s.arg(PostalIndex::defaultFolder());
    return u"Rostera %1\nQt %2、SQLCipher %3（SQLite %4）\n郵便番号辞書: %5\n"_s.arg(
        QStringLiteral(ROSTERA_VERSION), QString::fromLatin1(qVersion()), Database::cipherVersion(),
        Database::engineVersion(), dictionaries);
}
