#include "store/Parameters.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(Parameters, ReadOrInsertCreatesTheRowOnceAndKeepsStoredValues)
{
    TestDatabase t;
    EXPECT_EQ(readParameter(t.db(), u"TOPym"_s), std::nullopt);
    EXPECT_EQ(readOrInsertParameter(t.db(), u"TOPym"_s, u"0"_s), u"0"_s);
    updateParameter(t.db(), u"TOPym"_s, u"1500"_s);
    EXPECT_EQ(readOrInsertParameter(t.db(), u"TOPym"_s, u"0"_s), u"1500"_s);
    EXPECT_EQ(t.db().query("SELECT 値 FROM パラメータ WHERE コード = 'TOPym'").size(), 1u);
}

TEST(Parameters, ReplaceWritesOneRowAndUpdateOfMissingCodeChangesNothing)
{
    TestDatabase t;
    replaceParameter(t.db(), u"TEMP"_s, u"A4 12面"_s);
    replaceParameter(t.db(), u"TEMP"_s, u"O'Neil's \"sheet\""_s);
    EXPECT_EQ(t.db().query("SELECT 値 FROM パラメータ WHERE コード = 'TEMP'").size(), 1u);
    EXPECT_EQ(readParameter(t.db(), u"TEMP"_s), u"O'Neil's \"sheet\""_s);

    updateParameter(t.db(), u"敬称"_s, u"様"_s);
    EXPECT_EQ(readParameter(t.db(), u"敬称"_s), std::nullopt);
    deleteParameter(t.db(), u"TEMP"_s);
    EXPECT_EQ(readParameter(t.db(), u"TEMP"_s), std::nullopt);
}

} // namespace
