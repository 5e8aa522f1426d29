// The roster list of a 10,000-member group, each member with an e-mail and a
// mobile-mail row: the refresh through the real window against the bare list
// query with its mail lookups, and the peak memory of the process.

#include "BenchSupport.h"
#include "app/App.h"
#include "store/Database.h"
#include "ui/Japanese.h"
#include "mainwin/MainWindow.h"
#include "support/MainWindowDriver.h"
#include "roster/RosterList.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "store/Transaction.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int records = 10000;
constexpr int runs = 15;

void fill(TestDatabase& t)
{
    Database& db = t.db();
    Transaction tx(db);
    t.addGroup(u"会員"_s);
    for (int i = 0; i < records; ++i) {
        const qint64 mail = t.addMail(u"member%1@example.jp"_s.arg(i));
        const qint64 mobile = t.addMail(u"member%1@docomo.ne.jp"_s.arg(i));
        const qint64 id = t.addRecord({{"姓", u"山田%1"_s.arg(i)}, {"名", u"太郎"_s},
            {"ふりがな", u"やまだ%1"_s.arg((i * 7919) % records)}, {"メール", QString::number(mail)},
            {"携帯メール", QString::number(mobile)}, {"郵便番号", u"100-0001"_s},
            {"住所１", u"東京都千代田区千代田1-1"_s}, {"住所２", u" "_s}});
        t.addMember(u"会員"_s, id);
    }
    tx.commit();
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    installJapanese(application);

    TestDatabase store;
    fill(store);
    ScriptedDialogs dialogs;
    App app(store.release(), dialogs);
    MainWindow& window = app.mainWindow();
    window.show();
    chooseGroup(window, u"会員"_s);

    const double bare = medianMs(runs, [&] { loadRoster(app.database(), u"会員"_s); });
    const double refresh = medianMs(runs, [&] {
        window.refreshList();
        QCoreApplication::processEvents();
    });
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);

    std::printf("rows listed            %zu\n", size_t(window.listed().count()));
    std::printf("bare queries (median)  %.1f ms\n", bare);
    std::printf("window refresh (median) %.1f ms\n", refresh);
    std::printf("refresh / bare          %.2f\n", refresh / bare);
    std::printf("peak memory             %.1f MB\n", usage.ru_maxrss / 1024.0);
    return 0;
}
