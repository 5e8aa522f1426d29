// The New Year history window over a 10,000-record roster: reading the rows
// (a change of year) and one keystroke in the one-key box, through the real
// window; the target is 30 ms a keystroke.

#include "BenchSupport.h"
#include "app/App.h"
#include "mainwin/MainWindow.h"
#include "store/Transaction.h"
#include "support/MainWindowDriver.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "ui/Japanese.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// Roster size for the window; fill gives each record one history row, all in 2027.
constexpr int records = 10000;
constexpr int runs = 9;

void fill(TestDatabase& t)
{
    // All 10,000 records and their history rows go in under one transaction, committed only after
    // the loop.
    Transaction tx(t.db());
    for (int i = 0; i < records; ++i) {
        // (i * 7919) % records scatters the readings out of insertion order. 7919 shares no factor
        // with 10,000, so each value 0..9999 comes up exactly once: i = 1 gives 7919, i = 2 gives
        // 5838.
        const qint64 id = t.addRecord({{"姓", u"山田%1"_s.arg(i)}, {"名", u"太郎"_s},
                                       {"ふりがな", u"やまだ たろう%1"_s.arg((i * 7919) % records)},
                                       {"住所１", u"東京都千代田区千代田1-1"_s}});
        // Every record is marked sent (送付 = 1) in 2027 only, so 2026 has no history rows.
        t.db().exec("INSERT INTO 年賀状履歴 (ID, 年, 送付) VALUES (?, 2027, 1)", {id});
    }
    tx.commit();
}

} // namespace

int main(int argc, char* argv[])
{
    // The offscreen platform lets the window show and take keystrokes without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    installJapanese(application);

    TestDatabase store;
    fill(store);
    ScriptedDialogs dialogs;
    App app(store.release(), dialogs);
    app.mainWindow().show();
    QTest::mouseClick(app.mainWindow().findChild<QPushButton*>(u"Command9"_s), Qt::LeftButton);
    QWidget* window = visibleWindow(u"FormNewYear"_s);
    auto* year = window->findChild<QSpinBox*>(u"YearBox"_s);
    auto* box = window->findChild<QLineEdit*>(u"ReceiveBox"_s);

    // Counted once before timing, as the window shows the rows when it first opens.
    const int rows = window->findChild<QTableView*>(u"HistoryGrid"_s)->model()->rowCount();
    int shown = 2026;
    // shown starts at 2026, so the runs alternate 2027, 2026, 2027… Each setValue is a real change
    // of value and so rereads the rows: five runs to the full year and four to the empty one.
    const double reload = medianMs(runs, [&] { year->setValue(shown = shown == 2026 ? 2027 : 2026); });
    const QStringList keys{u"ﾀ"_s, u"ろ"_s, u"う"_s, u"1"_s, u"2"_s};
    // Each run clears the box and types five keys. The total is divided by keys.size() + 1 = 6,
    // counting the clear as a keystroke, so a 12 ms run reports 2 ms.
    const double keystroke = medianMs(runs, [&] {
        box->clear();
        for (const QString& key : keys)
            typeText(box, key);
    }) / double(keys.size() + 1);
    std::printf("%d rows read for a year: %.1f ms\none keystroke in the one-key box: %.2f ms (target 30 ms)\n", rows, reload, keystroke);
    return 0;
}
