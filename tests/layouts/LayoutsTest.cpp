#include "layouts/PostcardFace.h"
#include "layouts/PrintValues.h"
#include "layouts/RecordingTarget.h"
#include "layouts/ScaledTarget.h"
#include "store/Parameters.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(PrintValues, ParamsetCreatesTheSixCodesAsASpaceAndReadsStoredOnes)
{
    TestDatabase t;
    replaceParameter(t.db(), u"敬称"_s, u"殿"_s);
    PrintValues v;
    paramset(t.db(), v);
    EXPECT_EQ(v.honorific, u"殿"_s);
    for (const QString* value : {&v.senderzip, &v.senderaddr1, &v.senderaddr2, &v.sendername, &v.sortkey})
        EXPECT_EQ(*value, u" "_s);
    for (const QString& code : {u"差出郵便"_s, u"差出住１"_s, u"差出住２"_s, u"差出氏名"_s, u"ソトキー"_s})
        EXPECT_EQ(readParameter(t.db(), code), u" "_s) << code.toStdString();
}

// A roster that never stored an honorific addresses with 様; one cleared on
// purpose (stored as a space) stays cleared, beside the window and in it.
TEST(PrintValues, AnHonorificNeverStoredIs様AndOneClearedStaysCleared)
{
    const struct {
        std::optional<QString> stored;
        QString used;
    } cases[] = {{std::nullopt, u"様"_s}, {u" "_s, u" "_s}, {u"殿"_s, u"殿"_s}};
    for (const auto& c : cases) {
        TestDatabase t;
        if (c.stored)
            replaceParameter(t.db(), u"敬称"_s, *c.stored);
        PrintValues beside;
        readPrintSettings(t.db(), beside);
        EXPECT_EQ(beside.honorific, c.used);
        EXPECT_EQ(readParameter(t.db(), u"敬称"_s), c.stored) << "reading beside the window writes nothing";
        PrintValues window;
        paramset(t.db(), window);
        EXPECT_EQ(window.honorific, c.used);
        EXPECT_EQ(readParameter(t.db(), u"敬称"_s), c.used);
    }
}

TEST(PrintValues, LabelDefaultsOnlyWhileNoWidthOrHeightIsSet)
{
    PrintValues v;
    setLabelDefaultsIfUnset(v);
    EXPECT_EQ(v.labelset, (std::array<int, 8>{3, 6, 5, 7, 60, 30, 5, 15}));
    v.labelset = {2, 8, 10, 10, 90, 33, 0, 0};
    setLabelDefaultsIfUnset(v);
    EXPECT_EQ(v.labelset[0], 2) << "values set earlier in the run stay";
}

TEST(PostcardFace, BoxesAtTheScaleAndTheSenderBoxesHigherOnANewYearCard)
{
    RecordingTarget official, newYear;
    ScaledTarget scaled(official, 0.9);
    drawCardMarks(scaled, PrintType::OfficialPostcard);
    drawCardMarks(newYear, PrintType::NewYearCard);
    ASSERT_EQ(official.calls.size(), 15);
    EXPECT_EQ(official.calls[0], u"rect 198,225 1210.5,1372.5 #000000 outline"_s);
    EXPECT_EQ(official.calls[1], u"rect 2088,472.5 2403,900 #c80000 outline"_s);
    EXPECT_EQ(official.calls[8], u"rect 117,6894 324,7227 #c80000 outline"_s);
    EXPECT_EQ(newYear.calls[8], u"rect 130,6860 360,7230 #c80000 outline"_s) << "800 twips higher";
    EXPECT_EQ(newYear.calls[14], u"rect 1550,6860 1780,7230 #c80000 outline"_s);
}

} // namespace
