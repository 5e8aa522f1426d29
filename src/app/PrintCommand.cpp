#include "app/PrintCommand.h"

#include "layouts/LabelLayout.h"
#include "layouts/PrintContext.h"
#include "layouts/PrintRuns.h"
#include "layouts/PrintValues.h"
#include "print/PrintFace.h"
#include "print/PrintOutput.h"
#include "roster/Groups.h"
#include "store/Database.h"
#include "store/DbSettings.h"
#include "store/OutputFile.h"
#include "store/Parameters.h"
#include "store/RosterFile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

const QStringList types{u"postcard"_s, u"newyear"_s, u"label"_s, u"list"_s};
const QStringList options{u"vertical"_s, u"label-mark"_s, u"label-nomark"_s};

struct Failure {
    int status;
    QString message;
};

struct PrintRequest {
    QString group, pdf;
    PanelChoice panel;
    int start = 1;
};

PrintRequest parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption group(u"group"_s, QString(), u"NAME"_s);
    const QCommandLineOption type(u"type"_s, QString(), u"TYPE"_s);
    const QCommandLineOption option(u"option"_s, QString(), u"OPTION"_s, u"vertical"_s);
    const QCommandLineOption font(u"font"_s, QString(), u"FAMILY"_s);
    const QCommandLineOption pdf(u"pdf"_s, QString(), u"FILE"_s);
    const QCommandLineOption start(u"start"_s, QString(), u"N"_s, u"1"_s);
    parser.addOptions({group, type, option, font, pdf, start});
    if (!parser.parse(arguments))
        throw Failure{2, parser.errorText()};
    if (!parser.positionalArguments().isEmpty())
        throw Failure{2, u"余分な引数があります: %1"_s.arg(parser.positionalArguments().join(u' '))};
    for (const auto* required : {&group, &type, &pdf}) {
        if (!parser.isSet(*required))
            throw Failure{2, u"--%1 を指定してください。"_s.arg(required->names().first())};
    }
    const qsizetype typeIndex = types.indexOf(parser.value(type));
    const qsizetype optionIndex = options.indexOf(parser.value(option));
    if (typeIndex < 0)
        throw Failure{2, u"--type は %1 のどれかです。"_s.arg(types.join(u", "_s))};
    if (optionIndex < 0)
        throw Failure{2, u"--option は %1 のどれかです。"_s.arg(options.join(u", "_s))};
    const auto type_ = PrintType(typeIndex);
    const bool sheet = type_ == PrintType::Labels || type_ == PrintType::List;
    if (sheet && optionIndex == 0 && parser.isSet(option))
        throw Failure{2, u"ラベルと一覧表の --option は label-mark か label-nomark です。"_s};
    bool startOk = false;
    const int startSlot = parser.value(start).toInt(&startOk);
    if (!startOk || startSlot < 1)
        throw Failure{2, u"--start は 1 以上の数です。"_s};
    // Postcards take the option as their print option; labels and lists as their postal mark (〒 unless label-nomark).
    PanelChoice panel{type_, sheet ? 0 : int(optionIndex), optionIndex == 2 ? 1 : 0, parser.value(font), QString()};
    return {parser.value(group), parser.value(pdf), panel, startSlot};
}

// Progress on stderr when it is a terminal: "印刷中 120／10000", rewritten in place.
RunProgress progressOnTerminal(int steps)
{
    if (!isatty(STDERR_FILENO))
        return [](int) { return true; };
    return [steps](int done) {
        if (done % 50 == 0)
            QTextStream(stderr) << u"\r印刷中 %1／%2"_s.arg(done).arg(steps) << Qt::flush;
        return true;
    };
}

void print(const PrintRequest& request)
{
    const std::unique_ptr<Database> roster = openRosterForReading(databasePath(QCoreApplication::applicationDirPath()), databaseKey());
    Database& db = *roster;
    if (!groupNames(db).contains(request.group))
        throw Failure{1, u"グループ「%1」はありません。"_s.arg(request.group)};
    PrintValues values;
    readPrintSettings(db, values);
    const PrintJob job = loadPrintJob(db, request.group, values.sortkey);
    if (job.members.empty())
        throw Failure{1, u"グループ「%1」には名簿データがありません。何も書き出していません。"_s.arg(request.group)};
    setLabelDefaultsIfUnset(values);
    loadLastLabelTemplate(db, values);
    if (request.start > labelsPerSheet(values))
        throw Failure{2, u"--start は 1 から %1 までです。"_s.arg(labelsPerSheet(values))};
    values.labelStart = request.start;
    PanelChoice panel = request.panel;
    const QString wanted = panel.fontName.isEmpty() ? readParameter(db, u"Combo1"_s).value_or(QString()) : panel.fontName;
    panel.fontName = printFace(wanted);
    if (!request.panel.fontName.isEmpty() && panel.fontName != request.panel.fontName)
        QTextStream(stderr) << u"フォント「%1」がないため、「%2」で印刷します。"_s.arg(request.panel.fontName, panel.fontName) << Qt::endl;
    const PrintContext context{job, values, panel};
    const PrintOffset offset = printOffset(db);
    const auto output = PrintOutput::toPdfFile(request.pdf, db.path(), paperFor(request.panel.type), QPointF(offset.right, offset.down));
    const int steps = runSteps(context);
    printAllRecords(output->target(), context, progressOnTerminal(steps));
    output->finish();
    if (isatty(STDERR_FILENO))
        QTextStream(stderr) << u"\r印刷中 %1／%1\n"_s.arg(steps) << Qt::flush;
}

} // namespace

QString usageText()
{
    return u"使い方:\n"
           u"  rostera                名簿の画面を開きます。\n"
           u"  rostera print --group NAME --type postcard|newyear|label|list [--option vertical|label-mark|label-nomark]\n"
           u"                [--start N] [--font FAMILY] --pdf FILE\n"
           u"      グループ NAME の全員の分を、印刷画面の全件印刷と同じ内容で PDF ファイル FILE に書き出します。\n"
           u"      postcard 官製はがき、newyear 年賀状（1 枚 1 ページ、100×148 mm）、label ラベル（1 シート 1 ページ、A4）、\n"
           u"      list 一覧表（A4）。\n"
           u"      --option: はがきでは vertical 縦書き（一般、既定）、label-mark ラベル（〒あり）、label-nomark ラベル（〒なし）。\n"
           u"      ラベルと一覧表では label-mark（〒あり、既定）か label-nomark（〒なし）。\n"
           u"      --start: ラベルの 1 枚目で使い始める位置（既定 1）。ラベルの寸法は最後に保存したテンプレート（なければ既定値）、\n"
           u"      一覧表の並び順は印刷設定のソートキーを使います。\n"
           u"      --font: 印刷に使うフォント（既定は印刷画面で最後に選んだもの、なければ明朝体）。印刷設定（敬称、差出人）と印刷位置の補正は保存済みの値を使います。\n"
           u"      画面は開きません。成功で 0、引数の誤り・グループがない・データベースの誤りでは理由を表示して 0 以外で終わります。\n"
           u"  rostera check [--group NAME] [--csv FILE]\n"
           u"      郵便番号がない・形式が違う・辞書にない・住所と一致しない名簿データを、ID、名前、郵便番号、住所、内容の\n"
           u"      順に表示します（--csv ではシフトJIS の CSV ファイルに書き出します）。名簿データは変えません。\n"
           u"      該当なしで 0、該当ありで 1、誤り（辞書がない、グループがないなど）で 2 で終わります。\n"
           u"  rostera restore FILE   バックアップ（名簿ファイルの横の backups フォルダ）を名簿に戻します。端末で確かめ、\n"
           u"                         今のファイルを先にバックアップとして残します。\n"
           u"  rostera --version      版（Qt、SQLCipher を含む）と郵便番号辞書の日付を表示します。\n"
           u"  rostera --help         この説明を表示します。\n"
           u"環境変数 ROSTERA_DB（データベースファイル）、ROSTERA_DB_KEY（パスワード）、ROSTERA_POSTAL_DIR\n"
           u"（郵便番号辞書のフォルダ、既定 /usr/share/skk）も使えます。\n"_s;
}

int runPrintCommand(const QStringList& arguments)
{
    try {
        print(parse(arguments));
        return 0;
    } catch (const Failure& f) {
        QTextStream(stderr) << f.message << Qt::endl;
        return f.status;
    } catch (const DbError& e) {
        QTextStream(stderr) << e.message() << Qt::endl;
        return 1;
    } catch (const OutputError& e) {
        QTextStream(stderr) << e.message() << Qt::endl;
        return 1;
    }
}
