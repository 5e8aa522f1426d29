#include "store/Database.h"
#include "store/Transaction.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

int records(const QString& path, const QByteArray& key)
{
    Database db(path, key);
    return text(*db.scalar("SELECT count(*) FROM 名簿")).toInt();
}

bool opensWith(const QString& path, const QByteArray& key)
{
    try {
        Database db(path, key);
        return true;
    } catch (const DbOpenError&) {
        return false;
    }
}

void fill(TestDatabase& t, int count)
{
    Transaction tx(t.db());
    for (int i = 0; i < count; ++i)
        t.addRecord({{"姓", u"会員%1"_s.arg(i)}, {"住所１", QString(40, u'東')}});
    tx.commit();
}

// Set, changed and cleared on the open roster: each time the file opens with the
// new password only, every record there, and the connection goes on working.
TEST(PasswordChange, SetChangedAndClearedTheFileOpensWithTheNewPasswordOnly)
{
    TestDatabase t;
    fill(t, 300);
    QByteArray old = TestDatabase::key;
    for (const QByteArray& next : {QByteArray("秘密の合言葉"), QByteArray("another one"), TestDatabase::key}) {
        t.db().changePassword(next);
        t.db().exec("INSERT INTO 名簿 (姓) VALUES ('追加')");
        EXPECT_EQ(t.db().key(), next);
        EXPECT_EQ(records(t.path(), next), 301) << next.toStdString();
        t.db().exec("DELETE FROM 名簿 WHERE 姓 = '追加'");
        EXPECT_FALSE(opensWith(t.path(), old)) << "the old password no longer opens it";
        EXPECT_FALSE(QFile::exists(t.path() + u".rekey"_s));
        old = next;
    }
}

TEST(PasswordChange, IsRefusedWhileAnotherConnectionHasTheFileOpen)
{
    TestDatabase t;
    fill(t, 10);
    Database reader(t.path(), TestDatabase::key, Database::Access::ReadOnly);
    EXPECT_THROW(t.db().changePassword("new"), DbError);
    EXPECT_EQ(text(*t.db().scalar("SELECT count(*) FROM 名簿")).toInt(), 10) << "the connection goes on";
    EXPECT_FALSE(QFile::exists(t.path() + u".rekey"_s));
    EXPECT_TRUE(opensWith(t.path(), TestDatabase::key));
}

// A process changing the password killed at random moments: the file opens with
// the old password or the new one, every record there.
TEST(PasswordChange, AKillAtAnyMomentLeavesTheFileUnderOneOfTheTwoPasswords)
{
    TestDatabase t;
    fill(t, 2000);
    t.close();
    QByteArray current = TestDatabase::key;
    for (int round = 0; round < 12; ++round) {
        const QByteArray next = "password " + QByteArray::number(round);
        const pid_t child = fork();
        if (child == 0) {
            Database db(t.path(), current);
            db.changePassword(next);
            _exit(0);
        }
        usleep(QRandomGenerator::global()->bounded(120000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        const bool old = opensWith(t.path(), current), changed = opensWith(t.path(), next);
        ASSERT_TRUE(old != changed) << "round " << round;
        current = changed ? next : current;
        ASSERT_EQ(records(t.path(), current), 2000) << "round " << round;
    }
}

} // namespace
