// CSV over 10,000 records. Import: a code page 932 file of 10,000 lines, each with
// an e-mail address, through the real windows (entry window, chooser, import
// settings, Ｏ　Ｋ) against a bare loop inserting the same rows with prepared
// statements in one transaction. Export: the 10,000 records to a file.
// Targets: import ≤ 2 s and ≤ 3 × the bare loop; export ≤ 1 s.

#include "BenchSupport.h"
#include "app/App.h"
#include "csv/CodePage.h"
#include "csv/CsvExport.h"
#include "mainwin/MainWindow.h"
#include "store/Database.h"
#include "store/Transaction.h"
#include "support/MainWindowDriver.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "ui/Japanese.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int lines = 10000;
constexpr int runs = 3;

QStringList fields(int i)
{
    return {u"山田%1"_s.arg(i), u"太郎"_s, u"やまだ%1"_s.arg((i * 7919) % lines), u"member%1@example.jp"_s.arg(i),
            u"100-0001"_s, u"東京都千代田区千代田1-1"_s, u"03-1234-5678"_s};
}

void writeFile(const QString& path)
{
    QByteArray bytes;
    for (int i = 0; i < lines; ++i)
        bytes += toCp932(fields(i).join(u',') + u","_s) + "\r\n";
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}

void click(QWidget* w, const QString& button)
{
    w->findChild<QPushButton*>(button)->click();
}

// The import through the windows; ms from Ｏ　Ｋ to the completion message.
double importThroughWindows(const QString& path)
{
    TestDatabase store;
    ScriptedDialogs dialogs;
    App app(store.release(), dialogs);
    app.mainWindow().show();
    click(&app.mainWindow(), u"Command6"_s);
    click(visibleWindow(u"Form3"_s), u"Command7"_s);
    dialogs.chooseFileNext(path);
    click(visibleWindow(u"Form7"_s), u"Command1"_s);
    QWidget* settings = visibleWindow(u"Form8"_s);
    const int mapping[14] = {0, 1, 2, -1, 3, -1, -1, 4, 5, -1, 6, -1, -1, -1};
    for (int i = 0; i < 14; ++i)
        settings->findChild<QComboBox*>(u"Combo1(%1)"_s.arg(i))->setCurrentIndex(mapping[i]);
    QElapsedTimer timer;
    timer.start();
    click(settings, u"Command1"_s);
    const double ms = timer.nsecsElapsed() / 1e6;
    if (app.mainWindow().listed().count() != 0 || app.database().query("SELECT ID FROM 名簿").size() != size_t(lines))
        std::printf("import stored a wrong number of records\n");
    return ms;
}

double bareLoop()
{
    TestDatabase store;
    Database& db = store.db();
    QElapsedTimer timer;
    timer.start();
    Transaction tx(db);
    for (int i = 0; i < lines; ++i) {
        const QStringList f = fields(i);
        db.exec("INSERT INTO メール (名前, アドレス, ふりがな, キー) VALUES (?, ?, ?, ' ')", {f[0] + u'\u3000' + f[1], f[3], f[2]});
        const qint64 mail = db.lastInsertId();
        db.exec("INSERT INTO 名簿 (姓, 名, 旧姓, ふりがな, サークルネーム, 入学年度, メール, 携帯電話, 携帯メール, 郵便番号, "
                "住所１, 住所２, ＴＥＬ, ＦＡＸ, キー) VALUES (?, ?, ' ', ?, ' ', ' ', ?, ' ', ' ', ?, ?, ' ', ?, ' ', ' ')",
                {f[0], f[1], f[2], QString::number(mail), f[4], f[5], f[6]});
    }
    tx.commit();
    return timer.nsecsElapsed() / 1e6;
}

double exportAll(const QString& path)
{
    TestDatabase store;
    {
        Transaction tx(store.db());
        for (int i = 0; i < lines; ++i) {
            const QStringList f = fields(i);
            const qint64 mail = store.addMail(f[3]);
            store.addRecord({{"姓", f[0]}, {"名", f[1]}, {"ふりがな", f[2]}, {"メール", QString::number(mail)},
                             {"郵便番号", f[4]}, {"住所１", f[5]}, {"ＴＥＬ", f[6]}});
        }
        tx.commit();
    }
    QElapsedTimer timer;
    timer.start();
    exportCsv(store.db(), path, ExportMode::Entry, QString());
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    installJapanese(application);
    QTemporaryDir dir;
    const QString in = dir.filePath(u"in.csv"_s);
    writeFile(in);

    std::vector<double> imports, bares, exports;
    for (int run = 0; run < runs; ++run) {
        imports.push_back(importThroughWindows(in));
        deleteClosedWindows();
        bares.push_back(bareLoop());
        exports.push_back(exportAll(dir.filePath(u"out.csv"_s)));
    }
    std::printf("import of %d lines (median)  %.0f ms\n", lines, median(imports));
    std::printf("bare insert loop (median)     %.0f ms\n", median(bares));
    std::printf("import / bare                 %.2f\n", median(imports) / median(bares));
    std::printf("export of %d records (median) %.0f ms\n", lines, median(exports));
    return 0;
}
