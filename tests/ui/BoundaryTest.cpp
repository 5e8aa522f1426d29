/*
 * Checks that Boundary catches a DbError thrown from any handler it connects and shows it in a
 * dialog, so the error never reaches the caller. Each handler kind builds its own control under a
 * fresh window, connects a handler that always throws, and fires it as a user would. The test then
 * expects exactly one message, starting with Boundary::nothingSaved and ending with the error
 * text. run is checked on its own: a passing action shows nothing, and a failing one shows the
 * given lead, a blank line and the error.
 */
#include "store/DbError.h"
#include "support/ScriptedDialogs.h"
#include "ui/Boundary.h"

#include <QComboBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Every handler below calls this, so each kind fails with the same error text that the checks look
// for.
[[noreturn]] void failStatement()
{
    throw DbError(u"disk I/O error"_s);
}

// Each kind of handler connected through the boundary, and the user action that runs it.
struct HandlerKind {
    const char* name;
    std::function<void(QWidget& window, const Boundary& guard)> connectAndFire;
};

const HandlerKind kinds[] = {
    {"clicked", [](QWidget& window, const Boundary& guard) {
         auto* button = new QPushButton(&window);
         guard.onClicked(button, [] { failStatement(); });
         QTest::mouseClick(button, Qt::LeftButton);
     }},
    {"activated", [](QWidget& window, const Boundary& guard) {
         auto* box = new QComboBox(&window);
         box->addItems({u"a"_s, u"b"_s});
         guard.onActivated(box, [](int) { failStatement(); });
         emit box->activated(1);
     }},
    {"double clicked", [](QWidget& window, const Boundary& guard) {
         auto* model = new QStandardItemModel(1, 1, &window);
         model->setItem(0, 0, new QStandardItem(u"x"_s));
         auto* view = new QTableView(&window);
         view->setModel(model);
         // The window is shown so the view is laid out and visualRect gives the cell's real place
         // to click at.
         window.show();
         guard.onDoubleClicked(view, [](const QModelIndex&) { failStatement(); });
         // Clicks go to the centre of cell (0, 0), so the view finds that cell's index under the
         // pointer.
         const QPoint cell = view->visualRect(model->index(0, 0)).center();
         QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell);
         QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell);
     }},
};

TEST(Boundary, AFailingHandlerOfEveryKindIsReportedAndNothingEscapes)
{
    for (const HandlerKind& kind : kinds) {
        QWidget window;
        ScriptedDialogs dialogs;
        // The window, dialogs and guard are made fresh on each turn, so messages from one kind
        // never count for the next.
        const Boundary guard(dialogs, &window);
        EXPECT_NO_THROW(kind.connectAndFire(window, guard)) << kind.name;
        ASSERT_EQ(dialogs.shown.size(), 1) << kind.name;
        EXPECT_TRUE(dialogs.shown[0].startsWith(Boundary::nothingSaved)) << kind.name;
        EXPECT_TRUE(dialogs.shown[0].endsWith(u"disk I/O error"_s)) << kind.name;
    }
}

TEST(Boundary, RunReportsAfterTheGivenLeadAndOnlyOnFailure)
{
    QWidget window;
    ScriptedDialogs dialogs;
    const Boundary guard(dialogs, &window);
    bool ran = false;
    guard.run([&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(dialogs.shown.isEmpty());
    guard.run([] { failStatement(); }, u"登録は完了しました。"_s);
    ASSERT_EQ(dialogs.shown.size(), 1);
    // The lead "登録は完了しました。" and the error "disk I/O error" give lead, "\n\n", then error.
    EXPECT_EQ(dialogs.shown[0], u"登録は完了しました。\n\ndisk I/O error"_s);
}

} // namespace
