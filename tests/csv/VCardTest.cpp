/*
 * Checks that vCards are read into the import's twelve columns listed below, and that an exported
 * card reads back unchanged. A parameterised test runs readVCards on one card per case (versions
 * 2.1, 3.0 and 4.0, quoted-printable Shift_JIS, folded lines, missing properties) and compares the
 * first card with the expected columns. Index 0 of the result is not a card, since two cards give
 * three lines. A plain test checks that each card becomes one line, that the surname is mapped,
 * and that a malformed file yields its exact error and no lines. The export test builds a
 * RosterRow, writes it with vCardOf, checks the folding width and reads the card back.
 */
#include "csv/CodePage.h"
#include "csv/VCard.h"
#include "csv/VCardExport.h"
#include "roster/RosterList.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Columns: N 姓, N 名, よみ, ADR 郵便番号, ADR 住所, ADR 建物, TEL 自宅, TEL 携帯, TEL FAX, EMAIL, EMAIL 携帯, NOTE.
struct CardCase {
    // Also becomes the test name suffix through the lambda at the end of INSTANTIATE_TEST_SUITE_P,
    // so it must stay a valid gtest name made of letters, digits and underscores.
    const char* name;
    // Raw bytes, so a case can mix UTF-8 literals with Shift_JIS bytes and quoted-printable
    // escapes that the reader must decode.
    QByteArray file;
    QStringList card;  // the first card's columns
};

class VCardTest : public testing::TestWithParam<CardCase> {};

TEST_P(VCardTest, ACardIsReadIntoTheImportsColumns)
{
    const VCardContent read = readVCards(GetParam().file);
    ASSERT_TRUE(read.error.isEmpty()) << read.error.toStdString();
    // Two lines at least: index 0 is not a card and index 1 is the first card.
    ASSERT_GE(read.lines.size(), 2u);
    EXPECT_EQ(read.lines[1], GetParam().card);
}

// Encodes as code page 932, so that the 2.1 case carries real Shift_JIS bytes under
// CHARSET=SHIFT_JIS.
QByteArray sjis(const QString& text)
{
    return toCp932(text);
}

// ADR parts run PO box; extended; street; locality; region; code; country. So the address column
// is region + locality + street, e.g. 東京都 + 千代田区 + 丸の内一丁目9番1号, and the extended part goes to 建物.
// Katakana or half-width readings come out as hiragana, family then given, joined by a space. In
// the 4.0 case the home ADR wins over the work one listed first, and the tel: prefix is dropped.
// NOTE escapes \, and \n become a comma and a newline.
INSTANTIATE_TEST_SUITE_P(
    Exports, VCardTest,
    testing::Values(
        CardCase{"IPhone30",
                 "BEGIN:VCARD\r\nVERSION:3.0\r\nN:山田;太郎;;;\r\nFN:山田 太郎\r\nX-PHONETIC-LAST-NAME:ヤマダ\r\n"
                 "X-PHONETIC-FIRST-NAME:タロウ\r\nitem1.ADR;type=HOME;type=pref:;グラントウキョウノースタワー32階;丸の内一丁目9番1号;"
                 "千代田区;東京都;100-0005;日本\r\nTEL;type=CELL;type=VOICE;type=pref:090-1234-5678\r\nTEL;type=HOME:03-1234-5678\r\n"
                 "EMAIL;type=INTERNET;type=HOME:taro@example.jp\r\nEMAIL;type=INTERNET:taro@docomo.ne.jp\r\n"
                 "NOTE:写真入り\\, 犬\\n二行目\r\nEND:VCARD\r\n",
                 {u"山田"_s, u"太郎"_s, u"やまだ たろう"_s, u"100-0005"_s, u"東京都千代田区丸の内一丁目9番1号"_s,
                  u"グラントウキョウノースタワー32階"_s, u"03-1234-5678"_s, u"090-1234-5678"_s, QString(),
                  u"taro@example.jp"_s, u"taro@docomo.ne.jp"_s, u"写真入り, 犬\n二行目"_s}},
        CardCase{"FeaturePhone21ShiftJis",
                 "BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=SHIFT_JIS;ENCODING=QUOTED-PRINTABLE:=8E=52=93=63;=91=BE=\r\n=98=59\r\n"
                 "SOUND;X-IRMC-N;CHARSET=SHIFT_JIS:" + sjis(u"ﾔﾏﾀﾞ;ﾀﾛｳ;;;"_s) + "\r\n"
                 "TEL;HOME;VOICE:0312345678\r\nTEL;CELL:09012345678\r\nTEL;FAX:0312349999\r\n"
                 "ADR;HOME;CHARSET=SHIFT_JIS:" + sjis(u";;丸の内;千代田区;東京都;1000005;"_s) + "\r\n"
                 "EMAIL;INTERNET:taro@ezweb.ne.jp\r\nEND:VCARD\r\n",
                 {u"山田"_s, u"太郎"_s, u"やまだ たろう"_s, u"1000005"_s, u"東京都千代田区丸の内"_s, QString(),
                  u"0312345678"_s, u"09012345678"_s, u"0312349999"_s, QString(), u"taro@ezweb.ne.jp"_s, QString()}},
        CardCase{"Version40SortAs",
                 "BEGIN:VCARD\nVERSION:4.0\nN;SORT-AS=\"やまだ,はなこ\":山田;花子;;;\nADR;TYPE=work:;;大手町2-3-1;千代田区;東京都;100-8798;\n"
                 "ADR;TYPE=home:;;代田1-2-3;世田谷区;東京都;155-0033;\nTEL;TYPE=\"voice,home\";VALUE=uri:tel:+81-3-1111-2222\n"
                 "TEL;TYPE=fax:03-1111-3333\nEND:VCARD\n",
                 {u"山田"_s, u"花子"_s, u"やまだ はなこ"_s, u"155-0033"_s, u"東京都世田谷区代田1-2-3"_s, QString(),
                  u"+81-3-1111-2222"_s, QString(), u"03-1111-3333"_s, QString(), QString(), QString()}},
        CardCase{"FoldedAndMissing",
                 "BEGIN:VCARD\r\nVERSION:3.0\r\nN:佐藤;\r\n 一郎;;;\r\nSORT-STRING:ｻﾄｳ ｲﾁﾛｳ\r\nEMAIL:a@example.com\r\nEMAIL:b@example.com\r\n"
                 "END:VCARD\r\nBEGIN:VCARD\r\nVERSION:3.0\r\nN:鈴木;次郎;;;\r\nEND:VCARD\r\n",
                 {u"佐藤"_s, u"一郎"_s, u"さとう いちろう"_s, QString(), QString(), QString(), QString(), QString(), QString(),
                  u"a@example.com"_s, u"b@example.com"_s, QString()}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VCardFileTest, EveryCardIsALineAndABrokenCardRefusesTheFile)
{
    // These cards have no VERSION line and use bare LF line ends, and they are still read.
    const QByteArray two = "BEGIN:VCARD\nN:佐藤;一郎\nEND:VCARD\nBEGIN:VCARD\nN:鈴木;次郎\nEND:VCARD\n";
    const VCardContent read = readVCards(two);
    ASSERT_EQ(read.lines.size(), 3u);
    EXPECT_EQ(read.lines[2][0], u"鈴木"_s);
    // The reader also suggests the column mapping: 姓 comes from column 0.
    EXPECT_EQ(read.mapping[ImportField::Surname], 0) << "姓 is mapped for the user";
    // isVCard accepts a UTF-8 byte order mark before BEGIN:VCARD.
    EXPECT_TRUE(isVCard("\xEF\xBB\xBF" "BEGIN:VCARD\r\n"));

    // The four cases are a BEGIN before the previous END, a file ending inside a card, a property
    // line without a colon, and an empty file. Each message names the line where the fault is
    // found or where the unfinished card began.
    const struct {
        QByteArray file;
        QString said;
    } broken[] = {
        {"BEGIN:VCARD\nN:佐藤;一郎\nBEGIN:VCARD\nN:鈴木;次郎\nEND:VCARD\n", u"3 行目: 前のカードが END:VCARD で終わっていません。"_s},
        {"BEGIN:VCARD\nN:佐藤;一郎\n", u"1 行目から始まるカードが END:VCARD で終わっていません。"_s},
        {"BEGIN:VCARD\nN 佐藤\nEND:VCARD\n", u"2 行目: 項目の形が正しくありません（「:」がありません）。"_s},
        {"", u"カードがありません。"_s},
    };
    for (const auto& b : broken) {
        const VCardContent refused = readVCards(b.file);
        EXPECT_EQ(refused.error, b.said);
        // A broken card refuses the whole file, so no lines come back even when another card in it
        // is whole, as in the first case.
        EXPECT_TRUE(refused.lines.empty());
    }
}

} // namespace

namespace {

// What the export writes, the import reads back as it was: long lines folded, escapes undone.
TEST(VCardExportTest, AnExportedCardReadsBackAsTheRecord)
{
    RosterRow row;
    using C = RosterRow;
    row.surname = u"長谷川"_s;
    row.givenName = u"健一郎"_s;
    row.cells[C::Reading] = u"はせがわ けんいちろう"_s;
    row.cells[C::Zip] = u"100-0005"_s;
    // Long enough that its property line must be folded more than once.
    row.cells[C::Address1] = u"東京都千代田区丸の内一丁目九番一号グラントウキョウノースタワー三十二階総務部気付"_s;
    // 𠮷 lies outside the BMP: a surrogate pair in QString and four bytes in UTF-8. The equality at
    // the end shows that folding keeps it whole.
    row.cells[C::Address2] = u"第二ビル𠮷野屋前"_s;
    row.cells[C::Tel] = u"03-1234-5678"_s;
    row.cells[C::Mobile] = u"090-1234-5678"_s;
    row.cells[C::Mail] = u"ken@example.jp"_s;
    row.cells[C::MobileMail] = u"ken@docomo.ne.jp"_s;
    // Holds a comma, a semicolon and a newline, so all three must be escaped on export and
    // unescaped on reading. The text ends up in the NOTE column.
    row.cells[C::CircleName] = u"写真部, 部長; 二期\n幹事"_s;
    const QByteArray card = vCardOf(row);
    for (const QByteArray& line : card.split('\n'))
        EXPECT_LE(line.size(), 76) << "folded at 75 bytes and CR";
    const VCardContent read = readVCards(card);
    ASSERT_TRUE(read.error.isEmpty()) << read.error.toStdString();
    EXPECT_EQ(read.lines[1], (QStringList{u"長谷川"_s, u"健一郎"_s, u"はせがわ けんいちろう"_s, u"100-0005"_s, row.cells[C::Address1],
                                          row.cells[C::Address2], u"03-1234-5678"_s, u"090-1234-5678"_s, QString(),
                                          u"ken@example.jp"_s, u"ken@docomo.ne.jp"_s, row.cells[C::CircleName]}));
}

} // namespace
