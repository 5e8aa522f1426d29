// F1 in every window opens the window's page of the manual in the desktop's browser.
#include "app/App.h"
#include "app/Startup.h"
#include "csv/CodePage.h"
#include "support/ProgramWindows.h"
#include "ui/HelpKey.h"

#include <QDesktopServices>
#include <QDir>
#include <QScopeGuard>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <set>

using namespace Qt::StringLiterals;

namespace {

// Stands for the desktop's browser: records every address it is asked to open.
class Browser : public QObject {
    Q_OBJECT
public:
    // Registers itself for file URLs, so opening a local page calls open here instead of starting
    // a browser.
    Browser() { QDesktopServices::setUrlHandler(u"file"_s, this, "open"); }
    // Unregisters on destruction, so no later open reaches a destroyed object.
    ~Browser() override { QDesktopServices::unsetUrlHandler(u"file"_s); }
    // The addresses opened, one a line.
    std::string opened() const { return urls.join(u'\n').toStdString(); }

public slots:
    // Stored as text so opened() can be compared with fileUrl.
    void open(const QUrl& url) { urls << url.toString(); }

private:
    QStringList urls;
};

std::string fileUrl(const QString& path)
{
    return QUrl::fromLocalFile(path).toString().toStdString();
}

// F1 where a user's keys go in the window: its focused control, else the window.
void pressF1(QWidget* window)
{
    // A null window fails the test and returns before any key is sent.
    ASSERT_TRUE(window);
    // The key goes to the focused control when there is one, as from a keyboard, so a control that
    // swallows F1 shows up here.
    QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_F1);
}

// Declared ahead so PageCase::pressF1 can take the fixture it runs in.
class ManualHelpTest;

// A window, its page, and how a user comes to press F1 in it.
struct PageCase {
    const char* name;
    // The manual file the browser should be asked to open for this window.
    QString page;
    std::function<void(ManualHelpTest&)> pressF1;
};

// ProgramWindows supplies the windows, the scripted dialogs, the scratch directory and the click
// helpers used below.
class ManualHelpTest : public ProgramWindows, public testing::WithParamInterface<PageCase> {
public:
    // Three cards: a print run's progress takes keys from its second card on.
    ManualHelpTest() { members.insert(members.end(), {{u"上田"_s, u"うえだ"_s}, {u"佐藤"_s, u"さとう"_s}}); }
    // F1 in the window with this title as soon as it shows, while the action runs.
    static void pressF1WhenShown(const QString& title, const std::function<void()>& action)
    {
        // A zero-interval timer fires each time an event loop runs during the action, e.g. inside
        // a progress window's loop, and looks for the titled window then.
        bool pressed = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                // pressed keeps a later timeout, or a second window with the same title, from
                // pressing F1 again.
                if (w->isVisible() && w->windowTitle() == title && !pressed) {
                    pressed = true;
                    pressF1(w);
                }
            }
        });
        poll.start(0);
        // The action has to run an event loop while the window shows, or the timer never fires and
        // the check below fails.
        action();
        EXPECT_TRUE(pressed) << title.toStdString() << " never showed";
    }
    void printAll()
    {
        // The next file dialog is answered with all.pdf in the scratch directory, so printing
        // every card writes there without asking.
        dialogs.chooseFileNext(dir.filePath(u"all.pdf"_s));
        click(printScreen()->findChild<QWidget*>(u"Form10"_s), u"Command1"_s);
    }
    void updatePostalData()
    {
        // The data directory points into the scratch directory only for this update; the guard
        // unsets it on every return, even after a failed ASSERT.
        qputenv("XDG_DATA_HOME", dir.filePath(u"data"_s).toUtf8());
        const auto restore = qScopeGuard([] { qunsetenv("XDG_DATA_HOME"); });
        QFile area(dir.filePath(u"KEN_ALL.CSV"_s));
        ASSERT_TRUE(area.open(QIODevice::WriteOnly));
        // One record in the postal CSV layout, written in code page 932.
        area.write(toCp932(u"13101,\"100  \",\"1000005\",\"ﾄｳｷｮｳﾄ\",\"ﾁﾖﾀﾞｸ\",\"ﾏﾙﾉｳﾁ\",\"東京都\",\"千代田区\",\"丸の内\",0,0,1,0,0,0\r\n"_s));
        area.close();
        dialogs.chooseFileNext(area.fileName());
        click(&main(), u"Command10"_s);
    }

    QTemporaryDir manual;
    // The help key looks only in the scratch manual; manual is declared first, so its path exists
    // when help is built.
    HelpKey help{dialogs, {manual.path()}};
    Browser browser;
};

// Each row names a window, the page F1 must open there, and how a user gets to press it; several
// windows share one page.
const PageCase pages[] = {
    {"main", u"getting-started.html"_s, [](ManualHelpTest& t) { pressF1(&t.main()); }},
    {"entry", u"entry.html"_s, [](ManualHelpTest& t) { pressF1(t.entrySearch()); }},
    {"addressing", u"entry.html"_s, [](ManualHelpTest& t) { pressF1(t.clickOpen(t.entryRecord(), u"CommandAddressing"_s, u"FormAddressing"_s)); }},
    {"group_membership", u"entry.html"_s, [](ManualHelpTest& t) { pressF1(t.clickOpen(t.entryRecord(), u"Command9"_s, u"Form12"_s)); }},
    {"surname_link", u"entry.html"_s, [](ManualHelpTest& t) { pressF1(t.clickOpen(t.entryRecord(), u"Command4"_s, u"Form5"_s)); }},
    {"address_link", u"entry.html"_s, [](ManualHelpTest& t) { pressF1(t.clickOpen(t.entryRecord(), u"Command6(0)"_s, u"Form4"_s)); }},
    {"groups", u"groups.html"_s, [](ManualHelpTest& t) { pressF1(t.clickOpen(&t.main(), u"Command1"_s, u"Form2"_s)); }},
    {"group_edit", u"groups.html"_s, [](ManualHelpTest& t) { pressF1(t.clickOpen(&t.main(), u"Command7"_s, u"Form6"_s)); }},
    {"import_export", u"import-export.html"_s, [](ManualHelpTest& t) { pressF1(t.clickOpen(t.entrySearch(), u"Command7"_s, u"Form7"_s)); }},
    {"import_settings", u"import-export.html"_s, [](ManualHelpTest& t) { pressF1(t.importSettings()); }},
    {"print_screen", u"printing.html"_s, [](ManualHelpTest& t) { pressF1(t.printScreen()); }},
    {"print_preview", u"printing.html"_s, [](ManualHelpTest& t) { pressF1(t.printScreen()->findChild<QWidget*>(u"Form11"_s)); }},
    {"print_settings", u"printing.html"_s, [](ManualHelpTest& t) { pressF1(t.clickOpen(t.printScreen(), u"Command4"_s, u"Form9"_s)); }},
    {"label_settings", u"printing.html"_s, [](ManualHelpTest& t) { pressF1(t.labelSettings()); }},
    {"print_all_progress", u"printing.html"_s, [](ManualHelpTest& t) { t.pressF1WhenShown(u"全件印刷"_s, [&] { t.printAll(); }); }},
    {"new_year", u"new-year.html"_s, [](ManualHelpTest& t) { pressF1(t.clickOpen(&t.main(), u"Command9"_s, u"FormNewYear"_s)); }},
    {"postal_update_progress", u"postal-data.html"_s, [](ManualHelpTest& t) { t.pressF1WhenShown(u"郵便番号更新"_s, [&] { t.updatePostalData(); }); }},
    {"password", u"password.html"_s, [](ManualHelpTest& t) { pressF1(t.clickOpen(&t.main(), u"Command8"_s, u"FormPassword"_s)); }},
};

// Every page is there: a wrong one opens and shows in the failure.
TEST_P(ManualHelpTest, F1OpensTheWindowsPage)
{
    for (const PageCase& c : pages) {
        // Opening for writing creates each page empty, and the QFile closes it at the end of each
        // turn.
        QFile page(manual.filePath(c.page));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    }
    GetParam().pressF1(*this);
    // Exactly one address must open; a second open would show as a second line.
    EXPECT_EQ(browser.opened(), fileUrl(manual.filePath(GetParam().page)));
    // No dialog may mention the manual, because that would be a message about the page instead of
    // the page itself.
    for (const QString& shown : dialogs.shown)
        EXPECT_FALSE(shown.contains(u"マニュアル"_s)) << shown.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Windows, ManualHelpTest, testing::ValuesIn(pages),
                         [](const testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

// The program started from a build tree (build/bin beside CMakeCache.txt): the
// tree's manual first; where no manual is, the message names each file looked for.
TEST(ManualHelpStartTest, TheProgramLooksInItsBuildTreeAndTheInstalledManual)
{
    TestDatabase roster;
    roster.close();
    // The program is pointed at a closed test database through the environment; the guard clears
    // both variables on every exit.
    qputenv("ROSTERA_DB", QFile::encodeName(roster.path()));
    qputenv("ROSTERA_DB_KEY", TestDatabase::key);
    const auto restore = qScopeGuard([] {
        qunsetenv("ROSTERA_DB");
        qunsetenv("ROSTERA_DB_KEY");
    });
    QTemporaryDir tree;
    QDir(tree.path()).mkpath(u"bin"_s);
    // A bin directory beside an empty CMakeCache.txt makes the temporary directory a build tree to
    // start from.
    QFile(tree.filePath(u"CMakeCache.txt"_s)).open(QIODevice::WriteOnly);
    ScriptedDialogs dialogs;
    Browser browser;
    // Started with tree/bin as the program's own directory and with scripted dialogs.
    const auto running = startRostera(tree.filePath(u"bin"_s), dialogs);
    ASSERT_TRUE(running);
    MainWindow& main = running->app->mainWindow();
    main.show();

    pressF1(&main);
    // With no manual in the tree, no page opens and a single message comes instead.
    EXPECT_EQ(browser.opened(), "");
    ASSERT_EQ(dialogs.shown.size(), 1);
    const QStringList lines = dialogs.shown[0].split(u'\n');
    // One lead line, then one line per place looked: the tree's manual first, then the installed
    // share/doc path.
    ASSERT_EQ(lines.size(), 3) << dialogs.shown[0].toStdString();
    EXPECT_EQ(lines[1], tree.filePath(u"manual/getting-started.html"_s));
    EXPECT_TRUE(lines[2].endsWith(u"/share/doc/rostera/manual/getting-started.html"_s)) << lines[2].toStdString();

    QDir(tree.path()).mkpath(u"manual"_s);
    QFile(tree.filePath(u"manual/getting-started.html"_s)).open(QIODevice::WriteOnly);
    // With the page now in the tree, F1 opens it, and no new message is added, so the count stays
    // at 1.
    pressF1(&main);
    EXPECT_EQ(browser.opened(), fileUrl(tree.filePath(u"manual/getting-started.html"_s)));
    EXPECT_EQ(dialogs.shown.size(), 1);
}

} // namespace

#include "ManualHelpTest.moc"
