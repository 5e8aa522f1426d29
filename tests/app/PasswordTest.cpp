#include "app/App.h"
#include "app/Startup.h"
#include "mainwin/MainWindow.h"
#include "password/Keyring.h"
#include "store/Backups.h"
#include "store/Database.h"
#include "store/DbSettings.h"
#include "support/AppFixture.h"
#include "support/MainWindowDriver.h"
#include "support/RosteraCommand.h"

#include <QApplication>
#include <QCheckBox>
#include <QDirIterator>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QByteArray password = "春の合言葉";

bool opensWith(const QString& path, const QByteArray& key)
{
    try {
        Database db(path, key, Database::Access::ReadOnly);
        return true;
    } catch (const DbOpenError&) {
        return false;
    }
}

QWidget* visibleWindow(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name && w->isVisible())
            return w;
    }
    return nullptr;
}

// The usual key of the program run by the tests: the test roster's.
class UsualKey {
public:
    UsualKey() { qputenv("ROSTERA_DB_KEY", TestDatabase::key); }
    ~UsualKey() { qunsetenv("ROSTERA_DB_KEY"); }
};

class PasswordWindowTest : public AppFixture {
protected:
    QWidget* openWindow()
    {
        click(&main(), u"Command8"_s);
        return window(u"FormPassword"_s);
    }
    static void type(QWidget* w, int box, const QString& text)
    {
        auto* edit = w->findChild<QLineEdit*>(u"Text1(%1)"_s.arg(box));
        edit->clear();
        edit->insert(text);  // as an input method commits Japanese text
    }
    void SetUp() override { store.db().changePassword(builtInKey()); }  // a roster without a password of its own
};

// Set in the window, refused when mistyped, cleared again: the file opens with
// the password set and no longer with the built-in key, its newest backup too.
TEST_F(PasswordWindowTest, SetsRefusesMistypesAndClearsThePassword)
{
    store.addRecord({{"姓", u"山田"_s}});
    start();
    QWidget* w = openWindow();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), u"パスワード設定"_s);
    EXPECT_FALSE(w->findChild<QLineEdit*>(u"Text1(0)"_s)->isEnabled()) << "no password yet";
    EXPECT_EQ(w->findChild<QLineEdit*>(u"Text1(1)"_s)->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(w->findChild<QCheckBox*>(u"Check1"_s)->isEnabled()) << "no keyring here";

    type(w, 1, QString::fromUtf8(password));
    type(w, 2, u"春の合言葉x"_s);
    click(w, u"Command1"_s);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown[0].contains(u"一致しません"_s));
    EXPECT_TRUE(opensWith(store.path(), builtInKey())) << "nothing changed";

    type(w, 2, QString::fromUtf8(password));
    click(w, u"Command1"_s);
    EXPECT_TRUE(dialogs.shown.last().startsWith(u"パスワードを設定しました。"_s)) << dialogs.shown.last().toStdString();
    EXPECT_TRUE(opensWith(store.path(), password));
    EXPECT_FALSE(opensWith(store.path(), builtInKey()));
    EXPECT_TRUE(opensWith(backupsOf(store.path()).last(), password)) << "a backup under the new password";
    EXPECT_EQ(text(*db().scalar("SELECT 姓 FROM 名簿")), u"山田"_s) << "the window goes on with the roster";
    QDirIterator files(QFileInfo(store.path()).absolutePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains(password)) << "the password written in " << file.fileName().toStdString();
    }

    deleteClosedWindows();
    w = openWindow();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->findChild<QLineEdit*>(u"Text1(0)"_s)->isEnabled());
    type(w, 0, u"違う"_s);
    click(w, u"Command1"_s);
    EXPECT_EQ(dialogs.shown.last(), u"現在のパスワードが違います。"_s);
    type(w, 0, QString::fromUtf8(password));
    dialogs.answerNext(Dialogs::Answer::Yes);
    click(w, u"Command1"_s);
    EXPECT_TRUE(dialogs.shown.last().startsWith(u"パスワードを外しました。"_s));
    EXPECT_TRUE(opensWith(store.path(), builtInKey()));
    EXPECT_FALSE(opensWith(store.path(), password));
}

// ROSTERA_DB_KEY, when set, is the key: a roster it does not open has another
// password, asked for by the window even where the built-in key would open it.
// A roster under the usual key has no password of its own; one typed is its
// own. Cleared in パスワード設定, it takes the usual key again.
TEST(PasswordOfTheFile, TheUsualKeyIsNeverBypassedAndClearingReturnsToIt)
{
    const QByteArray other = "別の鍵";
    const struct {
        QByteArray fileKey, usualKey;
        QString typed;
        bool opens, passwordSet;
    } cases[] = {
        {builtInKey(), {}, {}, true, false},
        {other, other, {}, true, false},
        {builtInKey(), other, {}, false, false},
        {builtInKey(), other, u"違う"_s, false, false},
        {password, {}, QString::fromUtf8(password), true, true},
        {password, other, QString::fromUtf8(password), true, true},
    };
    for (const auto& c : cases) {
        const std::string shown = "file key " + c.fileKey.toStdString() + ", ROSTERA_DB_KEY " + c.usualKey.toStdString();
        TestDatabase t;
        t.db().changePassword(c.fileKey);
        t.close();
        qputenv("ROSTERA_DB", QFile::encodeName(t.path()));
        qputenv("ROSTERA_DB_KEY", c.usualKey);
        ScriptedDialogs dialogs;
        if (!c.typed.isEmpty())
            dialogs.passwords = {c.typed};
        auto running = startRostera(QString(), dialogs);
        if (!c.opens) {
            EXPECT_EQ(running, nullptr) << shown;
            ASSERT_FALSE(dialogs.passwordPrompts.isEmpty()) << shown;
            EXPECT_TRUE(dialogs.passwordPrompts[0].contains(u"ROSTERA_DB_KEY"_s)) << dialogs.passwordPrompts[0].toStdString();
            continue;
        }
        ASSERT_NE(running, nullptr) << shown;
        running->app->mainWindow().show();
        QTest::mouseClick(running->app->mainWindow().findChild<QPushButton*>(u"Command8"_s), Qt::LeftButton);
        QWidget* w = visibleWindow(u"FormPassword"_s);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->findChild<QLineEdit*>(u"Text1(0)"_s)->isEnabled(), c.passwordSet) << shown;
        if (c.passwordSet) {
            w->findChild<QLineEdit*>(u"Text1(0)"_s)->insert(c.typed);
            dialogs.answerNext(Dialogs::Answer::Yes);
            QTest::mouseClick(w->findChild<QPushButton*>(u"Command1"_s), Qt::LeftButton);
            EXPECT_TRUE(dialogs.shown.last().startsWith(u"パスワードを外しました。"_s)) << shown;
            w->close();
            running.reset();
            EXPECT_TRUE(opensWith(t.path(), databaseKey())) << shown << ": cleared to the usual key";
            EXPECT_EQ(opensWith(t.path(), builtInKey()), c.usualKey.isEmpty()) << shown;
            continue;
        }
        w->close();
    }
    qunsetenv("ROSTERA_DB");
    qunsetenv("ROSTERA_DB_KEY");
}

// Remembered in the keyring (run inside a session with one; skipped elsewhere):
// the next start opens the roster without asking; cleared, it is forgotten.
TEST_F(PasswordWindowTest, RemembersThePasswordInTheKeyringWhenAsked)
{
    if (!keyring::available())
        GTEST_SKIP() << "no keyring on this desktop: the keyring test runs in a session of its own";
    start();
    QWidget* w = openWindow();
    auto* remember = w->findChild<QCheckBox*>(u"Check1"_s);
    ASSERT_TRUE(remember->isEnabled());
    type(w, 1, QString::fromUtf8(password));
    type(w, 2, QString::fromUtf8(password));
    remember->setChecked(true);
    click(w, u"Command1"_s);
    EXPECT_EQ(keyring::read(store.path()), password);

    const QString path = store.path();
    app.reset();
    qputenv("ROSTERA_DB", QFile::encodeName(path));
    {
        ScriptedDialogs asked;
        const auto running = startRostera(QString(), asked);
        EXPECT_NE(running, nullptr);
        EXPECT_TRUE(asked.passwordPrompts.isEmpty()) << "the keyring's password opened it";
        QWidget* again = nullptr;
        running->app->mainWindow().show();
        QTest::mouseClick(running->app->mainWindow().findChild<QPushButton*>(u"Command8"_s), Qt::LeftButton);
        again = window(u"FormPassword"_s);
        ASSERT_TRUE(again);
        EXPECT_TRUE(again->findChild<QCheckBox*>(u"Check1"_s)->isChecked());
        type(again, 0, QString::fromUtf8(password));
        asked.answerNext(Dialogs::Answer::Yes);
        click(again, u"Command1"_s);
        EXPECT_EQ(keyring::read(path), std::nullopt) << "no password: nothing remembered";
    }
    qunsetenv("ROSTERA_DB");
}

// A roster with a password of its own: the start asks for it, three tries.
TEST(PasswordAtStart, TheWindowAsksForThePasswordThreeTimes)
{
    TestDatabase t;
    t.db().changePassword(password);
    t.close();
    qputenv("ROSTERA_DB", QFile::encodeName(t.path()));
    UsualKey usual;
    {
        ScriptedDialogs dialogs;
        dialogs.passwords = {u"違う"_s, QString::fromUtf8(password)};
        const auto running = startRostera(QString(), dialogs);
        ASSERT_NE(running, nullptr);
        EXPECT_EQ(dialogs.passwordPrompts.size(), 2);
        EXPECT_TRUE(dialogs.passwordPrompts[1].startsWith(u"パスワードが違います。"_s));
    }
    ScriptedDialogs dialogs;
    dialogs.passwords = {u"一"_s, u"二"_s, u"三"_s, QString::fromUtf8(password)};
    EXPECT_EQ(startRostera(QString(), dialogs), nullptr);
    EXPECT_EQ(dialogs.passwordPrompts.size(), 3);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown[0].contains(u"パスワードが違う"_s)) << dialogs.shown[0].toStdString();
    qunsetenv("ROSTERA_DB");
}

// The commands: ROSTERA_DB_KEY opens it; with another one and without a
// terminal, a refusal that says the password in ROSTERA_DB_KEY did not open it,
// without the engine's statement.
TEST(PasswordOnTheCommandLine, OpensWithTheVariableAndIsRefusedWithoutATerminal)
{
    TestDatabase t;
    t.addGroup(u"会員"_s);
    t.db().changePassword(password);
    t.close();
    const QStringList fitCheck{u"check"_s, u"--fit"_s, u"--group"_s, u"会員"_s};
    const CommandRun withKey = runRostera(t.path(), password, fitCheck);
    EXPECT_EQ(withKey.status, 0) << withKey.errors.toStdString();
    const CommandRun without = runRostera(t.path(), TestDatabase::key, fitCheck);
    EXPECT_NE(without.status, 0);
    EXPECT_TRUE(without.errors.contains(u"環境変数 ROSTERA_DB_KEY のパスワードでは、この名簿を開けません。"_s))
        << without.errors.toStdString();
    EXPECT_FALSE(without.errors.contains(u"SELECT"_s)) << without.errors.toStdString();
    EXPECT_FALSE((withKey.output + withKey.errors + without.output + without.errors).contains(QString::fromUtf8(password)));

    Database(t.path(), password).changePassword(builtInKey());  // open to the built-in key, but ROSTERA_DB_KEY names another
    const CommandRun notBypassed = runRostera(t.path(), password, fitCheck);
    EXPECT_EQ(notBypassed.status, without.status) << "refused as any roster the command cannot open";
    EXPECT_TRUE(notBypassed.errors.contains(u"環境変数 ROSTERA_DB_KEY"_s)) << notBypassed.errors.toStdString();
}

// A backup made before the password was set (under the built-in key), restored
// after: it opens with the key it was made with, and the roster keeps its password.
TEST(PasswordOnTheCommandLine, ABackupFromBeforeAChangeIsRestoredUnderTheCurrentPassword)
{
    TestDatabase t;
    t.db().changePassword(builtInKey());
    t.addRecord({{"姓", u"前"_s}});
    const QString before = makeBackup(t.db());
    t.db().exec("INSERT INTO 名簿 (姓) VALUES ('後')");
    t.db().changePassword(password);
    t.close();
    const CommandRun run = runRostera(t.path(), password, {u"restore"_s, before}, {}, "y\n");
    ASSERT_EQ(run.status, 0) << run.errors.toStdString();
    ASSERT_TRUE(opensWith(t.path(), password));
    EXPECT_FALSE(opensWith(t.path(), TestDatabase::key));
    Database restored(t.path(), password, Database::Access::ReadOnly);
    EXPECT_EQ(text(*restored.scalar("SELECT group_concat(姓) FROM 名簿")), u"前"_s);
}

} // namespace
