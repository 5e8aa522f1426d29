#include "store/JetLike.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

struct LikeCase {
    const char16_t* pattern;
    const char16_t* text;
    bool matches;
};

class JetLikeTest : public testing::TestWithParam<LikeCase> {};

TEST_P(JetLikeTest, MatchesAsJetDoes)
{
    const LikeCase& c = GetParam();
    EXPECT_EQ(jetLike(QStringView(c.pattern), QStringView(c.text)), c.matches)
        << QString::fromUtf16(c.pattern).toStdString() << " vs " << QString::fromUtf16(c.text).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, JetLikeTest, testing::Values(
    LikeCase{u"*", u"", true},
    LikeCase{u"*", u"山田", true},
    LikeCase{u"山田", u"山田", true},
    LikeCase{u"山田", u"山田太郎", false},
    LikeCase{u"*田*", u"山田太郎", true},
    LikeCase{u"*田", u"山田太郎", false},
    LikeCase{u"a*b*c", u"aXbYbZc", true},
    LikeCase{u"a*b*c", u"aXbYbZ", false},
    LikeCase{u"*会員/*", u"役員/会員/", true},
    LikeCase{u"?", u"山", true},
    LikeCase{u"?", u"", false},
    LikeCase{u"??", u"山", false},
    LikeCase{u"#", u"7", true},
    LikeCase{u"#", u"a", false},
    LikeCase{u"##-##", u"12-34", true},
    LikeCase{u"[abc]x", u"bx", true},
    LikeCase{u"[abc]x", u"dx", false},
    LikeCase{u"[!abc]x", u"dx", true},
    LikeCase{u"[!abc]x", u"ax", false},
    LikeCase{u"[a-c]", u"b", true},
    LikeCase{u"[a-c]", u"B", true},
    LikeCase{u"[*]", u"*", true},
    LikeCase{u"[*]", u"x", false},
    LikeCase{u"[?]*", u"?です", true},
    LikeCase{u"[あ-お]", u"う", true},
    LikeCase{u"[ab", u"[ab", true},
    LikeCase{u"ABC", u"abc", true},
    LikeCase{u"ＡＢＣ", u"ａｂｃ", false},
    LikeCase{u"É*", u"école", false},
    LikeCase{u"あ", u"ア", false},
    LikeCase{u"*\\", u"a\\b", false},
    LikeCase{u"*\\", u"a\\", true},
    LikeCase{u"O'*", u"O'Brien", true}));

} // namespace
