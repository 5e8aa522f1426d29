#include "csv/CodePage.h"
#include "csv/CsvImport.h"
#include "csv/CsvText.h"
#include "support/Printers.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The bytes written as a file in the folder, then read as the import reads a CSV file.
CsvFileContent readWritten(const QTemporaryDir& dir, const QByteArray& bytes)
{
    const QString path = dir.filePath(QStringLiteral("in.csv"));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    f.close();
    return readCsvFile(path, dir.filePath(QStringLiteral("data.mdb")));
}

TEST(CsvText, LinesSplitAtEveryCommaAndQuotedFieldsReadWhole)
{
    const struct {
        const char16_t* text;
        std::vector<QStringList> lines;
    } cases[] = {
        {u"山田,太郎,\r\n", {{u"山田"_s, u"太郎"_s, QString()}}},                       // the export's trailing comma
        {u" a , b\r\n\r\nc", {{u" a "_s, u" b"_s}, {QString()}, {u"c"_s}}},          // nothing trimmed; an empty line
        {u"x\ny\n", {{u"x"_s}, {u"y"_s}}},                                          // LF alone ends a line too
        {u"a,b\rc,d\r", {{u"a"_s, u"b"_s}, {u"c"_s, u"d"_s}}},                        // and CR alone (CSV for the Macintosh)
        {u"a\r\nb\rc\nd", {{u"a"_s}, {u"b"_s}, {u"c"_s}, {u"d"_s}}},                 // mixed line ends
        {u"\"a,b\",\"say \"\"hi\"\"\",\"1\r\n2\",", {{u"a,b"_s, u"say \"hi\""_s, u"1\r\n2"_s, QString()}}},
        {u"ab\"c,\"\"", {{u"ab\"c"_s, QString()}}},                                  // a quote inside is a character
    };
    for (const auto& c : cases) {
        const CsvLines parsed = parseCsv(QStringView(c.text));
        EXPECT_EQ(parsed.lines, c.lines) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(parsed.error, QString());
    }
}

TEST(CsvText, WrittenLinesReadBackToTheSameFields)
{
    const QStringList fields{u"O'Brien"_s, u"a,b"_s, u"\"引用\""_s, u"行1\r\n行2"_s, QString(), u"ﾃｽﾄ"_s};
    EXPECT_EQ(csvLine({u"a"_s, QString(), u"c"_s}), u"a,,c,"_s);
    EXPECT_EQ(parseCsv(csvLine(fields) + u"\r\n"_s).lines, std::vector<QStringList>{fields + QStringList{QString()}});
}

// Degenerate files: refused whole with the reason (and the line where it lies), never half read.
TEST(CsvFile, WhatCannotBeReadWholeIsRefusedWithTheLine)
{
    const QByteArray wide = "a" + QByteArray(maxCsvFields, ',') + "\r\n";
    const QByteArray million = "x\r\n" + QByteArray(1000000, ',');
    const QByteArray utf8 = "\xef\xbb\xbf" + u"佐藤,一郎\r\n鈴木,次郎\r\n"_s.toUtf8();
    const struct {
        const char* name;
        QByteArray bytes;
        QString reason;
    } cases[] = {
        {"empty", "", u"ファイルが空です"_s},
        {"a byte order mark alone", "\xef\xbb\xbf", u"ファイルが空です"_s},
        {"two byte order marks", "\xef\xbb\xbf\xef\xbb\xbf", u"ファイルが空です"_s},
        {"a byte order mark and a broken character", "\xef\xbb\xbf\xff", u"UTF-8"_s},
        {"a lone quote", "\"", u"1 行目で「\"」から始まる項目が、ファイルの終わりまで閉じられていません"_s},
        {"an unbalanced quote", "a,b\r\nc,\"d,e\r\nf,g\r\n", u"2 行目で「\"」から始まる項目"_s},
        {"an unbalanced quote after CR-only lines", "a\rb\r\"c\rd", u"3 行目で"_s},
        {"a NUL line", QByteArray("a,b\r\n\0\r\nc,d\r\n", 12), u"2 行目に NUL 文字があります"_s},
        {"a NUL after CR-only lines", QByteArray("a\rb\rc\0", 7), u"3 行目に NUL 文字"_s},
        {"UTF-16 with a byte order mark", QByteArray("\xff\xfe" "a\0,\0b\0", 8), u"UTF-16"_s},
        {"UTF-16 big-endian", QByteArray("\xfe\xff\0a\0,", 6), u"UTF-16"_s},
        {"UTF-16 without a byte order mark", QByteArray("Y\0a\0m\0a\0,\0", 10), u"UTF-16"_s},
        {"UTF-8 broken after the byte order mark", utf8 + "\xe4\xbd,x\r\n" + u"高橋"_s.toUtf8(), u"3 行目を UTF-8 として読めません。"_s},
        {"UTF-8 cut in its last character", utf8 + "\xe4\xbd", u"3 行目を UTF-8 として読めません。"_s},
        {"a line too wide", wide, u"1 行目の項目が多すぎます"_s},
        {"a million commas", million, u"2 行目の項目が多すぎます"_s},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        const CsvFileContent content = readWritten(dir, c.bytes);
        EXPECT_TRUE(content.error.contains(c.reason)) << c.name << ": " << content.error.toStdString();
        EXPECT_TRUE(content.lines.empty()) << c.name;
    }
}

TEST(CodePage, Cp932RoundTripsItsOwnCharactersAndMarksTheOthers)
{
    const QString text = u"～－①ｶﾀｶﾅ髙﨑・ABC"_s;
    bool lacking = true;
    const QByteArray bytes = toCp932(text, &lacking);
    EXPECT_FALSE(lacking);
    EXPECT_EQ(bytes.left(4), QByteArray("\x81\x60\x81\x7c", 4)) << "～ and － as Windows writes them";
    EXPECT_EQ(fromCp932(bytes), text);

    EXPECT_EQ(fromCp932(toCp932(u"山😀田"_s, &lacking)), u"山〓田"_s);
    EXPECT_TRUE(lacking);

    qsizetype bad = -1;
    EXPECT_EQ(fromCp932(QByteArray("ok\r\n\x81", 5), &bad), std::nullopt);
    EXPECT_EQ(bad, 4);
}

} // namespace

namespace {

// A file is read as UTF-8 when it says so (a byte order mark) or is valid UTF-8
// beyond ASCII, else as code page 932.
TEST(CsvEncoding, ValidUtf8IsReadAsUtf8AndTheRestAsShiftJis)
{
    const struct {
        const char* name;
        QByteArray bytes;
        QString firstField, encoding;
    } cases[] = {
        {"UTF-8 without a mark", u"山田,太郎\r\n"_s.toUtf8(), u"山田"_s, u"UTF-8"_s},
        {"UTF-8 with a mark", "\xef\xbb\xbf" + u"山田,太郎\r\n"_s.toUtf8(), u"山田"_s, u"UTF-8（BOM付き）"_s},
        {"code page 932", toCp932(u"髙橋,ｶﾀｶﾅ\r\n"_s), u"髙橋"_s, u"シフトJIS"_s},
        {"ASCII only", "Yamada,Taro\r\n", u"Yamada"_s, u"シフトJIS"_s},
        {"valid in both: UTF-8 wins", "\xc3\xa9t\xc3\xa9,x\r\n", u"été"_s, u"UTF-8"_s},
        {"code page 932 that is not UTF-8 from its second line", "a,b\r\n" + toCp932(u"佐藤,一郎\r\n"_s), u"a"_s, u"シフトJIS"_s},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        const CsvFileContent content = readWritten(dir, c.bytes);
        ASSERT_TRUE(content.error.isEmpty()) << c.name << ": " << content.error.toStdString();
        EXPECT_EQ(content.lines.at(0).at(0), c.firstField) << c.name;
        EXPECT_EQ(content.encoding, c.encoding) << c.name;
    }
}

} // namespace
