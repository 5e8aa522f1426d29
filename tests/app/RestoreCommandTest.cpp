/*
 * Runs the restore command against backups made by makeBackup, then checks which data the roster
 * holds by reading its surname column through a snapshot connection. restore() feeds the
 * confirmation answer on standard input and answers yes unless told otherwise; hashOf() compares
 * whole files through SHA-256. The cases cover a declined answer, a file with another key, a
 * backup missing a column, a roster held open for writing, the oldest kept backup, and a backup on
 * read-only media.
 */
#include "store/Backups.h"
#include "store/RosterFile.h"
#include "store/RosterPaths.h"
#include "store/Schema.h"
#include "support/RosteraCommand.h"
#include "support/TestDatabase.h"
#include "support/TmpfsMount.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

CommandRun restore(const TestDatabase& t, const QString& backup, const QByteArray& answer = "y\n")
{
    return runRostera(t.path(), TestDatabase::key, {u"restore"_s, backup}, {}, answer);
}

QByteArray hashOf(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Returns the first row's 姓 as text, or the text of an empty Value when the table has no rows.
QString surname(const QString& path)
{
    Database db(path, TestDatabase::key, Database::Access::Snapshot);
    return text(db.scalar("SELECT 姓 FROM 名簿").value_or(Value()));
}

TEST(RestoreCommand, PutsABackupBackAfterAskingAndKeepsTheCurrentFileFirst)
{
    TestDatabase t;
    t.addRecord({{"姓", u"前"_s}});
    const QString backup = makeBackup(t.db());
    t.db().exec("UPDATE 名簿 SET 姓 = '後'");
    t.close();

    // Answering n ends with exit 1; the check after the foreign case shows the roster is still
    // unchanged.
    EXPECT_EQ(restore(t, backup, "n\n").status, 1);
    const QString foreign = t.folder() + u"/foreign.mdb"_s;
    createDatabase(foreign, "another-key");
    EXPECT_EQ(restore(t, foreign).status, 1) << "another password is refused";
    EXPECT_EQ(surname(t.path()), u"後"_s) << "nothing changed so far";

    const CommandRun run = restore(t, backup);
    ASSERT_EQ(run.status, 0) << run.errors.toStdString();
    EXPECT_EQ(surname(t.path()), u"前"_s);
    const QStringList kept = backupsOf(t.path());
    // Two backups: the one restored from, and the roster as it was just before the restore, listed
    // last.
    ASSERT_EQ(kept.size(), 2);
    EXPECT_EQ(surname(kept.last()), u"後"_s) << "the file before the restore kept as a backup";
}

TEST(RestoreCommand, TheOldestOfTenIsRestoredUntouchedAndKeptWithTheFileBeforeIt)
{
    TestDatabase t;
    t.addRecord({{"姓", u"最古"_s}});
    const QString oldest = makeBackup(t.db());
    t.db().exec("UPDATE 名簿 SET 姓 = '新'");
    for (int i = 0; i < 9; ++i)
        makeBackup(t.db());
    // A neighbouring roster's ten backups in the same folder.
    for (int i = 0; i < 10; ++i) {
        // These carry another roster's stem in their names, so they share the folder but must not
        // be counted or removed as this roster's backups.
        QFile neighbour(backupFolder(t.path()).filePath(u"data-old-20200101-00000%1-000.mdb"_s.arg(i)));
        neighbour.open(QIODevice::WriteOnly);
    }
    t.close();
    const QByteArray before = hashOf(oldest);

    const CommandRun run = restore(t, oldest);
    ASSERT_EQ(run.status, 0) << run.errors.toStdString();
    EXPECT_EQ(surname(t.path()), u"最古"_s);
    EXPECT_EQ(hashOf(oldest), before) << "the backup restored from is never changed";
    const QStringList kept = backupsOf(t.path());
    // After the restore the count is keptBackups, with both the oldest and the new copy of the
    // roster before the restore among them.
    EXPECT_EQ(kept.size(), keptBackups);
    EXPECT_TRUE(kept.contains(oldest));
    EXPECT_EQ(surname(kept.last()), u"新"_s) << "the file before the restore";
    EXPECT_EQ(QDir(backupFolder(t.path())).entryList({u"data-old-*"_s}).size(), 10) << "the neighbour's backups stay";
    EXPECT_EQ(QDir(backupFolder(t.path())).entryList({u"*-wal"_s, u"*-shm"_s, u"*-journal"_s}), QStringList())
        << "reading backups leaves no working files";
}

TEST(RestoreCommand, RefusesABackupLackingAColumnAndAnyWhileRosteraRuns)
{
    TestDatabase t;
    const QString backup = makeBackup(t.db());
    const QString lacking = t.folder() + u"/lacking.mdb"_s;
    createDatabase(lacking, TestDatabase::key);
    {
        Database damaged(lacking, TestDatabase::key);
        damaged.exec("ALTER TABLE 名簿 RENAME TO 旧名簿");
        // Rebuilds 名簿 with three columns only, so 旧姓 is gone and the refusal names it.
        damaged.exec("CREATE TABLE 名簿 AS SELECT ID, 姓, 名 FROM 旧名簿");
        damaged.exec("DROP TABLE 旧名簿");
    }
    t.close();
    const QByteArray roster = hashOf(t.path());

    const CommandRun missing = restore(t, lacking);
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(missing.errors.contains(u"列「旧姓」がありません"_s)) << missing.errors.toStdString();
    {
        // Holding the roster open for writing makes restore refuse until this scope ends and the
        // handle is released.
        const RosterForWriting window = openRosterForWriting(t.path(), TestDatabase::key);
        const CommandRun locked = restore(t, backup);
        EXPECT_EQ(locked.status, 1);
        EXPECT_TRUE(locked.errors.contains(u"Rostera を閉じてから"_s)) << locked.errors.toStdString();
    }
    EXPECT_EQ(hashOf(t.path()), roster);
    EXPECT_EQ(backupsOf(t.path()), QStringList{backup}) << "no backup made by a refused restore";
}

TEST(RestoreCommand, ABackupOnReadOnlyMediaIsRestored)
{
    TestDatabase t;
    t.addRecord({{"姓", u"控え"_s}});
    const QString backup = makeBackup(t.db());
    t.db().exec("DELETE FROM 名簿");
    t.close();
    // A 1 MB tmpfs, which needs root; without it the case is skipped.
    TmpfsMount media("size=1m");
    if (!media.mounted())
        GTEST_SKIP() << "read-only media need a mount (root)";
    const QString copy = media.filePath(u"data-20261213-091500-042.mdb"_s);
    ASSERT_TRUE(QFile::copy(backup, copy));
    // Once the mount is read-only, restore has to read the backup without writing anything beside
    // it.
    ASSERT_TRUE(media.makeReadOnly());

    const CommandRun run = restore(t, copy);
    ASSERT_EQ(run.status, 0) << run.errors.toStdString();
    EXPECT_EQ(surname(t.path()), u"控え"_s);
}

} // namespace
