#include "store/Backups.h"
#include "store/Database.h"
#include "store/Schema.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

TEST(Backups, AnEncryptedCopyWithThePasswordTheNewestTenKept)
{
    TestDatabase t;
    t.addRecord({{"姓", u"控え"_s}});
    const QString first = makeBackup(t.db());
    {
        Database copy(first, TestDatabase::key);
        EXPECT_EQ(copy.scalar("SELECT 姓 FROM 名簿"), Value(u"控え"_s));
    }
    EXPECT_THROW(Database(first, "other-key"), DbOpenError) << "encrypted with the roster's password";
    struct stat status {};
    ASSERT_EQ(stat(QFile::encodeName(first).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    EXPECT_EQ(makeDailyBackup(t.db()), QString()) << "today has one already";
    for (int i = 0; i < 11; ++i)
        makeBackup(t.db());
    const QStringList kept = backupsOf(t.path());
    EXPECT_EQ(kept.size(), keptBackups);
    EXPECT_FALSE(kept.contains(first)) << "the oldest went";
}

TEST(Backups, RestoreChecksThePasswordAndTablesThenReplacesTheContents)
{
    TestDatabase t;
    t.addRecord({{"姓", u"前"_s}});
    const QString backup = makeBackup(t.db());
    t.db().exec("DELETE FROM 名簿");

    TestDatabase other;
    other.close();
    const QString foreign = other.path() + u".other"_s;
    createDatabase(foreign, "another-key");
    EXPECT_THROW(t.db().restoreFrom(foreign), DbError);
    EXPECT_TRUE(t.db().query("SELECT ID FROM 名簿").empty()) << "nothing replaced";

    t.db().restoreFrom(backup);
    EXPECT_EQ(t.db().scalar("SELECT 姓 FROM 名簿"), Value(u"前"_s));
}

} // namespace
