// Printing a group through `rostera print` into a PDF, on realistic members:
// long addresses with a building line, a sender block, one in five with a
// partner in the group. New-year cards for 1,000 and 10,000 members (targets
// ≤ 1.0 s and ≤ 0.6 MB of PDF in IPAMincho; 10,000 ≤ 8 s and ≤ 11× the 1,000;
// the 1,000 also in Noto Serif CJK JP when installed, for comparison), label sheets
// and the list for 10,000 (≤ 1.5 s each), and one preview step (＞) in the
// print screen of the 10,000-member group (≤ 10 ms).

#include "BenchSupport.h"
#include "RealisticRoster.h"
#include "app/App.h"
#include "mainwin/MainWindow.h"
#include "print/PrintFrame.h"
#include "print/PrintPanel.h"
#include "store/Database.h"
#include "store/Parameters.h"
#include "support/MainWindowDriver.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "ui/Japanese.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// ＞ in the print screen of the group: the step and the repaint it asks for.
double previewStep(TestDatabase& store)
{
    ScriptedDialogs dialogs;
    App app(store.release(), dialogs);
    app.mainWindow().show();
    chooseGroup(app.mainWindow(), u"年賀"_s);
    app.mainWindow().findChild<QPushButton*>(u"Command3"_s)->click();
    QWidget* frame = visibleWindow(u"MDIForm1"_s);
    auto* canvas = frame->findChild<QWidget*>(u"Form11"_s);
    PrintPanel& panel = static_cast<PrintFrame*>(frame)->panel();
    return medianMs(21, [&] {
        panel.stepForward();
        canvas->grab();
    });
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    installJapanese(application);

    TestDatabase small, large;
    realistic::fill(small, 1000);
    realistic::fill(large, 10000);
    small.close();
    large.close();

    const realistic::Run cards1k = realistic::printRun(small, u"newyear"_s, 3);
    std::printf("new-year cards, 1,000 members   %7.0f ms  PDF %6.0f kB  (%.2f kB a card)\n", cards1k.ms,
                cards1k.bytes / 1024.0, cards1k.bytes / 1024.0 / 1000);
    // The same in Noto Serif CJK JP, a CFF face: its subset keeps the glyph numbers, so it holds
    // an empty entry for every glyph below the highest one used (no target; reported for comparison).
    const realistic::Run noto1k = realistic::printRun(small, u"newyear"_s, 3, {u"--font"_s, u"Noto Serif CJK JP"_s});
    std::printf("  the same in Noto Serif CJK JP  %7.0f ms  PDF %6.0f kB  (%.2f kB a card)\n", noto1k.ms, noto1k.bytes / 1024.0,
                noto1k.bytes / 1024.0 / 1000);
    const realistic::Run cards10k = realistic::printRun(large, u"newyear"_s, 1);
    std::printf("new-year cards, 10,000 members  %7.0f ms  PDF %6.0f kB  (%.1f× the 1,000)\n", cards10k.ms,
                cards10k.bytes / 1024.0, cards10k.ms / cards1k.ms);
    for (const QString& type : {u"label"_s, u"list"_s}) {
        const realistic::Run sheets = realistic::printRun(large, type, 3);
        std::printf("%-6s 10,000 members           %7.0f ms  PDF %6.0f kB\n", qPrintable(type), sheets.ms, sheets.bytes / 1024.0);
    }
    TestDatabase preview;
    realistic::fill(preview, 10000);
    std::printf("one preview step (＞), 10,000    %7.2f ms (median of 21)\n", previewStep(preview));
    return 0;
}
