/*
 * Checks how CSV header names become import fields and addressing columns. The first test passes
 * single header strings to nameOfHeader and compares the role and place it returns, or expects no
 * name at all. The second writes small files of a header line and one data line into a temporary
 * directory, reads each with readCsvFile, and flattens what the suggested column indexes pick from
 * the data line into one "label=text|…" string through fieldsRead. The third checks that a
 * composed column is appended after the widest line, with the header and any short line padded out
 * to that width.
 */
#include "csv/AddressingColumns.h"
#include "csv/CsvImport.h"
#include "csv/HeaderNames.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using enum HeaderRole;
// Short aliases so each case fits on one line; unmarked is the place given to headers such as 〒 or
// 番地 that name neither home nor work.
constexpr auto unmarked = HeaderPlace::Unmarked, home = HeaderPlace::Home, work = HeaderPlace::Work;

// The variants of the names exports write, folded to one name each.
TEST(HeaderMappingTest, HeaderVariantsNameTheirFieldAndPlace)
{
    // An empty expected optional means the header must not be recognised at all, as for 職場名,
    // Homepage and 氏名.
    const struct {
        QString header;
        std::optional<HeaderName> expected;
    } cases[] = {
        {u"自宅郵便番号"_s, {{PostalCode, home}}},      {u"郵便番号（自宅）"_s, {{PostalCode, home}}},
        {u"〒"_s, {{PostalCode, unmarked}}},           {u"住所1(自宅)"_s, {{Town, home}}},
        {u"自宅住所１"_s, {{Town, home}}},              {u"自宅住所２"_s, {{Building, home}}},
        {u"勤務先住所"_s, {{Town, work}}},              {u"番地"_s, {{Street, unmarked}}},
        {u"建物名"_s, {{Building, unmarked}}},          {u"姓（ふりがな）"_s, {{FamilyReading, unmarked}}},
        {u"ふりがな(姓)"_s, {{FamilyReading, unmarked}}}, {u"ﾌﾘｶﾞﾅ(名)"_s, {{GivenReading, unmarked}}},
        {u"セイ"_s, {{FamilyReading, unmarked}}},       {u"メイ"_s, {{GivenReading, unmarked}}},
        {u"ﾌﾘｶﾞﾅ"_s, {{Reading, unmarked}}},           {u"携帯番号"_s, {{Mobile, unmarked}}},
        {u"携帯電話番号"_s, {{Mobile, unmarked}}},       {u"電子メール"_s, {{Mail, unmarked}}},
        {u"Ｅメール"_s, {{Mail, unmarked}}},            {u"メールアドレス１"_s, {{Mail, unmarked}}},
        {u"メールアドレス2"_s, {{SecondMail, unmarked}}}, {u"E-mail 2 Address"_s, {{SecondMail, unmarked}}},
        {u"携帯メール"_s, {{MobileMail, unmarked}}},     {u"電話番号（自宅）"_s, {{Phone, home}}},
        {u"会社電話"_s, {{Phone, work}}},               {u"Business Fax"_s, {{Fax, work}}},
        {u"会社名"_s, {{Company, unmarked}}},           {u"勤務先"_s, {{Company, unmarked}}},
        {u"部署名"_s, {{Department, unmarked}}},        {u"役職"_s, {{Title, unmarked}}},
        {u"Home Street 2"_s, {{Building, home}}},       {u"備考1"_s, {{Remark1, unmarked}}},
        {u"職場名"_s, std::nullopt},  // a name is no one's place
        {u"Homepage"_s, std::nullopt},
        {u"氏名"_s, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<HeaderName> name = nameOfHeader(c.header);
        // ASSERT rather than EXPECT, because the checks below dereference c.expected whenever name
        // holds a value; if only one of the two held a value, that dereference would be undefined.
        ASSERT_EQ(name.has_value(), c.expected.has_value()) << c.header.toStdString();
        if (name) {
            EXPECT_EQ(name->role, c.expected->role) << c.header.toStdString();
            EXPECT_EQ(name->place, c.expected->place) << c.header.toStdString();
        }
    }
}

// What a file's first line after the header puts into each field and addressing column: "label=text|…".
QString fieldsRead(const CsvFileContent& content)
{
    // Fields are listed in importFields order and then addressing columns in index order, so the
    // expected strings depend on this order and not on the order of the file's columns.
    QStringList read;
    // Index 0 is the header, so the first data line is at 1 and content must hold at least two
    // lines.
    const QStringList& line = content.lines.at(1);
    for (const ImportFieldName& f : importFields) {
        // QStringList::value returns an empty string for any index outside the line, so an
        // unmapped field, a column the line does not reach and an empty cell are all left out
        // alike.
        if (const QString text = line.value(content.suggested[f.field]); !text.isEmpty())
            read << QString::fromUtf16(f.caption) + u'=' + text;
    }
    // suggestedAddressing runs parallel to addressingColumnNames(): entry k is the file column
    // whose text fills addressing column k.
    for (size_t column = 0; column < content.suggestedAddressing.size(); ++column) {
        if (const QString text = line.value(content.suggestedAddressing[column]); !text.isEmpty())
            read << addressingColumnNames()[qsizetype(column)] + u'=' + text;
    }
    return read.join(u'|');
}

// Header lines of Japanese and English exports, split addresses among them, read as the import reads a file.
TEST(HeaderMappingTest, ExportsFillTheFieldsTheirHeadersName)
{
    // Worked cases: in "住所 repeating the city", 東京都 + 港区 + 港区六本木 + 6-10-1 reads as 東京都港区六本木6-10-1,
    // so the city repeated in 住所 appears once. In the card program's file, the home postal code
    // and address win over the work ones listed first, and the work phone fills ＴＥＬ because there
    // is no home phone. First Name/Last Name headers land in 名/姓, whatever their order in the
    // file.
    const struct {
        const char* source;
        QString lines, expected;
    } cases[] = {
        {"a Japanese spreadsheet",
         u"姓,名,ふりがな,郵便番号,住所１,住所２,電話,携帯,メール,備考\n山田,太郎,やまだ,100-0005,東京都千代田区丸の内1-1,丸ビル,03-1111-2222,090-1,t@a.jp,テニス"_s,
         u"姓=山田|名=太郎|ふりがな=やまだ|ｅメール=t@a.jp|携帯電話=090-1|郵便番号=100-0005|住所１=東京都千代田区丸の内1-1|"
         u"住所２=丸ビル|ＴＥＬ=03-1111-2222|備考２=テニス"_s},
        {"a phone's export, home marked after the name",
         u"姓,名,フリガナ(姓),フリガナ(名),郵便番号(自宅),住所1(自宅),住所2(自宅),電話番号(自宅),携帯電話番号,メールアドレス1,メールアドレス2\n"
         u"山田,太郎,ヤマダ,タロウ,100-0005,東京都千代田区丸の内1-1,丸ビル,03-1,090-1,t@a.jp,t@b.jp"_s,
         u"姓=山田|名=太郎|ふりがな=ヤマダ タロウ|ｅメール=t@a.jp|携帯電話=090-1|携帯メール=t@b.jp|郵便番号=100-0005|"
         u"住所１=東京都千代田区丸の内1-1|住所２=丸ビル|ＴＥＬ=03-1"_s},
        {"a card program's split home and work addresses: home first, the work phone where no home one",
         u"姓,名,セイ,メイ,勤務先郵便番号,勤務先住所,自宅郵便番号,自宅都道府県,自宅市区町村,自宅番地,自宅建物名,会社名,部署名,役職,"
         u"勤務先電話番号,自宅ＦＡＸ,携帯メール,Ｅメール２\n"
         u"山田,太郎,やまだ,たろう,100-0001,東京都千代田区千代田1,100-0005,東京都,千代田区,丸の内1-1,丸ビル,山田商事,営業部,部長,"
         u"03-2,03-3,t@docomo.ne.jp,t@b.jp"_s,
         u"姓=山田|名=太郎|ふりがな=やまだ たろう|携帯メール=t@docomo.ne.jp|郵便番号=100-0005|住所１=東京都千代田区丸の内1-1|"
         u"住所２=丸ビル|ＴＥＬ=03-2|ＦＡＸ=03-3|会社=山田商事|部署=営業部|役職=部長"_s},
        {"work columns only", u"姓,勤務先郵便番号,勤務先住所１,勤務先住所２,会社\n山田,100-0001,東京都千代田区千代田1,本館,山田商事"_s,
         u"姓=山田|郵便番号=100-0001|住所１=東京都千代田区千代田1|住所２=本館|会社=山田商事"_s},
        {"住所 repeating the city", u"姓,都道府県,市区町村,住所,番地,建物\n森,東京都,港区,港区六本木,6-10-1,ヒルズ"_s,
         u"姓=森|住所１=東京都港区六本木6-10-1|住所２=ヒルズ"_s},
        {"Outlook", u"First Name,Last Name,Company,Job Title,Business Street,Business City,Business State,Home Street,Home Street 2,"
                    u"Home City,Home State,Home Postal Code,Home Phone,Mobile Phone,E-mail Address,E-mail 2 Address,Notes\n"
                    u"Taro,Yamada,ACME,Manager,丸の内1-1,千代田区,東京都,六本木6-10-1,ヒルズ,港区,東京都,106-0032,03-1,090-1,t@a.jp,t@b.jp,memo"_s,
         u"姓=Yamada|名=Taro|ｅメール=t@a.jp|携帯電話=090-1|携帯メール=t@b.jp|郵便番号=106-0032|住所１=東京都港区六本木6-10-1|"
         u"住所２=ヒルズ|ＴＥＬ=03-1|備考２=memo|会社=ACME|役職=Manager"_s},
        {"Google Contacts", u"Given Name,Family Name,Phonetic First Name,Phonetic Last Name,E-mail 1 - Value,Phone 1 - Value,"
                            u"Address 1 - Street,Address 1 - City,Address 1 - Region,Address 1 - Postal Code,"
                            u"Address 1 - Extended Address,Organization 1 - Name,Organization 1 - Department\n"
                            u"太郎,山田,たろう,やまだ,t@a.jp,03-1,丸の内1-1,千代田区,東京都,100-0005,丸ビル,山田商事,営業部"_s,
         u"姓=山田|名=太郎|ふりがな=やまだ たろう|ｅメール=t@a.jp|郵便番号=100-0005|住所１=東京都千代田区丸の内1-1|住所２=丸ビル|"
         u"ＴＥＬ=03-1|会社=山田商事|部署=営業部"_s},
        {"full width and spaces", u"　ＦＡＸ ,ﾌﾘｶﾞﾅ,〒\n03-3,ﾔﾏﾀﾞ,100-0005"_s, u"ふりがな=ﾔﾏﾀﾞ|郵便番号=100-0005|ＦＡＸ=03-3"_s},
        {"no header", u"山田,太郎,やまだ\n佐藤,花子,さとう"_s, QString()},
    };
    // A single temporary directory serves every case, and the same in.csv is overwritten for each
    // case.
    QTemporaryDir dir;
    for (const auto& c : cases) {
        QFile file(dir.filePath(u"in.csv"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.lines.toUtf8());
        file.close();
        const CsvFileContent content = readCsvFile(file.fileName(), dir.filePath(u"roster.db"_s));
        ASSERT_TRUE(content.error.isEmpty()) << c.source;
        // An empty expected string marks the "no header" case, so content.header must be false
        // only there and true for every other case.
        EXPECT_EQ(content.header, !c.expected.isEmpty()) << c.source;
        EXPECT_EQ(fieldsRead(content), c.expected) << c.source;
    }
}

// Composed columns come after the widest line; a header shorter than that is padded, a short line too.
TEST(HeaderMappingTest, ComposedColumnsFollowTheWidestLine)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(u"in.csv"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The second line has four cells against a three-cell header, so the widest line has four
    // columns. The header gets a generated caption for column 4, and the composed 都道府県＋市区町村 column
    // goes to index 4.
    file.write(u"姓,都道府県,市区町村\n山田,東京都,港区,余り\n佐藤,大阪府\n"_s.toUtf8());
    file.close();
    const CsvFileContent content = readCsvFile(file.fileName(), dir.filePath(u"roster.db"_s));
    ASSERT_EQ(content.lines.size(), 3u);
    EXPECT_EQ(content.lines[0], (QStringList{u"姓"_s, u"都道府県"_s, u"市区町村"_s, u"（4列目）"_s, u"都道府県＋市区町村"_s}));
    EXPECT_EQ(content.lines[1].value(4), u"東京都港区"_s);
    // 佐藤,大阪府 is padded with two empty cells up to four columns. Its composed value is just 大阪府,
    // because its 市区町村 cell is empty.
    EXPECT_EQ(content.lines[2], (QStringList{u"佐藤"_s, u"大阪府"_s, QString(), QString(), u"大阪府"_s}));
    // 住所１ is suggested from the composed column rather than from 都道府県 or 市区町村 alone.
    EXPECT_EQ(content.suggested[ImportField::Address1], 4);
    // Counts the columns appended after the widest line: one here.
    EXPECT_EQ(content.composedColumns, 1);
}

} // namespace
