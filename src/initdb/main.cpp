// Creates an empty encrypted roster database: rostera-initdb [FILE]
// Without a file argument it makes data.mdb beside the program (or ROSTERA_DB).

#include "store/DbError.h"
#include "store/DbSettings.h"
#include "store/PrivateFolder.h"
#include "store/Schema.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

const char* const usage =
    "使い方: rostera-initdb [FILE]\n"
    "  空の暗号化された名簿ファイル FILE を作ります。FILE がなければ、Rostera が開く名簿（環境変数 ROSTERA_DB、\n"
    "  なければ既定の場所の data.mdb）を作ります。パスワードは環境変数 ROSTERA_DB_KEY、なければ組み込みのものです。\n"
    "  既にあるファイルは変えません（作成が途中で止まって残った 0 バイトのファイルだけは作り直します）。\n"
    "  --help     この説明を表示します。\n"
    "  --version  版を表示します。\n"
    "  成功で 0、ファイルが既にあるか作れないときは 1、引数の誤りでは 2 で終わります。\n";

// Takes the file named (none: the default); returns the exit status when the
// arguments end the program here. An option not known ends it before any file
// is touched.
std::optional<int> parse(const QStringList& arguments, QString& file)
{
    QTextStream out(stdout), err(stderr);
    bool optionsEnded = false;
    for (const QString& a : arguments) {
        if (!optionsEnded && (a == u"--help"_s || a == u"-h"_s)) {
            out << QString::fromUtf8(usage);
            return 0;
        }
        if (!optionsEnded && a == u"--version"_s) {
            out << u"rostera-initdb (Rostera) %1\n"_s.arg(QStringLiteral(ROSTERA_VERSION));
            return 0;
        }
        if (!optionsEnded && a == u"--"_s) {
            optionsEnded = true;
        } else if ((!optionsEnded && a.startsWith(u'-')) || !file.isEmpty()) {
            err << u"使えない引数です: %1\n使い方は rostera-initdb --help で表示します。"_s.arg(a) << Qt::endl;
            return 2;
        } else {
            file = a;
        }
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QString file;
    if (const std::optional<int> status = parse(app.arguments().mid(1), file))
        return *status;
    const DatabaseLocation location = databaseLocation(app.applicationDirPath());
    const QString path = file.isEmpty() ? location.path : file;
    try {
        if (file.isEmpty() && !location.chosenByUser)  // the user's data folder may not be there yet
            makePrivateFolder(QFileInfo(path).absolutePath());
        createDatabase(path, databaseKey());
    } catch (const DbError& e) {
        QTextStream(stderr) << e.message() << Qt::endl;
        return 1;
    }
    QTextStream(stdout) << path << Qt::endl;
    return 0;
}
