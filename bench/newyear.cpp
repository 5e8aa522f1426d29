// The New Year history on 10,000 members (a realistic roster, partners and
// sender block, readings in kana) with ten years of history: the history
// window's first screen for 全て (≤ 50 ms), the one-key box's matches after a
// keystroke (≤ 30 ms), one tick stored (≤ 20 ms), and what the new-year run's
// selection adds to the print time (≤ 5 %).

#include "BenchSupport.h"
#include "RealisticRoster.h"
#include "app/App.h"
#include "mainwin/MainWindow.h"
#include "roster/CardSelection.h"
#include "roster/NewYearHistory.h"
#include "store/Transaction.h"
#include "support/MainWindowDriver.h"
#include "support/ScriptedDialogs.h"
#include "ui/Japanese.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int members = 10000;
constexpr int year = 2027;

const QString surnameReadings[] = {u"やまだ"_s, u"ささき"_s, u"はせがわ"_s, u"はやし"_s, u"いがらし"_s, u"おがさわら"_s, u"わたなべ"_s};
const QString givenReadings[] = {u"たろう"_s, u"はなこ"_s, u"けんいちろう"_s, u"みちこ"_s, u"しょう"_s, u"ゆき"_s};

// Readings as people type them, and ten years of marks: most sent and received,
// a few mourning notices, some stopped.
void addHistory(TestDatabase& t)
{
    Transaction tx(t.db());
    std::vector<qint64> ids;
    t.db().forEach("SELECT ID FROM 名簿", {}, [&ids](const RowReader& r) { ids.push_back(r.integer(0)); });
    auto* random = QRandomGenerator::global();
    for (const qint64 id : ids) {
        t.db().exec("UPDATE 名簿 SET ふりがな = ? WHERE ID = ?",
                    {surnameReadings[id % 7] + givenReadings[(id / 7) % 6] + QString::number(id), id});
        for (int y = year - 9; y <= year; ++y) {
            t.db().exec("INSERT INTO 年賀状履歴 (ID, 年, 送付, 受取, 喪中, 備考) VALUES (?, ?, ?, ?, ?, ?)",
                        {id, y, random->bounded(10) < 9, random->bounded(10) < 8, random->bounded(50) == 0,
                         random->bounded(20) == 0 ? QVariant(u"写真入り、子どもが生まれた"_s) : QVariant()});
        }
        if (random->bounded(40) == 0)
            t.db().exec("INSERT INTO 年賀状じまい (ID, 年) VALUES (?, ?)", {id, year - int(random->bounded(5))});
    }
    tx.commit();
}

// The window opened from the main window for 全て, until its first screen is drawn.
double firstScreen(MainWindow& main)
{
    return medianMs(11, [&] {
        QTest::mouseClick(main.findChild<QPushButton*>(u"Command9"_s), Qt::LeftButton);
        QWidget* window = visibleWindow(u"FormNewYear"_s);
        window->grab();
        window->close();
        deleteClosedWindows();
    });
}

// One keystroke in the one-key box until the matches are drawn: a reading
// typed in half-width katakana, as a card's sender is looked up.
double keystroke(MainWindow& main)
{
    QTest::mouseClick(main.findChild<QPushButton*>(u"Command9"_s), Qt::LeftButton);
    QWidget* window = visibleWindow(u"FormNewYear"_s);
    auto* box = window->findChild<QLineEdit*>(u"ReceiveBox"_s);
    const QStringList keys{u"ﾜ"_s, u"ﾀ"_s, u"ﾅ"_s, u"ﾍ"_s, u"ﾞ"_s, u"ﾐ"_s};
    std::vector<double> times;
    for (int run = 0; run < 5; ++run) {
        box->clear();
        for (const QString& key : keys) {
            QElapsedTimer timer;
            timer.start();
            typeText(box, key);
            window->grab();
            times.push_back(timer.nsecsElapsed() / 1e6);
        }
    }
    window->close();
    deleteClosedWindows();
    return median(times);
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    installJapanese(application);
    TestDatabase t;
    realistic::fill(t, members);
    addHistory(t);
    const int records = int(integerOf(*t.db().scalar("SELECT count(*) FROM 名簿")));
    std::printf("%d members (%d records), %d history rows\n", members, records,
                int(integerOf(*t.db().scalar("SELECT count(*) FROM 年賀状履歴"))));

    std::printf("the year's rows for 全て              %7.2f ms (median of 11)\n",
                medianMs(11, [&] { newYearRows(t.db(), u"全て"_s, year); }));
    {
        ScriptedDialogs dialogs;
        TestDatabase window;
        realistic::fill(window, members);
        addHistory(window);
        App app(window.release(), dialogs);
        app.mainWindow().show();
        std::printf("history window's first screen, 全て   %7.2f ms (median of 11)\n", firstScreen(app.mainWindow()));
        std::printf("one keystroke in the one-key box     %7.2f ms (median of 30)\n", keystroke(app.mainWindow()));
    }
    qint64 id = 1;
    std::printf("one tick stored                       %7.2f ms (median of 51)\n",
                medianMs(51, [&] {
                    const qint64 ticked = id++;
                    setNewYearMark(t.db(), ticked, year, NewYearMark::Received, ticked % 2 == 0);
                }));

    const CardSelection selection{year, Recipients::Group, true, false};
    const PrintJob loaded = loadPrintJob(t.db(), u"年賀"_s, u" "_s);
    LeftOut left;
    const double selecting = medianMs(11, [&] {
        PrintJob job = loaded;
        left = selectCards(t.db(), job, selection);
    });
    t.close();
    const double printing = realistic::printRun(t, u"newyear"_s, 1, {u"--year"_s, QString::number(year)}).ms;
    std::printf("new-year run: selection %.1f ms (%d left out) of a %.0f ms print: %.2f %%\n", selecting, left.total(),
                printing, 100 * selecting / printing);
    return 0;
}
