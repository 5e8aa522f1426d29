#include "roster/PrintSettings.h"
#include "store/DbError.h"
#include "store/Parameters.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString textCodes[] = {u"敬称"_s, u"差出郵便"_s, u"差出住１"_s, u"差出住２"_s, u"差出氏名"_s, u"ソトキー"_s};

// Opening the print screen stores each of the six codes it lacks (the
// honorific as 様, the others as a space), never the numeral style; a stored
// value, a cleared honorific included, stays. Loading writes nothing.
TEST(PrintSettings, TheMissingCodesAreStoredWhenTheScreenOpensAndLoadingWritesNothing)
{
    const struct {
        std::optional<QString> stored;
        QString used;
    } cases[] = {{std::nullopt, u"様"_s}, {u" "_s, u" "_s}, {u"殿"_s, u"殿"_s}};
    for (const auto& c : cases) {
        TestDatabase t;
        if (c.stored)
            replaceParameter(t.db(), u"敬称"_s, *c.stored);
        EXPECT_EQ(loadPrintSettings(t.db()).honorific, c.used);
        EXPECT_EQ(readParameter(t.db(), u"敬称"_s), c.stored) << "loading writes nothing";
        storeMissingPrintSettings(t.db());
        const PrintSettings loaded = loadPrintSettings(t.db());
        EXPECT_EQ(loaded.honorific, c.used);
        EXPECT_EQ((QStringList{loaded.senderzip, loaded.senderaddr1, loaded.senderaddr2, loaded.sendername, loaded.sortkey}),
                  QStringList(5, u" "_s));
        EXPECT_EQ(loaded.numerals, NumeralStyle::Positional);
        for (const QString& code : textCodes)
            EXPECT_TRUE(readParameter(t.db(), code)) << code.toStdString();
        EXPECT_EQ(readParameter(t.db(), u"敬称"_s), c.used);
        EXPECT_EQ(readParameter(t.db(), u"数字表記"_s), std::nullopt);
    }
}

// 設定 stores every code and the profile in one transaction: a profile that
// cannot be stored leaves everything as it was; stored, the settings load
// back as saved, an empty text as a space.
TEST(PrintSettings, SavedWholeOrNotAtAllAndLoadedBackAsSaved)
{
    TestDatabase t;
    PrintSettings typed{u"殿"_s, u"1500001"_s, u"東京都渋谷区神宮前1-2-3"_s, QString(), u"O'Hara 事務局"_s, u"ふりがな"_s,
                        NumeralStyle::Figures, {u"自宅"_s, {1.5, -2}, 500, ProfilePaper::Labels, std::nullopt}};
    EXPECT_THROW(savePrintSettings(t.db(), typed), DbError) << "a scale of 500 %";
    for (const QString& code : textCodes)
        EXPECT_EQ(readParameter(t.db(), code), std::nullopt) << code.toStdString();
    EXPECT_EQ(readParameter(t.db(), u"数字表記"_s), std::nullopt);

    typed.profile.scale = 98;
    savePrintSettings(t.db(), typed);
    typed.senderaddr2 = u" "_s;
    EXPECT_EQ(loadPrintSettings(t.db(), u"自宅"_s), typed);
    EXPECT_EQ(readParameter(t.db(), u"数字表記"_s), u"算用数字"_s);
    EXPECT_EQ(loadPrintSettings(t.db(), u"消えた"_s).profile.name, standardProfile) << "a profile gone shows 標準";
}

} // namespace
