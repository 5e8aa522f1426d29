#include "csv/CodePage.h"
#include "support/RosteraCommand.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

class PostalUpdateTest : public testing::Test {
protected:
    QString file(const QString& name, const QByteArray& bytes)
    {
        QFile f(dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    }
    CommandRun rostera(const QStringList& arguments)
    {
        QProcessEnvironment env;
        env.insert(u"XDG_DATA_HOME"_s, dir.filePath(u"data"_s));
        env.insert(u"ROSTERA_POSTAL_DIR"_s, QString());
        return runRostera(t.path(), TestDatabase::key, arguments, env);
    }
    QString dictionary() const
    {
        QFile f(dir.filePath(u"data/Rostera/postal/SKK-JISYO.zipcode"_s));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    TestDatabase t;
    QTemporaryDir dir;
};

TEST_F(PostalUpdateTest, JapanPostsFilesBecomeTheDataThatLooksUpAndChecks)
{
    const qint64 id = t.addRecord({{"姓", u"千歳"_s}, {"郵便番号", u"066-0005"_s}, {"住所１", u"北海道千歳市協和１７５２"_s}});
    t.close();
    const CommandRun done = rostera({u"postal-update"_s, file(u"KEN_ALL.CSV"_s, toCp932(areaLines)),
                                     file(u"JIGYOSYO.CSV"_s, toCp932(businessLines))});
    ASSERT_EQ(done.status, 0) << done.errors.toStdString();
    EXPECT_TRUE(done.output.contains(u"地域 3 件、事業所 1 件"_s)) << done.output.toStdString();
    EXPECT_TRUE(dictionary().contains(u"\n0660005 /北海道千歳市協和/\n"_s)) << "the town over three lines, read as one";
    EXPECT_TRUE(dictionary().contains(u"\n0600000 /北海道札幌市中央区/\n"_s));
    EXPECT_TRUE(dictionary().contains(u"\n1006090 /東京都千代田区霞が関霞が関ビル/\n"_s));

    const CommandRun version = rostera({u"--version"_s});
    EXPECT_TRUE(version.output.contains(QDate::currentDate().toString(u"yyyy"_s))) << version.output.toStdString();
    EXPECT_TRUE(version.output.contains(u"Rostera/postal"_s)) << version.output.toStdString();
    const CommandRun check = rostera({u"check"_s});
    EXPECT_EQ(check.status, 0) << "the record agrees with the new data: " << check.output.toStdString();
    EXPECT_FALSE(check.output.contains(QString::number(id)));

    const CommandRun utf8 = rostera({u"postal-update"_s, file(u"utf_ken_all.csv"_s, utf8Lines.toUtf8())});
    EXPECT_EQ(utf8.status, 0) << utf8.errors.toStdString();
    EXPECT_TRUE(dictionary().contains(u"\n0660005 /北海道千歳市協和/\n"_s));
}

TEST_F(PostalUpdateTest, ABadOrPartialFileIsRefusedWithItsLineAndTheDataStays)
{
    ASSERT_EQ(rostera({u"postal-update"_s, file(u"KEN_ALL.CSV"_s, toCp932(areaLines))}).status, 0);
    const QString before = dictionary();
    QString wrongColumns = areaLines;
    wrongColumns.replace(u",0,0,0,0,0,0\r\n13101"_s, u",0,0,0,0,0\r\n13101"_s);
    QString badCode = businessLines;
    badCode.replace(u"1008798"_s, u"100879"_s);
    QByteArray nul = toCp932(areaLines), cp932 = toCp932(areaLines), utf8 = areaLines.toUtf8();
    nul.insert(nul.indexOf(toCp932(u"霞が関"_s)), '\0');
    cp932.insert(cp932.indexOf(toCp932(u"千歳市"_s)), '\xFF');
    utf8.insert(utf8.indexOf(u"千歳市"_s.toUtf8()), '\xFF');
    const QString pipe = dir.filePath(u"KEN_ALL.fifo"_s), huge = dir.filePath(u"huge.csv"_s);
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QFile sparse(huge);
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
        const CommandRun refused = rostera({u"postal-update"_s, c.path});
        EXPECT_EQ(refused.status, 1) << c.said.toStdString();
        EXPECT_TRUE(refused.errors.contains(c.said)) << refused.errors.toStdString();
        EXPECT_EQ(dictionary(), before);
    }
}

} // namespace
