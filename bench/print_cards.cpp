// A group of 1,000 members through `rostera print` into a PDF: postcards
// (targets ≤ 1.5 s, ≤ 1 MB), label sheets and the list (each ≤ 1 s); and one
// preview paint of a card through the real canvas (target ≤ 10 ms).

#include "BenchSupport.h"
#include "layouts/PostcardFace.h"
#include "layouts/PostcardLayout.h"
#include "layouts/PrintContext.h"
#include "layouts/PrintValues.h"
#include "print/PreviewCanvas.h"
#include "store/Database.h"
#include "store/Transaction.h"
#include "support/TestDatabase.h"
#include "ui/Japanese.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int members = 1000;

void fill(TestDatabase& t)
{
    Transaction tx(t.db());
    t.addGroup(u"年賀"_s);
    for (int i = 0; i < members; ++i) {
        const qint64 id = t.addRecord({{"姓", u"山田%1"_s.arg(i % 97)}, {"名", u"太郎"_s}, {"ふりがな", u"やまだ%1"_s.arg(i)},
                                       {"郵便番号", u"100%1"_s.arg(1000 + i % 9000)},
                                       {"住所１", u"東京都千代田区千代田%1-%2-%3"_s.arg(i % 9 + 1).arg(i % 30 + 1).arg(i % 12 + 1)},
                                       {"住所２", u"ﾊﾟｰｸﾊｲﾂ%1号室"_s.arg(100 + i % 900)}});
        t.addMember(u"年賀"_s, id);
    }
    tx.commit();
    t.db().exec("UPDATE パラメータ SET 値 = '様' WHERE コード = '敬称'");
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    installJapanese(application);
    TestDatabase store;
    fill(store);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"cards.pdf"_s);

    for (const QString& type : {u"newyear"_s, u"label"_s, u"list"_s}) {
        std::vector<double> runs;
        for (int run = 0; run < 3; ++run) {
            QProcess rostera;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(u"ROSTERA_DB"_s, store.path());
            env.insert(u"ROSTERA_DB_KEY"_s, QString::fromLatin1(TestDatabase::key));
            rostera.setProcessEnvironment(env);
            QElapsedTimer timer;
            timer.start();
            rostera.start(QString::fromUtf8(ROSTERA_PATH),
                          {u"print"_s, u"--group"_s, u"年賀"_s, u"--type"_s, type, u"--pdf"_s, pdf});
            rostera.waitForFinished(120000);
            runs.push_back(timer.nsecsElapsed() / 1e6);
        }
        std::printf("rostera print --type %-8s %d members (median of 3)  %.0f ms, PDF %.0f kB\n", qPrintable(type), members,
                    median(runs), QFileInfo(pdf).size() / 1024.0);
    }

    PrintValues values;
    paramset(store.db(), values);
    const PrintJob job = loadPrintJob(store.db(), u"年賀"_s, values.sortkey);
    const PrintContext context{job, values, {}};
    PreviewCanvas canvas;
    canvas.resize(340, 504);
    canvas.setPainting([&](Target& t) {
        draw(t, 0.9, PrintType::OfficialPostcard);
        print3(t, 0.9, context, 500);
    });
    std::vector<double> paints;
    for (int i = 0; i < 21; ++i) {
        QElapsedTimer timer;
        timer.start();
        canvas.grab();
        paints.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::printf("one preview paint (median of 21)     %.2f ms\n", median(paints));
    return 0;
}
