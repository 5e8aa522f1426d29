/*
 * Implements rostera print. parse turns the arguments into a PrintRequest and refuses bad
 * combinations with status 2. print opens the roster, loads the group, filters it by the card
 * selection and prints every remaining record into one PrintOutput. With --record-sent it then
 * records the people printed as sent. Both steps run inside runCommand, so every refusal, database
 * error or output error becomes a message on stderr and an exit status.
 */
#include "app/PrintCommand.h"

#include "app/PasswordPrompt.h"

#include "app/RunChoice.h"
#include "layouts/LabelLayout.h"
#include "layouts/PrintContext.h"
#include "layouts/PrintRuns.h"
#include "layouts/PrintValues.h"
#include "output/PrintOutput.h"
#include "roster/CardSelection.h"
#include "store/Database.h"
#include "store/DbSettings.h"
#include "store/OutputFile.h"
#include "store/RosterFile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QPrinterInfo>
#include <QTextStream>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

using Failure = CommandFailure;

// One print command as parse understood it. start is the first label slot, counted from 1.
// recordSent decides whether the roster is opened for writing.
struct PrintRequest {
    QString group;
    std::optional<QString> pdf, printer;  // neither: the default printer
    PanelChoice panel;
    std::optional<QString> profile;  // none: the run's default
    int start = 1;
    CardSelection selection;
    bool recordSent = false;
};

// --only: the follow-up cards of the year, or 寒中見舞い.
Recipients recipientsNamed(const QString& name)
{
    if (name == u"received-not-sent"_s)
        return Recipients::ReceivedNotSent;
    if (name == u"sent-not-received"_s)
        return Recipients::SentNotReceived;
    if (name == u"mourning"_s)
        return Recipients::Mourning;
    // Any other word is an argument error, so parse never yields a Recipients the user did not
    // name.
    throw Failure{2, u"--only に「%1」は使えません。received-not-sent, sent-not-received, mourning のどれかです。"_s.arg(name)};
}

// 寒中見舞い go on postcards, labels or a list, and are no New Year cards sent.
void refuseMisusedSelection(const CardSelection& selection, bool recordSent)
{
    // The type is checked first, so --only mourning --type newyear --record-sent is refused for
    // the type.
    if (isMourningOnNewYearCards(selection))
        throw Failure{2, u"--only mourning は --type newyear には使えません。寒中見舞いは postcard（または label、list）で印刷します。"_s};
    if (recordSent && !sendsNewYearCards(selection))
        throw Failure{2, u"--record-sent は --only mourning と一緒に使えません。寒中見舞いは年賀状を送った記録になりません。"_s};
}

PrintRequest parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    const RunOptions run;
    const QCommandLineOption group(u"group"_s, QString(), u"NAME"_s);
    const QCommandLineOption pdf(u"pdf"_s, QString(), u"FILE"_s);
    const QCommandLineOption printer(u"printer"_s, QString(), u"NAME"_s);
    const QCommandLineOption start(u"start"_s, QString(), u"N"_s, u"1"_s);
    const YearOption year;
    const QCommandLineOption only(u"only"_s, QString(), u"WHOM"_s);
    const QCommandLineOption includeAll(u"include-all"_s, QString());
    const QCommandLineOption recordSent(u"record-sent"_s, QString());
    parser.addOptions({group, run.type, run.option, run.font, run.profile, pdf, printer, start, year.option, only, includeAll, recordSent});
    // Unknown options and missing option values fail here, and errorText says which.
    if (!parser.parse(arguments))
        throw Failure{2, parser.errorText()};
    if (!parser.positionalArguments().isEmpty())
        throw Failure{2, u"余分な引数があります: %1"_s.arg(parser.positionalArguments().join(u' '))};
    // Unlike history and check, print gives --group and --type no default. The message names the
    // first missing option.
    for (const auto* required : {&group, &run.type}) {
        if (!parser.isSet(*required))
            throw Failure{2, u"--%1 を指定してください。"_s.arg(required->names().first())};
    }
    // panelChoice runs after the required check, so its empty default type is never used here.
    const PanelChoice panel = panelChoice(parser, run);
    bool startOk = false;
    // For example, --start 0 or --start x is refused here. The upper bound depends on the label
    // template and is checked in print.
    const int startSlot = parser.value(start).toInt(&startOk);
    if (!startOk || startSlot < 1)
        throw Failure{2, u"--start は 1 以上の数です。"_s};
    if (parser.isSet(pdf) && parser.isSet(printer))
        throw Failure{2, u"--pdf と --printer は一緒に使えません。"_s};
    const auto given = [&](const QCommandLineOption& o) { return parser.isSet(o) ? std::optional(parser.value(o)) : std::nullopt; };
    // The third value says whether the run is of New Year cards. The selection is built before
    // refuseMisusedSelection so that those checks see the type.
    const CardSelection selection{year.value(parser), parser.isSet(only) ? recipientsNamed(parser.value(only)) : Recipients::Group,
                                  panel.type == PrintType::NewYearCard, parser.isSet(includeAll)};
    refuseMisusedSelection(selection, parser.isSet(recordSent));
    // The braces follow PrintRequest's field order, so adding or moving a field there means
    // changing this line too.
    return {parser.value(group), given(pdf), given(printer), panel, given(run.profile), startSlot, selection, parser.isSet(recordSent)};
}

// Progress on stderr when it is a terminal: "印刷中 120／10000", rewritten in place.
RunProgress progressOnTerminal(int steps)
{
    // When stderr is no terminal nothing is written, so redirected output gets no carriage-return
    // lines.
    if (!isatty(STDERR_FILENO))
        return [](int) { return true; };
    return [steps](int done) {
        // Only every 50th step is written, and \r returns to the line's start so each count
        // overwrites the last. print writes the final count, since steps need not be a multiple of
        // 50.
        if (done % 50 == 0)
            QTextStream(stderr) << u"\r印刷中 %1／%2"_s.arg(done).arg(steps) << Qt::flush;
        return true;
    };
}

// The PDF file, the queue named, or the default queue; the whole run is one printer job.
std::unique_ptr<PrintOutput> outputFor(const PrintRequest& request, const QString& rosterPath, const PrintPlacement& placement)
{
    const QPageSize paper = paperFor(request.panel.type);
    if (request.pdf)
        return PrintOutput::toPdfFile(*request.pdf, rosterPath, paper, placement);
    // An unknown queue name or a missing default printer gives a null QPrinterInfo, which ends the
    // run with status 1 before anything is printed.
    const QPrinterInfo queue = request.printer ? QPrinterInfo::printerInfo(*request.printer) : QPrinterInfo::defaultPrinter();
    if (queue.isNull()) {
        throw Failure{1, request.printer ? u"プリンタ「%1」がありません。"_s.arg(*request.printer)
                                         : u"プリンタがありません。--pdf FILE で PDF ファイルに書き出せます。"_s};
    }
    return PrintOutput::toPrinterAsOneJob(queue, paper, placement);
}

// Says on stderr whom the selection left out, and why.
void tellLeftOut(const LeftOut& left, const CardSelection& selection)
{
    if (left.total() == 0)
        return;
    QString text = u"%1 年の履歴により除いた名簿データ: %2"_s.arg(selection.year).arg(left.reasons(selection.who).join(u"、"_s));
    // The --include-all hint is added only when mourning or stopped records were among those left
    // out.
    if (left.mourning + left.stopped > 0)
        text += u"（--include-all で喪中・年賀状じまいも印刷します）"_s;
    QTextStream(stderr) << text << Qt::endl;
}

// The roster for the run: read-only, or under the lock when the cards are to be recorded as sent.
struct RunRoster {
    // openRunRoster fills exactly one of these. db returns the read-only database when it is
    // present, else the writable one's.
    std::optional<RosterForWriting> writable;
    std::unique_ptr<Database> readOnly;
    Database& db() { return readOnly ? *readOnly : *writable->db; }
};

RunRoster openRunRoster(bool writing)
{
    const QString path = databasePath(QCoreApplication::applicationDirPath());
    RunRoster roster;
    // Only a --record-sent run takes the roster's lock; a read-only run never does.
    if (writing)
        roster.writable.emplace(openForWriting(path));
    else
        roster.readOnly = openForReading(path);
    return roster;
}

void print(const PrintRequest& request)
{
    RunRoster roster = openRunRoster(request.recordSent);
    Database& db = roster.db();
    // Refused: allGroups counts as no group for print.
    requireGroup(db, request.group, EveryRecord::Refused);
    PrintValues values = runValues(db);
    // The job is sorted by the saved sort key, so list order follows the print settings.
    PrintJob job = loadPrintJob(db, request.group, values.settings.sortkey);
    if (job.members.empty())
        throw Failure{1, u"グループ「%1」には名簿データがありません。何も書き出していません。"_s.arg(request.group)};
    // selectCards takes left-out members out of job and returns them, and tellLeftOut reports them
    // before the second empty check. An empty group and an emptied selection both end with status
    // 1 and nothing written.
    tellLeftOut(selectCards(db, job, request.selection), request.selection);
    if (job.members.empty())
        throw Failure{1, u"印刷する名簿データがありません。何も書き出していません。"_s};
    // The --start bound is the label count per sheet of the loaded template. On a 12-label sheet
    // only 1 to 12 pass; anything else gets status 2.
    if (request.start > labelsPerSheet(values))
        throw Failure{2, u"--start は 1 から %1 までです。"_s.arg(labelsPerSheet(values))};
    values.labelStart = request.start;
    PanelChoice panel = request.panel;
    // runFace refuses a requested font that is not installed. The face it settles on replaces the
    // request in the copy handed to printing.
    panel.fontName = runFace(db, request.panel.fontName);
    const PrintContext context{job, values, panel};
    // The last argument, 1, makes a missing profile name a run failure here rather than an
    // argument error.
    const PrintProfile profile = runProfile(db, request.profile, panel.type, request.selection.year, 1);
    // The output is opened only after every check, so a refused run creates no PDF and sends no
    // job.
    const auto output = outputFor(request, db.path(), placementOf(profile));
    const int steps = runSteps(context);
    printAllRecords(output->target(), context, progressOnTerminal(steps));
    // Sent records are saved only after finish returns, so a run whose output fails records
    // nothing.
    output->finish();
    if (isatty(STDERR_FILENO))
        QTextStream(stderr) << u"\r印刷中 %1／%1\n"_s.arg(steps) << Qt::flush;
    if (request.recordSent) {
        const std::vector<qint64> sent = namesOnCards(job.members);
        recordSent(db, sent, request.selection.year);
        QTextStream(stderr) << u"%1 年に送った記録を %2 件保存しました。"_s.arg(request.selection.year).arg(sent.size()) << Qt::endl;
    }
}

} // namespace

// The help for every subcommand as one string. Keep it in step with the options each command's
// parser accepts.
QString usageText()
{
    return u"使い方:\n"
           u"  rostera                名簿の画面を開きます。\n"
           u"  rostera print --group NAME --type postcard|newyear|label|list [--option vertical|label-mark|label-nomark]\n"
           u"                [--start N] [--font FAMILY] [--profile NAME] [--pdf FILE | --printer NAME]\n"
           u"                [--year Y] [--include-all] [--only received-not-sent|sent-not-received|mourning] [--record-sent]\n"
           u"      グループ NAME の全員の分を、印刷画面の全件印刷と同じ内容で PDF ファイル FILE に書き出すか、プリンタ NAME\n"
           u"      （どちらもなければ既定のプリンタ）に 1 つの印刷ジョブとして送ります。プリンタがなければ 1 で終わります。\n"
           u"      postcard 官製はがき、newyear 年賀状（1 枚 1 ページ、100×148 mm）、label ラベル（1 シート 1 ページ、A4）、\n"
           u"      list 一覧表（A4）。\n"
           u"      --option: はがきでは vertical 縦書き（一般、既定）、label-mark ラベル（〒あり）、label-nomark ラベル（〒なし）。\n"
           u"      ラベルと一覧表では label-mark（〒あり、既定）か label-nomark（〒なし）。\n"
           u"      --start: ラベルの 1 枚目で使い始める位置（既定 1）。ラベルの寸法は最後に保存したテンプレート（なければ既定値）、\n"
           u"      一覧表の並び順は印刷設定のソートキーを使います。\n"
           u"      --font: 印刷に使うフォント（既定は印刷画面で最後に選んだもの、なければ明朝体。インストールされていない名前は誤り）。印刷設定（敬称、差出人）は保存済みの値を使います。\n"
           u"      --profile: 印刷設定で保存した印刷プロファイル（位置の補正と倍率）の名前。既定は用紙が印刷形式に合う最初の\n"
           u"      プロファイル（newyear は --year の年の年賀はがき、なければ年の指定のない年賀はがき。postcard は郵便はがき、\n"
           u"      label はラベル）、なければ標準。list はいつも標準です。ない名前では理由を表示して 1 で終わり、何も書き出しません。\n"
           u"      画面は開きません。成功で 0、引数の誤り・グループがない・データベースの誤りでは理由を表示して 0 以外で終わります。\n"           u"      年賀状の履歴: --year は年賀状の年（既定は来る正月の年。11 月からは翌年）。newyear では、その年に喪中の\n"
           u"      名簿データと、その年までに年賀状じまいした名簿データを除きます（--include-all で除きません）。\n"
           u"      --only received-not-sent はその年に届いたが送っていない人、sent-not-received は送ったが届いていない人だけを\n"
           u"      印刷します。--only mourning はその年に喪中の人だけを寒中見舞いのために印刷します（postcard、label、list で\n"
           u"      使えます。newyear と --record-sent とは一緒に使えません）。\n"
           u"      配偶者と同じはがきに載る人は、二人の記録を合わせて判断します。除いた件数は理由とともに表示します。\n"
           u"      --record-sent: 書き出しが終わったら、印刷した人をその年に送ったと記録します（名簿を書き換えるため、\n"
           u"      ほかの Rostera が開いているときは使えません）。\n"
           u"  rostera history [--year Y] [--group NAME] [--csv FILE]\n"
           u"      年賀状の履歴のその年（既定は来る正月の年）を、ID、名前、送った、届いた、喪中（1 か 0）、年賀状じまいの年\n"
           u"      （なければ空）、備考の順に 1 人 1 行で表示します（--csv ではシフトJIS の CSV ファイルに書き出します）。\n"
           u"      グループの既定は全て。成功で 0、引数の誤りやグループがないときは 2、書き出せないときは 1 で終わります。\n"
           u"  rostera check [--group NAME] [--csv FILE]\n"
           u"      郵便番号がない・形式が違う・辞書にない・住所と一致しない名簿データを、ID、名前、郵便番号、住所、内容の\n"
           u"      順に表示します（--csv ではシフトJIS の CSV ファイルに書き出します）。名簿データは変えません。\n"
           u"      該当なしで 0、該当ありで 1、誤り（辞書がない、グループがないなど）で 2 で終わります。\n"
           u"  rostera check --fit [--group NAME] [--type postcard|newyear|label|list] [--option …] [--font FAMILY] [--profile NAME]\n"
           u"      印刷したとき、はがきの印刷できる範囲や宛名に住所がはみ出す、ラベルに収まらない、一覧表の隣の欄に\n"
           u"      かかる名簿データを、ID、名前、はみ出す文字（住所、名前など）、はみ出す長さ（mm）の順に表示します。\n"
           u"      --type の既定は postcard、グループの既定は全グループ。--profile は print と同じ（年賀状は来る正月の年の既定）で、\n"
           u"      ない名前は誤りです。終わりの状態は郵便番号の確認と同じです。\n"
           u"  rostera postal-update FILE…\n"
           u"      日本郵便の郵便番号データ（KEN_ALL.CSV、utf_ken_all.csv、JIGYOSYO.CSV）から Rostera の郵便番号辞書を作り、\n"
           u"      以後の検索と確認に使います（利用者のデータフォルダの Rostera/postal）。ファイルはすべて確かめてから使い、\n"
           u"      誤りや途中で切れたファイルはその行を示して断ります（今のデータはそのまま）。成功で 0、断ると 1 で終わります。\n"           u"  rostera restore FILE   バックアップ（名簿ファイルの横の backups フォルダ）を名簿に戻します。端末で確かめ、\n"
           u"                         今のファイルを先にバックアップとして残します。\n"
           u"  rostera --version      版（Qt、SQLCipher を含む）と郵便番号辞書の日付を表示します。\n"
           u"  rostera --help         この説明を表示します。\n"
           u"環境変数 ROSTERA_DB（データベースファイル）、ROSTERA_DB_KEY（パスワード）、ROSTERA_POSTAL_DIR\n"
           u"（郵便番号辞書のフォルダ、既定 /usr/share/skk）も使えます。\n"_s;
}

// Parsing also runs inside runCommand, so argument refusals reach stderr and their status the same
// way run failures do.
int runPrintCommand(const QStringList& arguments)
{
    return runCommand([&] { print(parse(arguments)); });
}
