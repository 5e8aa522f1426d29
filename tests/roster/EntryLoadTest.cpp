#include "roster/EntryLoad.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class EntryLoadTest : public testing::Test {
protected:
    Database& db() { return store.db(); }
    QStringList names(const EntryState& conditions)
    {
        QStringList found;
        for (const Candidate& c : searchCandidates(db(), conditions))
            found << c.name;
        return found;
    }
    TestDatabase store;
};

TEST_F(EntryLoadTest, LoadsPersonPartnerMailsAndGroupLines)
{
    const qint64 mail = store.addMail(u"taro@example.jp"_s);
    const qint64 partnerMail = store.addMail(u"hana@example.jp"_s);
    const qint64 partner = store.addRecord({{"姓", u" "_s}, {"名", u"花子"_s}, {"旧姓", u" "_s},
        {"メール", QString::number(partnerMail)}, {"携帯メール", u"777"_s}, {"配偶者フラグ", 1}});
    const qint64 id = store.addRecord({{"姓", u"山田"_s}, {"名", u"太郎"_s}, {"旧姓", u" "_s},
        {"メール", QString::number(mail)}, {"携帯メール", u"9999"_s}, {"郵便番号", u"100-0001"_s},
        {"ＦＡＸ", u" "_s}, {"配偶者", QString::number(partner)}});
    for (const QString& g : {u"OB会"_s, u"役員"_s, u"年賀"_s})
        store.addMember(g, id);
    db().exec("INSERT INTO リスト一覧 (ID, 予備１) VALUES (?, 'クローン')", {id});
    store.addMember(u"会員"_s, partner);

    const EntryState s = loadEntry(db(), id).value();
    EXPECT_EQ(s.recordId, id);
    EXPECT_EQ(s.boxes[0], u"山田"_s);
    EXPECT_EQ(s.boxes[2], QString()) << "a stored space shows empty for the primary";
    EXPECT_EQ(s.boxes[6], u"taro@example.jp"_s);
    EXPECT_EQ(s.mailIds[0], mail);
    EXPECT_EQ(s.boxes[8], QString()) << "a missing mail row leaves box and label empty";
    EXPECT_EQ(s.mailIds[1], std::nullopt);
    EXPECT_EQ(s.boxes[18], u"100-0001"_s);
    EXPECT_EQ(s.boxes[22], QString());
    EXPECT_FALSE(s.isPartner);
    EXPECT_EQ(s.groupLines[0], u"OB会/役員/年賀/"_s) << "selection marks (NULL group) are skipped";

    EXPECT_EQ(s.partnerId, partner);
    EXPECT_EQ(s.boxes[9], u" "_s) << "the partner's stored space shows as a space";
    EXPECT_EQ(s.boxes[10], u"花子"_s);
    EXPECT_EQ(s.boxes[15], u"hana@example.jp"_s);
    EXPECT_EQ(s.mailIds[2], partnerMail);
    EXPECT_EQ(s.mailIds[3], std::nullopt);
    EXPECT_EQ(s.groupLines[1], u"会員/"_s);

    const EntryState p = loadEntry(db(), partner).value();
    EXPECT_TRUE(p.isPartner) << "a partner's shared part belongs to its primary";
    EXPECT_EQ(p.partnerId, std::nullopt);
    EXPECT_EQ(loadEntry(db(), 424242), std::nullopt);
}

TEST_F(EntryLoadTest, MissingPartnerLeavesThePartnerSectionEmptyButKeepsItsId)
{
    const qint64 id = store.addRecord({{"姓", u"鈴木"_s}, {"配偶者", u"5000"_s}});
    const EntryState s = loadEntry(db(), id).value();
    EXPECT_EQ(s.partnerId, 5000);
    for (int k = 9; k < 18; ++k)
        EXPECT_EQ(s.boxes[k], QString()) << k;
    EXPECT_EQ(s.groupLines[1], QString());
}

TEST_F(EntryLoadTest, SearchMatchesWholeValuesPrimaryPersonsAndMailAddresses)
{
    const qint64 mail = store.addMail(u"Yamada@Example.jp"_s);
    store.addRecord({{"姓", u"山田"_s}, {"名", u"太郎"_s}, {"ふりがな", u"やまだたろう"_s}, {"メール", QString::number(mail)}});
    store.addRecord({{"姓", u"山田"_s}, {"名", u"花子"_s}, {"ふりがな", u"やまだはなこ"_s}, {"配偶者フラグ", 1}});
    store.addRecord({{"姓", u"山田川"_s}, {"名", u"一"_s}, {"ふりがな", u"あ"_s}});
    store.addRecord({{"姓", u"O'Neil*"_s}, {"名", u"Ann"_s}, {"郵便番号", u"100"_s}});

    EntryState byName;
    byName.boxes[0] = u"山田"_s;
    EXPECT_EQ(names(byName), QStringList{u"山田\u3000太郎"_s}) << "partners and partial matches are not found";

    EntryState byMail;
    byMail.boxes[6] = u"yamada@example.jp"_s;
    EXPECT_EQ(names(byMail), QStringList{u"山田\u3000太郎"_s});

    EntryState quoted;
    quoted.boxes[0] = u"O'Neil*"_s;
    quoted.boxes[18] = u"100"_s;
    EXPECT_EQ(names(quoted), QStringList{u"O'Neil*\u3000Ann"_s});

    EXPECT_EQ(searchCandidates(db(), EntryState{}).size(), 4u) << "no conditions: every record, partners included";
    EntryState none;
    none.boxes[21] = u"03"_s;
    EXPECT_TRUE(searchCandidates(db(), none).empty());
}

TEST_F(EntryLoadTest, SearchReadsNoMoreThanItTakesToSayThereAreTooMany)
{
    for (int i = 0; i < 150; ++i)
        store.addRecord({{"姓", u"多"_s}, {"ふりがな", QString::number(1000 + i)}});
    EntryState conditions;
    conditions.boxes[0] = u"多"_s;
    const auto found = searchCandidates(db(), conditions);
    ASSERT_EQ(found.size(), size_t(maxCandidates + 1));
    EXPECT_EQ(found.back().name, u"多\u3000"_s);
}

} // namespace
