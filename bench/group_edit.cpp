// Group edit over a 10,000-record roster: 全て選択 with every record listed as
// a candidate, then 決定, through the real windows; the target is one second
// for both together. Each run starts from an empty group.

#include "BenchSupport.h"
#include "app/App.h"
#include "mainwin/MainWindow.h"
#include "roster/Groups.h"
#include "store/Database.h"
#include "store/Transaction.h"
#include "support/MainWindowDriver.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "ui/Japanese.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int records = 10000;
constexpr int runs = 5;

void fill(TestDatabase& t)
{
    Transaction tx(t.db());
    t.addGroup(u"新年会"_s);
    for (int i = 0; i < records; ++i) {
        const qint64 mail = t.addMail(u"member%1@example.jp"_s.arg(i));
        t.addRecord({{"姓", u"山田%1"_s.arg(i)}, {"名", u"太郎"_s}, {"ふりがな", u"やまだ%1"_s.arg((i * 7919) % records)},
                     {"メール", QString::number(mail)}, {"住所１", u"東京都千代田区千代田1-1"_s}});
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
    MainWindow& main = app.mainWindow();
    main.show();

    std::vector<double> selectAll, decide;
    for (int run = 0; run < runs; ++run) {
        replaceGroupMembers(app.database(), u"新年会"_s, {});
        chooseGroup(main, u"新年会"_s);
        main.findChild<QPushButton*>(u"Command7"_s)->click();
        QWidget* edit = visibleWindow(u"Form6"_s);
        auto* groups = edit->findChild<QComboBox*>(u"Combo1"_s);
        groups->setCurrentIndex(groups->count() - 1);
        emit groups->activated(groups->count() - 1);  // 全て: every record a candidate

        QElapsedTimer timer;
        timer.start();
        edit->findChild<QPushButton*>(u"Command5"_s)->click();
        QCoreApplication::processEvents();
        selectAll.push_back(timer.nsecsElapsed() / 1e6);
        timer.restart();
        edit->findChild<QPushButton*>(u"Command4"_s)->click();
        QCoreApplication::processEvents();
        decide.push_back(timer.nsecsElapsed() / 1e6);
        deleteClosedWindows();
    }
    std::printf("members after 決定         %zu\n", size_t(main.listed().count()));
    std::printf("全て選択 (median, max)     %.0f ms, %.0f ms\n", median(selectAll), *std::max_element(selectAll.begin(), selectAll.end()));
    std::printf("決定 (median, max)         %.0f ms, %.0f ms\n", median(decide), *std::max_element(decide.begin(), decide.end()));
    std::printf("both (median)              %.0f ms\n", median(selectAll) + median(decide));
    return 0;
}
