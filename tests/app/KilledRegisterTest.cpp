/*
 * Runs the joint-names child five times on one database, killing it a random 5 to 80 ms after its
 * first output, then reopens the database each round. It checks integrity, that each 連名子 record
 * has exactly five joint names numbered 1 to 5, that no joint name lacks its record, and that no
 * row has a キー other than a single space.
 */
#include "store/Database.h"
#include "support/TestDatabase.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>

using namespace Qt::StringLiterals;

namespace {

// Reads the single value the query returns as an integer.
qint64 count(Database& db, const char* sql, const Params& values = {})
{
    return integerOf(*db.scalar(sql, values));
}

// 登録 with joint names killed at any moment stores the entry whole or not at
// all: no record without its five joint names, no joint name without its record.
TEST(KilledRegisterTest, AnEntryWithJointNamesIsStoredWholeOrNotAtAll)
{
    TestDatabase t;
    t.close();
    qint64 told = 0;
    for (int round = 0; round < 5; ++round) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"ROSTERA_DB"_s, t.path());
        env.insert(u"ROSTERA_DB_KEY"_s, QString::fromUtf8(TestDatabase::key));
        child.setProcessEnvironment(env);
        child.start(QString::fromUtf8(JOINT_NAMES_CHILD_PATH), {});
        // The first output is the first "saved", so each round kills after at least one commit.
        ASSERT_TRUE(child.waitForReadyRead(30000)) << child.readAllStandardError().toStdString();
        QThread::msleep(QRandomGenerator::global()->bounded(5, 80));
        ::kill(pid_t(child.processId()), SIGKILL);
        child.waitForFinished();
        // An entry committed but killed before its "saved" line still adds a row, so the stored
        // count may exceed told.
        told += child.readAllStandardOutput().count("saved\n");

        Database db(t.path(), TestDatabase::key);
        EXPECT_EQ(text(db.query("PRAGMA integrity_check")[0][0]), u"ok"_s);
        EXPECT_EQ(count(db, "SELECT count(*) FROM 名簿 WHERE 姓 = ? AND ID NOT IN "
                            "(SELECT ID FROM 連名 GROUP BY ID HAVING count(*) = 5 AND min(順) = 1 AND max(順) = 5)",
                        {u"連名子"_s}), 0)
            << "a record without all its joint names, round " << round;
        EXPECT_EQ(count(db, "SELECT count(*) FROM 連名 WHERE ID NOT IN (SELECT ID FROM 名簿)"), 0)
            << "joint names without their record, round " << round;
        // Both counts build up over the rounds, since every round writes to the same database.
        EXPECT_GE(count(db, "SELECT count(*) FROM 名簿"), told) << "every entry told saved is stored";
        EXPECT_EQ(count(db, "SELECT count(*) FROM 名簿 WHERE キー <> ?", {u" "_s}), 0) << "a row left half made";
    }
    EXPECT_GT(told, 0);
}

} // namespace
