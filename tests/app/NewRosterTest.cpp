/*
 * Checks, by running the roster-creating program as a child process, that a new roster appears
 * whole or not at all, and that the data folders it makes are owner-only. isWholeRoster tells a
 * usable roster from any other file by opening it read-only with a full check, and startInitdb
 * launches the program with the test key in its environment. The first test times one full
 * creation, then kills children at growing fractions of that time, checking the file after each
 * kill and after a rerun. The second test runs the program under umask 0 and reads the mode bits
 * of the folders it and writeBackup create.
 */
#include "store/Backups.h"
#include "store/Database.h"
#include "store/DbSettings.h"
#include "store/Schema.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// True only if the file opens read-only under the test key and passes Database::Check::Full; any
// DbOpenError (missing, truncated or foreign file) counts as not whole.
bool isWholeRoster(const QString& path)
{
    try {
        Database db(path, TestDatabase::key, Database::Access::ReadOnly, Database::Check::Full);
        return true;
    } catch (const DbOpenError&) {
        return false;
    }
}

// Adds the test key to a copy of the system environment so the roster the child creates opens in
// isWholeRoster. Returns the same process so a call can chain waitForStarted or waitForFinished.
QProcess* startInitdb(QProcess& process, const QString& file)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"ROSTERA_DB_KEY"_s, QString::fromUtf8(TestDatabase::key));
    process.setProcessEnvironment(env);
    process.start(QString::fromUtf8(INITDB_PATH), {file});
    return &process;
}

// rostera-initdb killed at any moment of its work leaves no roster or a whole
// one, never a file every start refuses; a 0-byte file as older versions left
// it is replaced, any other file is not.
TEST(NewRoster, AppearsWholeOrNotAtAllAndAnEmptyLeftoverIsMadeAgain)
{
    QTemporaryDir dir;
    QElapsedTimer clock;
    clock.start();
    QProcess first;
    startInitdb(first, dir.filePath(u"timed.mdb"_s))->waitForFinished();
    ASSERT_EQ(first.exitCode(), 0) << first.readAllStandardError().toStdString();
    // One uninterrupted creation's duration, floored at 10 ms so the kill delays below do not all
    // round to zero on a fast machine.
    const qint64 whole = std::max<qint64>(clock.elapsed(), 10);

    // Kills at k tenths of that time: with whole = 250 ms the delays run 0, 25, 50 … 275 ms, so
    // the last two land at or past a normal finish.
    for (int k = 0; k < 12; ++k) {
        const QString path = dir.filePath(u"killed%1.mdb"_s.arg(k));
        QProcess child;
        startInitdb(child, path)->waitForStarted();
        QThread::msleep(unsigned(whole * k / 10));
        ::kill(pid_t(child.processId()), SIGKILL);
        child.waitForFinished();
        // A partial file would fail here: only absence or a fully checked roster is allowed.
        EXPECT_TRUE(!QFileInfo::exists(path) || isWholeRoster(path)) << "killed after " << whole * k / 10 << " ms";
        QProcess again;
        // The rerun must end in a whole roster either way: if nothing was left it creates one, and
        // if a whole roster was left it keeps that file.
        startInitdb(again, path)->waitForFinished();
        EXPECT_TRUE(isWholeRoster(path)) << again.readAllStandardError().toStdString();
    }

    const QString empty = dir.filePath(u"empty.mdb"_s);
    // Opening for writing creates a 0-byte file, the empty leftover the program must replace.
    QFile(empty).open(QIODevice::WriteOnly);
    QProcess over;
    startInitdb(over, empty)->waitForFinished();
    EXPECT_EQ(over.exitCode(), 0) << over.readAllStandardError().toStdString();
    EXPECT_TRUE(isWholeRoster(empty));
    QProcess twice;
    startInitdb(twice, empty)->waitForFinished();
    // Status 1 with the file-exists message: a non-empty file is refused, not overwritten.
    EXPECT_EQ(twice.exitCode(), 1);
    EXPECT_TRUE(QString::fromUtf8(twice.readAllStandardError()).contains(u"ファイルが既にあります"_s));
    EXPECT_TRUE(isWholeRoster(empty)) << "an existing roster is never replaced";
    // Searches plain and hidden files for the temporary-name prefix; none may remain after the
    // later runs.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter(u".rostera-"_s), QStringList())
        << "no temporary left once a later writer has run";
}

// Permission bits including setuid, setgid and sticky (mask 07777), or 0 when stat fails, so a
// missing folder also fails a 0700 comparison.
mode_t modeOf(const QString& path)
{
    struct stat status {};
    return stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// The data folders are owner-only whatever the umask, as the files in them
// are: the user's data folder made for an installed program's roster, and the
// backups beside a roster.
TEST(NewRoster, TheDataFoldersArePrivateWhateverTheUmask)
{
    QTemporaryDir home, installed;
    const QString program = installed.filePath(u"rostera-initdb"_s);
    ASSERT_TRUE(QFile::copy(QString::fromUtf8(INITDB_PATH), program));  // outside the build tree
    // Under umask 0, new folders get whatever mode the code asks for. The child inherits this
    // umask when started, and writeBackup runs under it in this process.
    const mode_t before = ::umask(0);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With no roster path given and XDG_DATA_HOME inside the temporary home, the program must pick
    // data.mdb under that home, as its printed output is checked to show.
    env.remove(u"ROSTERA_DB"_s);
    env.insert(u"XDG_DATA_HOME"_s, home.filePath(u"share"_s));
    child.setProcessEnvironment(env);
    child.start(program, {});
    child.waitForFinished();
    TestDatabase t;
    const QString backup = writeBackup(t.db());
    ::umask(before);
    // Asserted only after the umask is restored, so a failure cannot leave the test process
    // running with umask 0.
    ASSERT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), home.filePath(u"share/Rostera/data.mdb"_s));
    // The data home, the program's folder inside it and the folder writeBackup used beside the
    // test roster must each be exactly 0700.
    for (const QString& folder : {home.filePath(u"share"_s), home.filePath(u"share/Rostera"_s), QFileInfo(backup).absolutePath()})
        EXPECT_EQ(modeOf(folder), 0700u) << folder.toStdString();
}

} // namespace
