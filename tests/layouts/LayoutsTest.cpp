#include "layouts/PostcardFace.h"
#include "layouts/PrintValues.h"
#include "layouts/RecordingTarget.h"
#include "layouts/ScaledTarget.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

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
