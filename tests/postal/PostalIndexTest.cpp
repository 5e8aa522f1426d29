#include "postal/PostalIndex.h"
#include "support/Printers.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <iconv.h>

using namespace Qt::StringLiterals;

namespace {

// Writes text in EUC-JIS-2004, as the real dictionaries are.
void writeEucJis(const QString& path, const QString& text)
{
    QByteArray in = text.toUtf8();
    QByteArray out(in.size() * 2, Qt::Uninitialized);
    iconv_t cd = iconv_open("EUC-JISX0213", "UTF-8");
    char* src = in.data();
    size_t srcLeft = size_t(in.size());
    char* dst = out.data();
    size_t dstLeft = size_t(out.size());
    iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    iconv_close(cd);
    out.truncate(out.size() - qsizetype(dstLeft));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(out);
}

// A tiny pair of dictionaries in the real files' format.
class PostalIndexTest : public testing::Test {
protected:
    void SetUp() override
    {
        writeEucJis(dir.filePath(u"SKK-JISYO.zipcode"_s),
                    u";; -*- coding: euc-jis-2004; -*-\n;; Time-stamp: <04 May 2022>\n;; okuri-nasi entries.\n"
                    u"0010010 /北海道札幌市北区北十条西/\n"
                    u"0030022 /北海道札幌市白石区南郷通/北海道札幌市白石区南郷通南/\n"
                    u"1000013 /東京都千代田区霞が関/\n"
                    u"5300001 /大阪府大阪市北区梅田/\n"
                    u"0611373 /北海道石狩市厚田区大字厚田/\n"_s);
        writeEucJis(dir.filePath(u"SKK-JISYO.office.zipcode"_s),
                    u";; okuri-nasi entries.\n0018501 /学校法人　創成学園 @ 北海道札幌市北区北二十九条西２丁目１番１号/\n"_s);
    }
    QTemporaryDir dir;
};

TEST_F(PostalIndexTest, CodesAreReadHoweverTheyAreTyped)
{
    for (const QString& typed : {u"5300001"_s, u"530-0001"_s, u"〒530-0001"_s, u"５３０－０００１"_s, u" 530 0001 "_s})
        EXPECT_EQ(normaliseCode(typed), u"5300001"_s) << typed.toStdString();
    for (const QString& typed : {u"530-001"_s, u"53000011"_s, u"530-000a"_s})
        EXPECT_TRUE(isMalformedCode(typed)) << typed.toStdString();
    EXPECT_FALSE(isMalformedCode(u" "_s)) << "a blank code is missing, not malformed";

    PostalIndex index(dir.path());
    ASSERT_EQ(index.lookup(u"0030022"_s).size(), 2u);
    EXPECT_EQ(index.lookup(u"0018501"_s).at(0).office, u"学校法人　創成学園"_s);
    EXPECT_TRUE(index.lookup(u"9999999"_s).empty());
    EXPECT_EQ(index.date(), u"04 May 2022"_s);
}

TEST_F(PostalIndexTest, AddressesAreJudgedTolerantly)
{
    PostalIndex index(dir.path());
    const struct {
        QString code, address;
        PostalVerdict verdict;
    } cases[] = {
        {u"5300001"_s, u"大阪府大阪市北区梅田3-1-3"_s, PostalVerdict::Agrees},
        {u"530-0001"_s, u"大阪市北区梅田三丁目１番３号"_s, PostalVerdict::Agrees},
        {u"5300001"_s, u"大阪府 大阪市 北区 梅田"_s, PostalVerdict::Agrees},
        {u"1000013"_s, u"東京都千代田区霞ヶ関1-2"_s, PostalVerdict::Agrees},
        {u"0010010"_s, u"北海道札幌市北区北10条西5丁目"_s, PostalVerdict::Agrees},
        {u"0611373"_s, u"北海道石狩市厚田区厚田45"_s, PostalVerdict::Agrees},
        {u"0030022"_s, u"北海道札幌市白石区南郷通南1"_s, PostalVerdict::Agrees},
        {u"0018501"_s, u"北海道札幌市北区北29条西2-1-1"_s, PostalVerdict::Agrees},
        {u"5300001"_s, u"大阪府大阪市北区"_s, PostalVerdict::Agrees},
        {u"5300001"_s, u"大阪府大阪市中央区本町1-1"_s, PostalVerdict::Disagrees},
        {u"5300001"_s, u"東京都千代田区霞が関1-2"_s, PostalVerdict::Disagrees},
        {u"5300001"_s, u"京都市北区梅田"_s, PostalVerdict::Disagrees},
        {u"9999999"_s, u"大阪府大阪市北区梅田"_s, PostalVerdict::UnknownCode},
        {u"53-0001"_s, u"大阪府大阪市北区梅田"_s, PostalVerdict::Malformed},
        {QString(), u"大阪府大阪市北区梅田"_s, PostalVerdict::Missing},
        {u"5300001"_s, QString(), PostalVerdict::CannotSay},
    };
    for (const auto& c : cases)
        EXPECT_EQ(index.judge(c.code, c.address), c.verdict) << c.code.toStdString() << " " << c.address.toStdString();
}

TEST_F(PostalIndexTest, WithoutTheDictionariesNothingIsFoundAndNothingJudged)
{
    PostalIndex index(dir.filePath(u"none"_s));
    EXPECT_FALSE(index.available());
    EXPECT_TRUE(index.lookup(u"5300001"_s).empty());
    EXPECT_EQ(index.judge(u"5300001"_s, u"どこか"_s), PostalVerdict::CannotSay);
    EXPECT_EQ(index.date(), QString());
}

} // namespace
