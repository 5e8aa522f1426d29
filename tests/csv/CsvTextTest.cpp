#include "csv/CodePage.h"
#include "csv/CsvText.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(CsvText, LinesSplitAtEveryCommaAndQuotedFieldsReadWhole)
{
    const struct {
        const char16_t* text;
        std::vector<QStringList> lines;
    } cases[] = {
        {u"山田,太郎,\r\n", {{u"山田"_s, u"太郎"_s, QString()}}},                       // the export's trailing comma
        {u" a , b\r\n\r\nc", {{u" a "_s, u" b"_s}, {QString()}, {u"c"_s}}},          // nothing trimmed; an empty line
        {u"x\ny\n", {{u"x"_s}, {u"y"_s}}},                                          // LF alone ends a line too
        {u"\"a,b\",\"say \"\"hi\"\"\",\"1\r\n2\",", {{u"a,b"_s, u"say \"hi\""_s, u"1\r\n2"_s, QString()}}},
        {u"ab\"c,\"\"", {{u"ab\"c"_s, QString()}}},                                  // a quote inside is a character
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseCsv(QStringView(c.text)), c.lines) << QString::fromUtf16(c.text).toStdString();
}

TEST(CsvText, WrittenLinesReadBackToTheSameFields)
{
    const QStringList fields{u"O'Brien"_s, u"a,b"_s, u"\"引用\""_s, u"行1\r\n行2"_s, QString(), u"ﾃｽﾄ"_s};
    EXPECT_EQ(csvLine({u"a"_s, QString(), u"c"_s}), u"a,,c,"_s);
    EXPECT_EQ(parseCsv(csvLine(fields) + u"\r\n"_s), std::vector<QStringList>{fields + QStringList{QString()}});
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
