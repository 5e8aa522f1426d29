#include "csv/HeaderMapping.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Mapping boxes: 0 姓, 1 名, 2 ふりがな, 3 旧姓, 4 ｅメール, 5 携帯電話, 6 携帯メール,
// 7 郵便番号, 8 住所１, 9 住所２, 10 ＴＥＬ, 11 ＦＡＸ, 12 備考１, 13 備考２.
TEST(HeaderMappingTest, RealHeaderLinesMapTheirColumns)
{
    const struct {
        const char* source;
        QString header;
        ImportMapping expected;
    } cases[] = {
        {"a Japanese spreadsheet", u"姓,名,ふりがな,郵便番号,住所１,住所２,電話,携帯,メール,備考"_s,
         {0, 1, 2, -1, 8, 7, -1, 3, 4, 5, 6, -1, -1, 9}},
        {"Google Contacts", u"First Name,Middle Name,Last Name,Phonetic First Name,Phonetic Middle Name,Phonetic Last Name,"
                            u"E-mail 1 - Label,E-mail 1 - Value,Phone 1 - Label,Phone 1 - Value,Address 1 - Street,"
                            u"Address 1 - Extended Address,Address 1 - City,Address 1 - Postal Code"_s,
         {2, 0, 5, -1, 7, -1, -1, 13, 10, 11, 9, -1, -1, -1}},
        {"Outlook", u"First Name,Last Name,Home Street,Home Street 2,Home Postal Code,Home Phone,Mobile Phone,Home Fax,"
                    u"E-mail Address,E-mail 2 Address,Notes"_s,
         {1, 0, -1, -1, 8, 6, 9, 4, 2, 3, 5, 7, -1, 10}},
        {"full-width and spaces", u"　ＦＡＸ ,ﾌﾘｶﾞﾅ,〒"_s, {-1, -1, 1, -1, -1, -1, -1, 2, -1, -1, -1, 0, -1, -1}},
        {"no header", u"山田,太郎,やまだ"_s, {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mappingFromHeader(c.header.split(u',')), c.expected) << c.source;
}

} // namespace
