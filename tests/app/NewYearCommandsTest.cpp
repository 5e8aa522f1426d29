/*
 * Runs the command-line program's history and print subcommands against a small fixture roster,
 * checking output text, exit status, error messages, written files and the New Year marks left
 * behind. The fixture puts three members in one group with marks for a single year, and each test
 * launches the program on the fixture's file through runRostera. Printed results are read back
 * with pdfPlainText, and stored marks with newYearMarks. Later tests kill a child process mid-tick
 * to check that marks are written atomically. The last test checks that a roster lacking the
 * history tables is listed without them and gains them when opened for writing.
 */
#include "roster/NewYearHistory.h"
#include "store/RosterFile.h"
#include "store/SchemaSteps.h"
#include "support/PdfText.h"
#include "support/RosteraCommand.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>

using namespace Qt::StringLiterals;

namespace {

// The only year the fixture marks, and the --year most runs pass.
constexpr int year = 2027;

// Whole content of the file, or empty if it cannot be opened, so a missing CSV never equals the
// non-empty fixture file.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// 佐藤 sent and received, 鈴木 stopped in 2025, 山田 was sent a card and is in mourning.
class NewYearCommandsTest : public testing::Test {
protected:
    // All three people share one postal code and address so only their marks differ. The expected
    // listing assumes yamada, sato and suzuki receive ids 1, 2 and 3, their insertion order.
    void SetUp() override
    {
        t.addGroup(u"会員"_s);
        const auto person = [&](const QString& surname, const QString& given, const QString& reading) {
            const qint64 id = t.addRecord({{"姓", surname}, {"名", given}, {"ふりがな", reading},
                                           {"郵便番号", u"1000005"_s}, {"住所１", u"東京都千代田区丸の内一丁目"_s}});
            t.addMember(u"会員"_s, id);
            return id;
        };
        yamada = person(u"山田"_s, u"太郎"_s, u"やまだたろう"_s);
        sato = person(u"佐藤"_s, u"一郎"_s, u"さとういちろう"_s);
        suzuki = person(u"鈴木"_s, u"花子"_s, u"すずきはなこ"_s);
        for (const auto mark : {NewYearMark::Sent, NewYearMark::Received})
            setNewYearMark(t.db(), sato, year, mark, true);
        setStoppedFrom(t.db(), suzuki, 2025);
        setNewYearMark(t.db(), yamada, year, NewYearMark::Sent, true);
        setNewYearMark(t.db(), yamada, year, NewYearMark::Mourning, true);
        // The note holds a comma and double quotes, so the CSV writer must quote and escape it to
        // match the fixture file byte for byte.
        setNewYearNote(t.db(), yamada, year, u"写真入り, \"寒中見舞い\"を出す"_s);
    }
    CommandRun rostera(const QStringList& arguments) { return runRostera(t.path(), TestDatabase::key, arguments); }

    TestDatabase t;
    QTemporaryDir dir;
    // Record ids set by SetUp, 0 before it runs.
    qint64 yamada = 0, sato = 0, suzuki = 0;
};

TEST_F(NewYearCommandsTest, TheHistoryIsListedAndWrittenAsTheExportWritesCsv)
{
    const CommandRun listed = rostera({u"history"_s, u"--year"_s, QString::number(year), u"--group"_s, u"会員"_s});
    EXPECT_EQ(listed.status, 0) << listed.errors.toStdString();
    // Rows are ordered by reading (さとう, すずき, やまだ), not by id. The columns are id, name joined by
    // an ideographic space, sent, received, mourning, stopped-from year and note; yamada's 1 0 1
    // is sent and mourning without received.
    EXPECT_EQ(listed.output, u"2\t佐藤\u3000一郎\t1\t1\t0\t\t\n3\t鈴木\u3000花子\t0\t0\t0\t2025\t\n"
                             u"1\t山田\u3000太郎\t1\t0\t1\t\t写真入り, \"寒中見舞い\"を出す\n"_s);

    const QString csv = dir.filePath(u"history.csv"_s);
    const CommandRun written = rostera({u"history"_s, u"--year"_s, QString::number(year), u"--csv"_s, csv});
    EXPECT_EQ(written.status, 0) << written.errors.toStdString();
    EXPECT_EQ(fileBytes(csv), fileBytes(QStringLiteral(FIXTURES_DIR "/history-2027.csv")));
    // The written CSV must carry no read permission for group or others.
    EXPECT_EQ(QFile::permissions(csv) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());

    // Usage errors (a year that does not parse as a number, an unknown group) exit 2; a CSV inside
    // a folder that does not exist exits 1.
    const struct {
        QStringList arguments;
        int status;
        QString error;
    } refused[] = {
        {{u"--year"_s, u"二〇二七"_s}, 2, u"--year に「二〇二七」は使えません。"_s},
        {{u"--group"_s, u"なし"_s}, 2, u"グループ「なし」はありません。"_s},
        {{u"--csv"_s, dir.filePath(u"missing/h.csv"_s)}, 1, u"フォルダがありません"_s},
    };
    for (const auto& r : refused) {
        const CommandRun run = rostera(QStringList{u"history"_s} + r.arguments);
        EXPECT_EQ(run.status, r.status) << r.arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.errors.contains(r.error)) << run.errors.toStdString();
    }
    // The refused CSV run must not have created the missing folder.
    EXPECT_FALSE(QDir(dir.filePath(u"missing"_s)).exists());
}

TEST_F(NewYearCommandsTest, ThePrintCommandFollowsTheHistoryAndSaysWhatItLeftOut)
{
    // For year 2027 the default newyear run leaves out yamada (mourning) and suzuki (stopped from
    // 2025), reported as one of each. For 2024 no mark applies and suzuki is not yet stopped, so
    // everyone prints. Under sent-not-received only yamada matches.
    const struct {
        QStringList arguments;
        QStringList printed, notPrinted;
        QString said;
    } cases[] = {
        {{u"--type"_s, u"newyear"_s}, {u"佐藤"_s}, {u"山田"_s, u"鈴木"_s}, u"2027 年の履歴により除いた名簿データ: 喪中 1 件、年賀状じまい 1 件"_s},
        {{u"--type"_s, u"newyear"_s, u"--include-all"_s}, {u"佐藤"_s, u"山田"_s, u"鈴木"_s}, {}, QString()},
        {{u"--type"_s, u"newyear"_s, u"--year"_s, u"2024"_s}, {u"佐藤"_s, u"山田"_s, u"鈴木"_s}, {}, QString()},
        {{u"--type"_s, u"postcard"_s}, {u"佐藤"_s, u"山田"_s, u"鈴木"_s}, {}, QString()},
        {{u"--type"_s, u"postcard"_s, u"--only"_s, u"sent-not-received"_s}, {u"山田"_s}, {u"佐藤"_s, u"鈴木"_s},
         u"「送ったが届いていない」でない 2 件"_s},
        {{u"--type"_s, u"list"_s, u"--only"_s, u"sent-not-received"_s}, {u"山田"_s}, {u"佐藤"_s, u"鈴木"_s}, QString()},
    };
    for (const auto& c : cases) {
        const QString pdf = dir.filePath(u"cards.pdf"_s);
        // Removed first so a PDF from an earlier case cannot satisfy this case's checks.
        QFile::remove(pdf);
        const CommandRun run = rostera(QStringList{u"print"_s, u"--group"_s, u"会員"_s, u"--pdf"_s, pdf} + c.arguments);
        const std::string what = c.arguments.join(u' ').toStdString();
        ASSERT_EQ(run.status, 0) << what << run.errors.toStdString();
        const QString text = pdfPlainText(pdf);
        for (const QString& name : c.printed)
            EXPECT_TRUE(text.contains(name)) << what << " " << name.toStdString();
        for (const QString& name : c.notPrinted)
            EXPECT_FALSE(text.contains(name)) << what << " " << name.toStdString();
        EXPECT_TRUE(run.errors.contains(c.said)) << what << run.errors.toStdString();
        // When nobody is left out, no left-out notice may appear at all.
        if (c.notPrinted.isEmpty()) {
            EXPECT_FALSE(run.errors.contains(u"除いた"_s)) << what;
        }
    }
    // received-not-sent matches nobody (sato has both marks, yamada only sent), so the run exits 1
    // and creates no PDF.
    const CommandRun nobody = rostera({u"print"_s, u"--group"_s, u"会員"_s, u"--type"_s, u"newyear"_s, u"--only"_s,
                                       u"received-not-sent"_s, u"--pdf"_s, dir.filePath(u"none.pdf"_s)});
    EXPECT_EQ(nobody.status, 1);
    EXPECT_TRUE(nobody.errors.contains(u"何も書き出していません"_s));
    EXPECT_FALSE(QFile::exists(dir.filePath(u"none.pdf"_s)));
}

// 寒中見舞い: the year's mourners and the partner on their card, on postcards
// or labels; never on New Year cards, never recorded as sent.
TEST_F(NewYearCommandsTest, TheMourningRunPrintsTheYearsMournersAndIsNeverRecordedAsSent)
{
    // hanako has no address and carries the partner flag; ichiro names her id as his partner, so
    // her mourning mark brings his card into the run.
    const qint64 hanako = t.addRecord({{"姓", u"伊藤"_s}, {"名", u"花子"_s}, {"ふりがな", u"いとうはなこ"_s}, {"配偶者フラグ", 1}});
    const qint64 ichiro = t.addRecord({{"姓", u"伊藤"_s}, {"名", u"一郎"_s}, {"ふりがな", u"いとういちろう"_s},
                                       {"郵便番号", u"1000005"_s}, {"住所１", u"東京都千代田区丸の内二丁目"_s},
                                       {"配偶者", QString::number(hanako)}});
    for (const qint64 id : {hanako, ichiro})
        t.addMember(u"会員"_s, id);
    setNewYearMark(t.db(), hanako, year, NewYearMark::Mourning, true);
    // A mourning mark for the previous year, which must not put sato into this year's run.
    setNewYearMark(t.db(), sato, year - 1, NewYearMark::Mourning, true);
    // postcard and label runs print yamada and the 伊藤 card, leaving out sato and suzuki (2
    // reported). newyear and --record-sent with --only mourning are usage errors that exit 2
    // without a PDF.
    const struct {
        QStringList arguments;
        int status;
        QString said;
    } cases[] = {
        {{u"--type"_s, u"postcard"_s}, 0, u"「喪中の方（寒中見舞い）」でない 2 件"_s},
        {{u"--type"_s, u"label"_s}, 0, u"「喪中の方（寒中見舞い）」でない 2 件"_s},
        {{u"--type"_s, u"newyear"_s}, 2, u"--only mourning は --type newyear には使えません。"_s},
        {{u"--type"_s, u"postcard"_s, u"--record-sent"_s}, 2, u"--record-sent は --only mourning と一緒に使えません。"_s},
    };
    for (const auto& c : cases) {
        const QString pdf = dir.filePath(u"mourning.pdf"_s);
        QFile::remove(pdf);
        const CommandRun run = rostera(QStringList{u"print"_s, u"--group"_s, u"会員"_s, u"--only"_s, u"mourning"_s,
                                                   u"--year"_s, QString::number(year), u"--pdf"_s, pdf} + c.arguments);
        const std::string what = c.arguments.join(u' ').toStdString();
        EXPECT_EQ(run.status, c.status) << what << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(c.said)) << what << run.errors.toStdString();
        if (c.status != 0) {
            EXPECT_FALSE(QFile::exists(pdf)) << what;
            continue;
        }
        const QString text = pdfPlainText(pdf);
        for (const QString& name : {u"山田"_s, u"伊藤"_s})  // 伊藤's card: his wife's mourning
            EXPECT_TRUE(text.contains(name)) << what << " " << name.toStdString();
        for (const QString& name : {u"佐藤"_s, u"鈴木"_s})
            EXPECT_FALSE(text.contains(name)) << what << " " << name.toStdString();
    }
    const auto marks = newYearMarks(t.db(), year);
    // Neither new record gained a sent mark from any of the runs.
    EXPECT_FALSE(marks.value(hanako).sent || marks.value(ichiro).sent);
}

TEST_F(NewYearCommandsTest, RecordSentMarksThosePrintedOnlyWhenTheFileWasWritten)
{
    // Clears sato's sent mark so only a successful run can set it again.
    setNewYearMark(t.db(), sato, year, NewYearMark::Sent, false);
    const QStringList run{u"print"_s, u"--group"_s, u"会員"_s, u"--type"_s, u"newyear"_s, u"--year"_s, QString::number(year), u"--record-sent"_s, u"--pdf"_s};
    // Output into a missing folder fails with status 1 and must leave the mark unset.
    const CommandRun failed = rostera(run + QStringList{dir.filePath(u"missing/cards.pdf"_s)});
    EXPECT_EQ(failed.status, 1);
    EXPECT_FALSE(newYearMarks(t.db(), year).value(sato).sent);

    const CommandRun done = rostera(run + QStringList{dir.filePath(u"cards.pdf"_s)});
    EXPECT_EQ(done.status, 0) << done.errors.toStdString();
    // One record saved: sato alone is printed, since yamada is left out for mourning and suzuki
    // for stopping.
    EXPECT_TRUE(done.errors.contains(u"2027 年に送った記録を 1 件保存しました。"_s)) << done.errors.toStdString();
    const auto marks = newYearMarks(t.db(), year);
    EXPECT_TRUE(marks.value(sato).sent);
    EXPECT_FALSE(marks.value(suzuki).sent) << "left out, not sent";
}

// A tick killed at any moment leaves the mark whole or absent: a year row is
// never there without its tick.
TEST_F(NewYearCommandsTest, AKilledTickLeavesTheMarkWholeOrAbsent)
{
    for (int i = 0; i < 1000; ++i)  // more ticks than the child makes before its kill
        t.addRecord({{"姓", u"会員%1"_s.arg(i)}});
    // Emptied so every row counted after a kill was written by the child.
    t.db().exec("DELETE FROM 年賀状履歴");
    t.close();
    for (int round = 0; round < 3; ++round) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"ROSTERA_DB"_s, t.path());
        env.insert(u"ROSTERA_DB_KEY"_s, QString::fromUtf8(TestDatabase::key));
        child.setProcessEnvironment(env);
        child.start(QString::fromUtf8(TICK_CHILD_PATH), {});
        // Waits up to 30 s for the child's first output so the kill lands while it is ticking,
        // then sleeps a random 5–59 ms (bounded excludes its upper limit).
        ASSERT_TRUE(child.waitForReadyRead(30000)) << child.readAllStandardError().toStdString();
        QThread::msleep(QRandomGenerator::global()->bounded(5, 60));
        ::kill(pid_t(child.processId()), SIGKILL);
        child.waitForFinished();
        // Ticks the child reported as done before it died.
        const int told = int(child.readAllStandardOutput().count("ticked\n"));
        Database db(t.path(), TestDatabase::key);
        EXPECT_EQ(text(db.query("PRAGMA integrity_check")[0][0]), u"ok"_s);
        EXPECT_EQ(integerOf(*db.scalar("SELECT count(*) FROM 年賀状履歴 WHERE 送付 = 0")), 0) << "a row without its tick";
        // At least as many as reported: a tick can be stored before the kill stops its line from
        // being printed, but never the reverse.
        EXPECT_GE(integerOf(*db.scalar("SELECT count(*) FROM 年賀状履歴 WHERE 送付 = 1")), told) << "a tick told is stored";
        // Cleared so the next round again counts only its own child's rows.
        db.exec("DELETE FROM 年賀状履歴");
    }
}

} // namespace

namespace {

// A roster made before the history had its tables: read as having none, given them when opened for writing.
TEST(NewYearTablesTest, AnOlderRosterIsReadWithoutHistoryAndGainsTheTablesWhenWritten)
{
    TestDatabase t;
    const qint64 id = t.addRecord({{"姓", u"山田"_s}, {"名", u"太郎"_s}});
    // Removes the history part, leaving a roster with no New Year history tables.
    t.makeOlder({SchemaPart::NewYearHistory});
    t.close();
    const CommandRun listed = runRostera(t.path(), TestDatabase::key, {u"history"_s, u"--year"_s, u"2027"_s});
    EXPECT_EQ(listed.status, 0) << listed.errors.toStdString();
    // The record is still listed, with every mark 0 and no stop year or note.
    EXPECT_EQ(listed.output, u"%1\t山田\u3000太郎\t0\t0\t0\t\t\n"_s.arg(id));
    const RosterForWriting roster = openRosterForWriting(t.path(), TestDatabase::key);
    // Opening for writing added the missing part.
    EXPECT_TRUE(hasPart(*roster.db, SchemaPart::NewYearHistory));
}

} // namespace
