#include "app/App.h"
#include "app/Startup.h"
#include "mainwin/MainWindow.h"
#include "store/Backups.h"
#include "store/DbSettings.h"
#include "store/Database.h"
#include "store/RosterFile.h"
#include "store/Transaction.h"
#include "support/OrdinaryUser.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Sets the database settings for one test and restores them afterwards.
class Settings {
public:
    Settings(const QString& path, const QByteArray& key)
    {
        qputenv("ROSTERA_DB", QFile::encodeName(path));
        qputenv("ROSTERA_DB_KEY", key);
    }
    ~Settings()
    {
        qunsetenv("ROSTERA_DB");
        qunsetenv("ROSTERA_DB_KEY");
    }
};

// The names in a folder and the database file's hash.
QStringList folderState(const QString& folder, const QString& file)
{
    QStringList state = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    QFile f(file);
    if (f.open(QIODevice::ReadOnly))
        state << QString::fromLatin1(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex());
    return state;
}

struct StartCase {
    const char* name;
    QString cause;
    // Damages, locks or protects the file (t is closed); returns what must stay held during the start.
    std::function<std::shared_ptr<void>(TestDatabase& t)> prepare;
    bool wrongKey = false;
    bool asOrdinaryUser = false;
};

std::shared_ptr<void> nothingHeld()
{
    return {};
}

void chmodPath(const QString& path, mode_t mode)
{
    ::chmod(QFile::encodeName(path).constData(), mode);
}

const StartCase startCases[] = {
    {"missing table, rollback journal", u"表「コード」がありません。"_s, [](TestDatabase& t) {
         Database db(t.path(), TestDatabase::key);
         db.exec("PRAGMA journal_mode=DELETE");
         db.exec("DROP TABLE コード");
         return nothingHeld();
     }},
    {"missing column", u"表「名簿」に列「キー」がありません。"_s, [](TestDatabase& t) {
         Database db(t.path(), TestDatabase::key);
         db.exec("DROP TABLE 名簿");
         db.exec("CREATE TABLE 名簿 (ID INTEGER PRIMARY KEY, 姓 TEXT, 名 TEXT, 旧姓 TEXT, ふりがな TEXT, サークルネーム TEXT, "
                 "入学年度 TEXT, メール TEXT, 携帯電話 TEXT, 携帯メール TEXT, 郵便番号 TEXT, 住所１ TEXT, 住所２ TEXT, "
                 "ＴＥＬ TEXT, ＦＡＸ TEXT, 配偶者 TEXT, 配偶者フラグ INTEGER)");
         return nothingHeld();
     }},
    {"truncated file", u"データベースファイルが壊れています。"_s, [](TestDatabase& t) {
         {
             Database db(t.path(), TestDatabase::key);
             Transaction tx(db);
             for (int i = 0; i < 400; ++i)
                 db.exec("INSERT INTO 名簿 (姓, 住所１) VALUES ('山田', ?)", {QString(200, u'東')});
             tx.commit();
         }
         QFile(t.path()).resize(3 * 4096);
         return nothingHeld();
     }},
    {"wrong password", u"パスワードが違うか、データベースファイルではありません。"_s,
     [](TestDatabase&) { return nothingHeld(); }, true},
    {"locked by another connection", u"ほかのプログラムがデータベースファイルを使用中です。"_s, [](TestDatabase& t) {
         auto other = std::make_shared<Database>(t.path(), TestDatabase::key);
         other->exec("BEGIN IMMEDIATE");
         return std::shared_ptr<void>(other);
     }},
    {"second copy", u"ほかの Rostera で既に開かれています。"_s, [](TestDatabase& t) {
         auto lock = std::make_shared<QLockFile>(t.path() + u".lock"_s);
         lock->lock();
         return std::shared_ptr<void>(lock);
     }},
    {"read-only file", u"ファイルに書き込めません（読み取り専用です）。"_s, [](TestDatabase& t) {
         chmodPath(t.folder(), 0777);
         chmodPath(t.path(), 0444);
         return nothingHeld();
     }, false, true},
    {"read-only folder", u"ファイルのあるフォルダに書き込めません。"_s, [](TestDatabase& t) {
         chmodPath(t.folder(), 0555);
         chmodPath(t.path(), 0666);
         return nothingHeld();
     }, false, true},
};

TEST(Startup, RefusesWithTheRealCauseAndLeavesFileAndFolderAsTheyWere)
{
    for (const StartCase& c : startCases) {
        if (c.asOrdinaryUser && !OrdinaryUser::canCheckPermissions()) {
            ADD_FAILURE() << c.name << ": this run cannot take an ordinary user's permissions";
            continue;
        }
        TestDatabase t;
        t.close();
        const std::shared_ptr<void> held = c.prepare(t);
        const QStringList before = folderState(t.folder(), t.path());
        Settings settings(t.path(), c.wrongKey ? QByteArray("wrong-key") : TestDatabase::key);
        ScriptedDialogs dialogs;
        std::unique_ptr<Running> running;
        {
            std::optional<OrdinaryUser> user;
            if (c.asOrdinaryUser)
                user.emplace();
            running = startRostera(u"/nowhere"_s, dialogs);
        }
        EXPECT_EQ(running, nullptr) << c.name;
        ASSERT_EQ(dialogs.shown.size(), 1) << c.name;
        EXPECT_TRUE(dialogs.shown[0].contains(QDir::toNativeSeparators(t.path()))) << c.name;
        EXPECT_TRUE(dialogs.shown[0].contains(c.cause)) << c.name << ": " << dialogs.shown[0].toStdString();
        EXPECT_EQ(folderState(t.folder(), t.path()), before) << c.name;
        chmodPath(t.folder(), 0700);
    }
}

TEST(Startup, OpensTheFileTheSettingsNameAndKeepsASecondCopyOffUntilItEnds)
{
    TestDatabase t;
    t.close();
    ScriptedDialogs dialogs;
    const QString lockFile = t.path() + u".lock"_s;
    {
        Settings settings(t.path(), TestDatabase::key);
        auto running = startRostera(t.folder(), dialogs);
        ASSERT_NE(running, nullptr);
        EXPECT_TRUE(QFile::exists(lockFile));
        EXPECT_EQ(startRostera(t.folder(), dialogs), nullptr) << "a second copy";
        const QString link = t.folder() + u"/link.mdb"_s;
        QFile::link(t.path(), link);
        Settings throughLink(link, TestDatabase::key);
        EXPECT_EQ(startRostera(t.folder(), dialogs), nullptr) << "the same file through a symbolic link";
    }
    EXPECT_FALSE(QFile::exists(lockFile)) << "the lock goes with the program";
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_TRUE(dialogs.shown[1].contains(u"Rostera を閉じてから"_s));

    // A lock left by a run that crashed is taken over.
    const pid_t child = fork();
    if (child == 0) {
        QLockFile crashed(lockFile);
        crashed.lock();
        _exit(0);  // no destructor: the lock file stays
    }
    waitpid(child, nullptr, 0);
    ASSERT_TRUE(QFile::exists(lockFile));
    Settings settings(t.path(), TestDatabase::key);
    EXPECT_NE(startRostera(u"/nowhere"_s, dialogs), nullptr);
    EXPECT_EQ(dialogs.shown.size(), 2);
}

TEST(Startup, AMissingFileIsNamedAndNotCreated)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"data.mdb"_s);
    Settings settings(path, TestDatabase::key);
    ScriptedDialogs dialogs;
    EXPECT_EQ(startRostera(u"/nowhere"_s, dialogs), nullptr);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown[0].contains(u"ファイルがありません。"_s));
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST(NewDatabaseFile, IsReadableAndWritableByItsOwnerOnlyAndSoAreItsWorkingFiles)
{
    TestDatabase t;  // created and open: the -wal and -shm files exist
    for (const QString& file : {t.path(), t.path() + u"-wal"_s, t.path() + u"-shm"_s}) {
        struct stat status {};
        ASSERT_EQ(stat(QFile::encodeName(file).constData(), &status), 0) << file.toStdString();
        EXPECT_EQ(status.st_mode & 0777, 0600u) << file.toStdString();
    }
}

// A program folder inside a build tree: bin/ beside CMakeCache.txt.
class BuildFolder {
public:
    BuildFolder()
    {
        QDir(tree.path()).mkdir(u"bin"_s);
        QFile cache(tree.filePath(u"CMakeCache.txt"_s));
        cache.open(QIODevice::WriteOnly);
    }
    QString path() const { return tree.filePath(u"bin"_s); }
    QString filePath(const QString& name) const { return QDir(path()).filePath(name); }

private:
    QTemporaryDir tree;
};

TEST(DatabaseLocation, BesideAWritableBuildFolderInTheUsersDataFolderOtherwiseAndTheSettingAboveBoth)
{
    EXPECT_EQ(runningProgramFolder(), QCoreApplication::applicationDirPath()) << "the folder the start looks beside";
    BuildFolder program;
    QTemporaryDir installed, data;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    const DatabaseLocation beside = databaseLocation(program.path());
    EXPECT_EQ(beside.path, program.filePath(u"data.mdb"_s));
    EXPECT_FALSE(beside.chosenByUser);
    EXPECT_EQ(databaseLocation(installed.path()).path, data.path() + u"/Rostera/data.mdb"_s)
        << "an installed program, even in a folder this user (root) may write to";

    ::chmod(QFile::encodeName(program.path()).constData(), 0555);
    ASSERT_TRUE(OrdinaryUser::canCheckPermissions());
    {
        OrdinaryUser user;
        EXPECT_EQ(databaseLocation(program.path()).path, data.path() + u"/Rostera/data.mdb"_s) << "a build folder not writable";
    }
    ::chmod(QFile::encodeName(program.path()).constData(), 0700);
    qunsetenv("XDG_DATA_HOME");

    Settings settings(u"/somewhere/roster.mdb"_s, TestDatabase::key);
    const DatabaseLocation chosen = databaseLocation(program.path());
    EXPECT_EQ(chosen.path, u"/somewhere/roster.mdb"_s);
    EXPECT_TRUE(chosen.chosenByUser);
}

// No roster yet, or the 0-byte file a creation killed by an earlier version
// left: the first start makes it and says where.
TEST(Startup, TheFirstStartWithTheDefaultPathCreatesTheRosterAndSaysWhere)
{
    for (const bool emptyLeftover : {false, true}) {
        BuildFolder program;
        const QString path = program.filePath(u"data.mdb"_s);
        if (emptyLeftover)
            QFile(path).open(QIODevice::WriteOnly);
        ScriptedDialogs dialogs;
        Settings settings(QString(), TestDatabase::key);
        const auto running = startRostera(program.path(), dialogs);
        ASSERT_NE(running, nullptr) << (dialogs.shown.isEmpty() ? QString() : dialogs.shown[0]).toStdString();
        ASSERT_EQ(dialogs.shown.size(), 1);
        EXPECT_TRUE(dialogs.shown[0].contains(path));
        struct stat status {};
        ASSERT_EQ(stat(QFile::encodeName(path).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0600u);
        EXPECT_GT(status.st_size, 0);
    }
}

// The day's backup waits for the window's first frame, then appears whole; one
// that cannot be written is told.
TEST(Startup, TheDaysBackupIsMadeInTheBackgroundOnceTheWindowIsPainted)
{
    for (const bool folderBlocked : {false, true}) {
        TestDatabase t;
        t.close();
        if (folderBlocked) {
            QFile blocker(t.folder() + u"/backups"_s);
            ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        }
        Settings settings(t.path(), TestDatabase::key);
        ScriptedDialogs dialogs;
        auto running = startRostera(QString(), dialogs);
        ASSERT_NE(running, nullptr);
        QTest::qWait(200);
        EXPECT_TRUE(backupsOf(t.path()).isEmpty()) << "nothing before the window is painted";
        running->app->mainWindow().show();
        for (int wait = 0; wait < 200 && backupsOf(t.path()).isEmpty() && dialogs.shown.isEmpty(); ++wait)
            QTest::qWait(50);
        if (folderBlocked) {
            ASSERT_EQ(dialogs.shown.size(), 1);
            EXPECT_TRUE(dialogs.shown[0].startsWith(u"バックアップを作れませんでした。"_s)) << dialogs.shown[0].toStdString();
            continue;
        }
        running.reset();
        const QStringList backups = backupsOf(t.path());
        ASSERT_EQ(backups.size(), 1);
        EXPECT_NO_THROW(Database(backups[0], TestDatabase::key, Database::Access::Snapshot)) << "complete and sound";
        EXPECT_TRUE(dialogs.shown.isEmpty());
    }
}

// A roster with a damaged page the start does not read: after a clean end the
// light check opens it; after the window was killed the next start checks every page.
TEST(Startup, AfterTheWindowWasKilledTheNextOpeningChecksEveryPage)
{
    TestDatabase t;
    {
        Transaction tx(t.db());
        for (int i = 0; i < 2000; ++i)
            t.addRecord({{"姓", u"山田"_s}, {"住所１", QString(60, u'東')}});
        tx.commit();
    }
    const qint64 pageSize = text(*t.db().scalar("PRAGMA page_size")).toLongLong();
    t.close();
    {
        QFile file(t.path());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.seek(file.size() / pageSize / 2 * pageSize + 64);
        file.write(QByteArray(32, '\xff'));
    }
    EXPECT_NO_THROW(openRosterForWriting(t.path(), TestDatabase::key)) << "closed cleanly: the light check";

    QProcess window;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"ROSTERA_DB"_s, t.path());
    env.insert(u"ROSTERA_DB_KEY"_s, QString::fromLatin1(TestDatabase::key));
    window.setProcessEnvironment(env);
    window.start(QString::fromUtf8(ROSTERA_PATH), {});
    const QString lock = t.path() + u".lock"_s;
    for (int wait = 0; wait < 200 && !QFile::exists(lock); ++wait)
        QTest::qWait(50);
    ASSERT_TRUE(QFile::exists(lock)) << window.readAllStandardError().toStdString();
    window.kill();
    window.waitForFinished();
    ASSERT_TRUE(QFile::exists(lock)) << "a killed window leaves its lock behind";
    try {
        openRosterForWriting(t.path(), TestDatabase::key);
        ADD_FAILURE() << "the damaged page went unnoticed";
    } catch (const DbOpenError& e) {
        EXPECT_TRUE(e.message().contains(u"データベースファイルが壊れています。"_s)) << e.message().toStdString();
    }
}

} // namespace
