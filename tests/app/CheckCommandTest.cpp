#include "csv/CodePage.h"
#include "support/PostalFixture.h"
#include "support/RosteraCommand.h"
#include "support/TestDatabase.h"

#include <QProcess>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

CommandRun check(const TestDatabase& t, const QString& postalFolder, const QStringList& arguments = {})
{
    QProcessEnvironment postal;
    postal.insert(u"ROSTERA_POSTAL_DIR"_s, postalFolder);
    return runRostera(t.path(), TestDatabase::key, QStringList{u"check"_s} + arguments, postal);
}

TEST(CheckCommand, ListsTheRecordsWhoseCodeNeedsAttentionAndSaysSoInItsStatus)
{
    PostalFixture dictionaries;
    TestDatabase t;
    t.addGroup(u"会員"_s);
    const struct {
        QString name, code, address;
    } people[] = {
        {u"正"_s, u"530-0001"_s, u"大阪市北区梅田3-1-3"_s},   {u"違"_s, u"5300001"_s, u"東京都千代田区霞が関1"_s},
        {u"不明"_s, u"9999999"_s, u"大阪府大阪市北区梅田"_s}, {u"形"_s, u"530-01"_s, u"大阪府大阪市北区梅田"_s},
        {u"無"_s, u" "_s, u"大阪府大阪市北区梅田"_s},
    };
    for (const auto& p : people)
        t.addMember(u"会員"_s, t.addRecord({{"姓", p.name}, {"名", u"一"_s}, {"ふりがな", p.name}, {"郵便番号", p.code}, {"住所１", p.address}}));
    const CommandRun all = check(t, dictionaries.folder());
    EXPECT_EQ(all.status, 1) << all.errors.toStdString();
    const QStringList lines = all.output.split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines.size(), 4);
    EXPECT_TRUE(all.output.contains(u"違\u3000一\t5300001\t東京都千代田区霞が関1\t住所と不一致"_s)) << all.output.toStdString();
    for (const QString& what : {u"郵便番号が不明"_s, u"郵便番号の形式"_s, u"郵便番号なし"_s})
        EXPECT_TRUE(all.output.contains(what)) << what.toStdString();

    QTemporaryDir dir;
    const QString csv = dir.filePath(u"findings.csv"_s);
    EXPECT_EQ(check(t, dictionaries.folder(), {u"--csv"_s, csv}).status, 1);
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(fromCp932(f.readAll()).value_or(QString()).count(u"\r\n"_s), 4) << "one line each, in code page 932";

    t.addGroup(u"良"_s);
    t.addMember(u"良"_s, 1);
    EXPECT_EQ(check(t, dictionaries.folder(), {u"--group"_s, u"良"_s}).status, 0);
    EXPECT_EQ(check(t, dictionaries.folder(), {u"--group"_s, u"無い"_s}).status, 2);
    const CommandRun withoutDictionaries = check(t, dictionaries.folder() + u"/none"_s);
    EXPECT_EQ(withoutDictionaries.status, 2);
    EXPECT_TRUE(withoutDictionaries.errors.contains(u"郵便番号の辞書がありません"_s));
}

} // namespace
