/*
 * Runs the postal-update command on area and business files, in code page 932 or UTF-8, then reads
 * back the one postal data file it writes under a private XDG_DATA_HOME. The fixture gives each
 * case a fresh roster and a temporary home: file() writes the inputs there, rostera() runs the
 * program with that home, and dictionary() and dataInUse() read the result, as raw text and
 * through PostalIndex lookups. The cases check a good import and malformed inputs, which must be
 * refused with the old data unchanged. They also kill the update at each step through a preloaded
 * library, and set a file-size limit so the write fails as it does on a full disk.
 */
#include "csv/CodePage.h"
#include "postal/PostalData.h"
#include "postal/PostalIndex.h"
#include "support/RosteraCommand.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// Lines as Japan Post writes them: the area file with a town continued over three lines.
const QString areaLines =
    u"01101,\"060  \",\"0600000\",\"ﾎｯｶｲﾄﾞｳ\",\"ｻｯﾎﾟﾛｼﾁｭｳｵｳｸ\",\"ｲｶﾆｹｲｻｲｶﾞﾅｲﾊﾞｱｲ\",\"北海道\",\"札幌市中央区\",\"以下に掲載がない場合\",0,0,0,0,0,0\r\n"
    u"13101,\"100  \",\"1006090\",\"ﾄｳｷｮｳﾄ\",\"ﾁﾖﾀﾞｸ\",\"ｶｽﾐｶﾞｾｷ\",\"東京都\",\"千代田区\",\"霞が関霞が関ビル（地階・階層不明）\",0,0,0,0,0,0\r\n"
    u"01224,\"066  \",\"0660005\",\"ﾎｯｶｲﾄﾞｳ\",\"ﾁﾄｾｼ\",\"ｷｮｳﾜ(88-2\",\"北海道\",\"千歳市\",\"協和（８８－２、２７１－１０、\",1,0,0,0,0,0\r\n"
    u"01224,\"066  \",\"0660005\",\"ﾎｯｶｲﾄﾞｳ\",\"ﾁﾄｾｼ\",\"271-10\",\"北海道\",\"千歳市\",\"３４３－２、４０４－１、\",1,0,0,0,0,0\r\n"
    u"01224,\"066  \",\"0660005\",\"ﾎｯｶｲﾄﾞｳ\",\"ﾁﾄｾｼ\",\"1752ﾊﾞﾝﾁ)\",\"北海道\",\"千歳市\",\"１７５２番地）\",1,0,0,0,0,0\r\n"_s;
// A business's reading long enough that its half-width katakana (3 bytes of
// UTF-8 for each 1 of code page 932) outweigh the rest of the line.
const QString businessLines =
    u"13101,\"ﾆﾂﾎﾟﾝﾕｳﾋﾞﾝｶﾌﾞｼｷｶﾞｲｼｬ ﾄｳｷｮｳｼﾃﾝｶﾝﾘﾌﾞ ｿｳﾑｸﾞﾙｰﾌﾟ ｼﾞｮｳﾎｳｼｽﾃﾑﾀﾝﾄｳ ﾕｳﾋﾞﾝﾊﾞﾝｺﾞｳｼﾞｮｳﾎｳｶｶﾘ ﾀﾞｲﾆｼﾞｮｳﾎｳｼｽﾃﾑﾀﾝﾄｳ\",\"日本郵便　株式会社\",\"東京都\",\"千代田区\",\"大手町\",\"２丁目３－１\",\"1008798\",\"100  \",\"銀座\",0,0,0\r\n"_s;
// utf_ken_all.csv: UTF-8, one line each, full-width kana.
const QString utf8Lines =
    u"01224,\"066  \",\"0660005\",\"ホッカイドウ\",\"チトセシ\",\"キョウワ\",\"北海道\",\"千歳市\",\"協和（８８－２、２７１－１０、３４３－２、４０４－１、１７５２番地）\",1,0,0,0,0,0\r\n"_s;

// Each case gets its own roster in t and its own temporary folder, so no postal data carries over
// from one case to the next.
class PostalUpdateTest : public testing::Test {
protected:
    // Returns the full path even for an empty byte array, which leaves a zero-length file, as the
    // empty-file case needs.
    QString file(const QString& name, const QByteArray& bytes)
    {
        QFile f(home.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    }
    // The two names are inserted after copying extra, so they replace any value of the same name
    // that a case passes in; the data then lands under postalFolder().
    CommandRun rostera(const QStringList& arguments, const QProcessEnvironment& extra = {})
    {
        QProcessEnvironment env = extra;
        env.insert(u"XDG_DATA_HOME"_s, home.filePath(u"data"_s));
        env.insert(u"ROSTERA_POSTAL_DIR"_s, QString());
        return runRostera(t.path(), TestDatabase::key, arguments, env);
    }
    QString postalFolder() const { return home.filePath(u"data/Rostera/postal"_s); }
    // Gives an empty string when no data file exists, so comparing before and after a refused run
    // still works when nothing was ever written.
    QString dictionary() const
    {
        QFile f(QDir(postalFolder()).filePath(postalDataFileName));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // What the lookup finds for an area code and a business code, and the date.
    QString dataInUse() const
    {
        // Looks up one area code and one business code so that both kinds of entry show, then
        // appends the index's date; a mixed state, such as new areas with old businesses, matches
        // neither expected string.
        PostalIndex index(postalFolder());
        QStringList found;
        for (const QString& code : {u"0660005"_s, u"1008798"_s}) {
            for (const PostalCandidate& c : index.lookup(code))
                found << c.office + c.address;
        }
        return (found << index.date()).join(u" | "_s);
    }
    // The data an earlier version left: a file for each kind.
    void writeEarlierLayout()
    {
        // Two files, one for each kind, each with its own Time-stamp header; after a finished
        // update only the single data file may remain.
        QDir().mkpath(postalFolder());
        file(u"data/Rostera/postal/SKK-JISYO.zipcode"_s,
             u";; -*- coding: utf-8 -*-\n;; Time-stamp: <01 Apr 2020>\n0660005 /北海道千歳市旧町/\n"_s.toUtf8());
        file(u"data/Rostera/postal/SKK-JISYO.office.zipcode"_s,
             u";; -*- coding: utf-8 -*-\n;; Time-stamp: <01 Apr 2020>\n1008798 /旧郵便 @ 東京都千代田区大手町/\n"_s.toUtf8());
    }
    // The same old entries in the one-file layout, built by postalDataText, so that both starting
    // layouts give the same dataInUse() string.
    void writeOneFile()
    {
        QDir().mkpath(postalFolder());
        file(u"data/Rostera/postal/"_s + postalDataFileName,
             postalDataText(u"0660005 /北海道千歳市旧町/\n"_s, u"1008798 /旧郵便 @ 東京都千代田区大手町/\n"_s,
                            u"KEN_ALL.CSV, JIGYOSYO.CSV"_s, u"01 Apr 2020"_s));
    }
    // Japan Post's two files, dated 4 May 2024.
    QStringList update()
    {
        QStringList run{u"postal-update"_s};
        // Each file is written in code page 932 and its modification time is set to noon on 4 May
        // 2024, the date that dataInUse() is expected to report after the update.
        for (const auto& [name, lines] : {std::pair{u"KEN_ALL.CSV"_s, areaLines}, {u"JIGYOSYO.CSV"_s, businessLines}}) {
            QFile f(file(name, toCp932(lines)));
            f.open(QIODevice::ReadWrite);
            f.setFileTime(QDateTime(QDate(2024, 5, 4), QTime(12, 0)), QFileDevice::FileModificationTime);
            run << f.fileName();
        }
        return run;
    }

    TestDatabase t;
    QTemporaryDir dir;
    QDir home{QDir(dir.path()).canonicalPath()};  // as the kernel names opened files
};

TEST_F(PostalUpdateTest, JapanPostsFilesBecomeTheDataThatLooksUpAndChecks)
{
    const qint64 id = t.addRecord({{"姓", u"千歳"_s}, {"郵便番号", u"066-0005"_s}, {"住所１", u"北海道千歳市協和１７５２"_s}});
    t.close();
    // With umask 0, a folder made with the usual mode 0777 would keep all of it, so finding 0700
    // below shows the mode is set explicitly.
    const mode_t umask = ::umask(0);  // the folders made are private whatever the umask
    const CommandRun done = rostera({u"postal-update"_s, file(u"KEN_ALL.CSV"_s, toCp932(areaLines)),
                                     file(u"JIGYOSYO.CSV"_s, toCp932(businessLines))});
    ::umask(umask);
    ASSERT_EQ(done.status, 0) << done.errors.toStdString();
    // Five area lines give 3 areas, because the last three lines are one town continued across
    // lines.
    EXPECT_TRUE(done.output.contains(u"地域 3 件、事業所 1 件"_s)) << done.output.toStdString();
    // Only the town name is kept and the bracketed lot list is dropped, as with the bracketed part
    // of the 霞が関 line below.
    EXPECT_TRUE(dictionary().contains(u"\n0660005 /北海道千歳市協和/\n"_s)) << "the town over three lines, read as one";
    EXPECT_TRUE(dictionary().contains(u"\n0600000 /北海道札幌市中央区/\n"_s));
    EXPECT_TRUE(dictionary().contains(u"\n1006090 /東京都千代田区霞が関霞が関ビル/\n"_s));
    for (const QString& folder : {u"data"_s, u"data/Rostera"_s, u"data/Rostera/postal"_s}) {
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(home.filePath(folder)).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0700u) << folder.toStdString();
    }

    // These inputs keep their modification time from today, so the data date that --version shows
    // carries the current year.
    const CommandRun version = rostera({u"--version"_s});
    EXPECT_TRUE(version.output.contains(QDate::currentDate().toString(u"yyyy"_s))) << version.output.toStdString();
    EXPECT_TRUE(version.output.contains(u"Rostera/postal"_s)) << version.output.toStdString();
    const CommandRun check = rostera({u"check"_s});
    // Exit 0 with the record's id absent from the output means its postal code and address agree
    // with the new data.
    EXPECT_EQ(check.status, 0) << "the record agrees with the new data: " << check.output.toStdString();
    EXPECT_FALSE(check.output.contains(QString::number(id)));

    // A UTF-8 area file on its own replaces only the area entries: 0600000 from the earlier area
    // import is gone, while the business entry stays.
    const CommandRun utf8 = rostera({u"postal-update"_s, file(u"utf_ken_all.csv"_s, utf8Lines.toUtf8())});
    EXPECT_EQ(utf8.status, 0) << utf8.errors.toStdString();
    EXPECT_TRUE(dictionary().contains(u"\n0660005 /北海道千歳市協和/\n"_s));
    EXPECT_FALSE(dictionary().contains(u"0600000"_s)) << "the area codes replaced";
    EXPECT_TRUE(dictionary().contains(u"\n1008798 /日本郵便　株式会社 @ 東京都千代田区大手町２丁目３－１/\n"_s))
        << "the business codes kept";
}

TEST_F(PostalUpdateTest, ABadOrPartialFileIsRefusedWithItsLineAndTheDataStays)
{
    // Each refused case is compared against the data from this one good area import.
    ASSERT_EQ(rostera({u"postal-update"_s, file(u"KEN_ALL.CSV"_s, toCp932(areaLines))}).status, 0);
    const QString before = dictionary();
    QString wrongColumns = areaLines;
    wrongColumns.replace(u",0,0,0,0,0,0\r\n13101"_s, u",0,0,0,0,0\r\n13101"_s);
    QString badCode = businessLines;
    // Six digits where seven are needed make the business line's code invalid.
    badCode.replace(u"1008798"_s, u"100879"_s);
    QByteArray nul = toCp932(areaLines), cp932 = toCp932(areaLines), utf8 = areaLines.toUtf8();
    nul.insert(nul.indexOf(toCp932(u"霞が関"_s)), '\0');
    cp932.insert(cp932.indexOf(toCp932(u"千歳市"_s)), '\xFF');
    utf8.insert(utf8.indexOf(u"千歳市"_s.toUtf8()), '\xFF');
    // A FIFO with no writer would block a read, and /dev/zero never ends, so both must be turned
    // away as non-regular files before anything is read.
    const QString pipe = home.filePath(u"KEN_ALL.fifo"_s), huge = home.filePath(u"huge.csv"_s);
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QFile sparse(huge);
    // 2 << 30 is 2147483648 bytes, made sparse with no data written, and reported as 2148 MB, so
    // the size is counted in millions of bytes and rounded up.
    ASSERT_TRUE(sparse.open(QIODevice::WriteOnly) && sparse.resize(qint64(2) << 30));
    const struct {
        QString path, said;
    } cases[] = {
        {file(u"cut.csv"_s, toCp932(areaLines).chopped(30)), u"最後の行が途中で切れています"_s},
        {file(u"columns.csv"_s, toCp932(wrongColumns)), u"1 行目: 列の数が 14 です（15 のはずです）"_s},
        {file(u"open.csv"_s, toCp932(areaLines.section(u'\n', 0, 3) + u'\n')), u"町域名の括弧が閉じないまま終わっています"_s},
        {file(u"code.csv"_s, toCp932(badCode)), u"1 行目: 郵便番号か表示の欄が正しくありません"_s},
        {file(u"empty.csv"_s, {}), u"空のファイルです"_s},
        {file(u"nul.csv"_s, nul), u"2 行目: 制御文字（U+0000）が入っています"_s},
        {file(u"cp932.csv"_s, cp932), u"3 行目: シフトJIS（コードページ 932）として読めません"_s},
        {file(u"utf8.csv"_s, utf8), u"3 行目: UTF-8 として読めません"_s},
        {pipe, u"通常のファイルではありません"_s},
        {u"/dev/zero"_s, u"通常のファイルではありません"_s},
        {huge, u"2148 MB あります。日本郵便のファイルは 20 MB ほどで、200 MB を超えるファイルは読み込みません"_s},
        {t.path(), u"名簿のファイルとその控えは"_s},
    };
    for (const auto& c : cases) {
        // Every refusal must exit 1, name its reason on standard error, and leave the data file
        // identical to before.
        const CommandRun refused = rostera({u"postal-update"_s, c.path});
        EXPECT_EQ(refused.status, 1) << c.said.toStdString();
        EXPECT_TRUE(refused.errors.contains(c.said)) << refused.errors.toStdString();
        EXPECT_EQ(dictionary(), before);
    }
}

// Killed just before each of its changes in turn (and on one run, not at all),
// an update leaves the old data or the new, whichever layout the old is in.
TEST_F(PostalUpdateTest, AnUpdateKilledAtAnyStepLeavesTheOldDataOrTheNew)
{
    // The input files are written once and reused for every run in both layouts.
    const QStringList japanPostFiles = update();
    for (const bool earlierLayout : {true, false}) {
        QStringList seen;
        QString before;
        int step = 1;
        // Each pass rebuilds the old data and runs the update with KILL_AT_STEP_PATH preloaded and
        // the step number and folder in its environment; the first run whose errors lack the kill
        // marker has gone to its end and ends the loop.
        for (;; ++step) {
            // Fifty is a bound, so a run that reports a kill every time fails the case instead of
            // looping forever.
            ASSERT_LT(step, 50) << "the update never ran to its end";
            QDir(postalFolder()).removeRecursively();
            earlierLayout ? writeEarlierLayout() : writeOneFile();
            before = dataInUse();
            QProcessEnvironment kill;
            kill.insert(u"LD_PRELOAD"_s, QString::fromUtf8(KILL_AT_STEP_PATH));
            kill.insert(u"KILL_UNDER"_s, postalFolder());
            kill.insert(u"KILL_AT_STEP"_s, QString::number(step));
            const CommandRun run = rostera(japanPostFiles, kill);
            if (!run.errors.contains(u"killed at step"_s)) {
                ASSERT_EQ(run.status, 0) << run.errors.toStdString();
                break;
            }
            seen << dataInUse();
        }
        const QString after = dataInUse();
        EXPECT_EQ(after, u"北海道千歳市協和 | 日本郵便　株式会社東京都千代田区大手町２丁目３－１ | 04 May 2024"_s);
        EXPECT_EQ(before, u"北海道千歳市旧町 | 旧郵便東京都千代田区大手町 | 01 Apr 2020"_s);
        // step is the first number that no longer killed, so a value of 5 means that four killed
        // runs came before the clean one.
        EXPECT_GE(step, 5) << "written, synced, renamed, its folder synced, the earlier files removed";
        for (const QString& state : seen)
            EXPECT_TRUE(state == before || state == after) << state.toStdString();
        // Both states must appear: an early kill leaves the old data and a late one the new.
        EXPECT_TRUE(seen.contains(before) && seen.contains(after));
        EXPECT_EQ(QDir(postalFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{postalDataFileName})
            << "the earlier files and the temporaries gone";
    }
}

TEST_F(PostalUpdateTest, AFullDiskLeavesTheOldDataAndSaysSo)
{
    const QStringList japanPostFiles = update();
    writeEarlierLayout();
    const QString before = dataInUse();
    // A file-size limit fails the write the way a full disk does (EFBIG in place of ENOSPC).
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit unlimited {};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    rlimit small = unlimited;
    small.rlim_cur = 256;
    // The soft limit applies to this process and is inherited by the child started next; it is put
    // back straight after the run.
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const CommandRun full = rostera(japanPostFiles);
    setrlimit(RLIMIT_FSIZE, &unlimited);
    std::signal(SIGXFSZ, SIG_DFL);

    EXPECT_EQ(full.status, 1);
    EXPECT_TRUE(full.errors.contains(u"大きすぎます"_s) && full.errors.contains(u"郵便番号のデータは変えていません"_s))
        << full.errors.toStdString();
    EXPECT_EQ(dataInUse(), before);
    // The earlier layout's two files are still there, and no temporary file is left beside them.
    EXPECT_EQ(QDir(postalFolder()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{u"SKK-JISYO.office.zipcode"_s, u"SKK-JISYO.zipcode"_s}));
    ASSERT_EQ(rostera(japanPostFiles).status, 0);
    // A size above 256 bytes shows that the clean run wrote past the limit that stopped the failed
    // one.
    EXPECT_GT(QFileInfo(QDir(postalFolder()).filePath(postalDataFileName)).size(), small.rlim_cur)
        << "the limit cut the data short";
}

} // namespace
