#include "roster/EntryLoad.h"
#include "roster/EntrySave.h"
#include "support/RecordReader.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const Value space = u" "_s;

EntryState entry(std::initializer_list<std::pair<int, QString>> boxes)
{
    EntryState s;
    for (const auto& [k, value] : boxes)
        s.boxes[k] = value;
    return s;
}

class EntrySaveTest : public testing::Test {
protected:
    Database& db() { return store.db(); }
    void save(const EntryState& s) { ASSERT_EQ(saveEntry(db(), s), SaveResult::Saved); }
    EntryState load(qint64 id) { return loadEntry(db(), id).value(); }
    qint64 lastId() { return recordIds(db()).back(); }
    int rows(const char* sql) { return int(db().query(sql).size()); }

    TestDatabase store;
};

TEST_F(EntrySaveTest, NewEntryWithOnlyAGivenNameStoresSpacesForEmptyBoxes)
{
    save(entry({{1, u"一郎"_s}}));
    ASSERT_EQ(recordIds(db()).size(), 1u);
    const auto r = record(db(), lastId());
    EXPECT_EQ(r[u"名"_s], Value(u"一郎"_s));
    for (const QString& column : {u"姓"_s, u"メール"_s, u"携帯メール"_s, u"住所２"_s, u"キー"_s})
        EXPECT_EQ(r[column], space) << column.toStdString();
    EXPECT_EQ(r[u"配偶者"_s], std::nullopt);
    EXPECT_EQ(r[u"配偶者フラグ"_s], Value(u"0"_s));
    EXPECT_EQ(rows("SELECT ID FROM メール"), 0);
}

TEST_F(EntrySaveTest, EntryWithoutAnyNameIsRefusedAndStoresNothing)
{
    EXPECT_EQ(saveEntry(db(), entry({{3, u"よみ"_s}, {10, u"花子"_s}})), SaveResult::NameRequired);
    EXPECT_TRUE(recordIds(db()).empty());
}

TEST_F(EntrySaveTest, NewPairSharesThePostalFieldsAndLinksThePartner)
{
    save(entry({{0, u"山田"_s}, {1, u"太郎"_s}, {10, u"花子"_s}, {12, u"やまだはなこ"_s},
                {18, u"100-0001"_s}, {19, u"東京都千代田区"_s}, {20, u"1-1"_s}, {21, u"03-1111-2222"_s}, {22, u"03-3333"_s}}));
    const auto ids = recordIds(db());
    ASSERT_EQ(ids.size(), 2u);
    const auto primary = record(db(), ids[0]);
    const auto partner = record(db(), ids[1]);
    EXPECT_EQ(primary[u"配偶者"_s], Value(QString::number(ids[1])));
    EXPECT_EQ(primary[u"配偶者フラグ"_s], Value(u"0"_s));
    EXPECT_EQ(partner[u"配偶者フラグ"_s], Value(u"1"_s));
    EXPECT_EQ(partner[u"配偶者"_s], std::nullopt);
    EXPECT_EQ(partner[u"姓"_s], space);
    EXPECT_EQ(partner[u"ふりがな"_s], Value(u"やまだはなこ"_s));
    for (const QString& c : {u"郵便番号"_s, u"住所１"_s, u"住所２"_s, u"ＴＥＬ"_s, u"ＦＡＸ"_s})
        EXPECT_EQ(primary[c], partner[c]) << c.toStdString();
    EXPECT_EQ(partner[u"住所１"_s], Value(u"東京都千代田区"_s));
    EXPECT_EQ(primary[u"キー"_s], space);
    EXPECT_EQ(partner[u"キー"_s], space);
    EXPECT_EQ(rows("SELECT ID FROM 名簿 WHERE キー IN ('INST_MAIN', 'INST_SUB')"), 0);
}

TEST_F(EntrySaveTest, PartnerBoxesWithoutANameCreateNoPartner)
{
    save(entry({{0, u"山田"_s}, {11, u"旧姓"_s}, {12, u"よみ"_s}, {15, u"x@example.jp"_s}}));
    EXPECT_EQ(recordIds(db()).size(), 1u);
    EXPECT_EQ(record(db(), lastId())[u"配偶者"_s], std::nullopt);
}

TEST_F(EntrySaveTest, StoredRecordGetsAPartnerAndLaterSavesKeepTheLink)
{
    save(entry({{0, u"佐藤"_s}, {18, u"150-0001"_s}}));
    const qint64 id = lastId();
    store.addRecord({{"キー", u"INST_SUB"_s}});  // a row left by an interrupted save elsewhere

    EntryState s = load(id);
    s.boxes[9] = u"佐藤"_s;
    save(s);
    const auto ids = recordIds(db());
    ASSERT_EQ(ids.size(), 3u);
    const qint64 partnerId = ids.back();
    EXPECT_EQ(record(db(), id)[u"配偶者"_s], Value(QString::number(partnerId)));
    EXPECT_EQ(record(db(), partnerId)[u"郵便番号"_s], Value(u"150-0001"_s));
    EXPECT_EQ(record(db(), partnerId)[u"配偶者フラグ"_s], Value(u"1"_s));

    db().exec("UPDATE 名簿 SET キー = 'x', 配偶者フラグ = 0 WHERE ID = ?", {partnerId});
    s = load(id);
    EXPECT_EQ(s.partnerId, partnerId);
    s.boxes[18] = u"150-0002"_s;
    s.boxes[9].clear();
    s.boxes[10].clear();
    save(s);
    const auto partner = record(db(), partnerId);
    EXPECT_EQ(partner[u"郵便番号"_s], Value(u"150-0002"_s)) << "a linked partner is rewritten even without names";
    EXPECT_EQ(partner[u"配偶者フラグ"_s], Value(u"1"_s));
    EXPECT_EQ(partner[u"キー"_s], Value(u"x"_s)) << "an update leaves キー alone";
    EXPECT_EQ(recordIds(db()).size(), 3u);
}

TEST_F(EntrySaveTest, PartnerTypedForARecordWhosePartnerRowIsGoneIsStored)
{
    save(entry({{0, u"鈴木"_s}, {9, u"鈴木"_s}, {10, u"花"_s}}));
    const auto ids = recordIds(db());
    store.deleteRecordRow(ids[1]);
    EntryState s = load(ids[0]);
    EXPECT_EQ(s.partnerId, ids[1]);
    EXPECT_EQ(s.boxes[10], QString());
    s.boxes[10] = u"葵"_s;
    save(s);
    const qint64 partnerId = lastId();
    ASSERT_NE(partnerId, ids[1]);
    EXPECT_EQ(record(db(), partnerId)[u"名"_s], Value(u"葵"_s));
    EXPECT_EQ(record(db(), ids[0])[u"配偶者"_s], Value(QString::number(partnerId)));
}

TEST_F(EntrySaveTest, MailRowsAreSharedByAddressEditedInPlaceAndReleasedWhenEmptied)
{
    save(entry({{0, u"山田"_s}, {1, u"太郎"_s}, {3, u"やまだ"_s}, {6, u"family@example.jp"_s}, {8, u"taro@docomo.ne.jp"_s}}));
    const qint64 taro = lastId();
    save(entry({{0, u"山田"_s}, {1, u"次郎"_s}, {6, u"FAMILY@example.jp"_s}}));
    const qint64 jiro = lastId();
    ASSERT_EQ(rows("SELECT ID FROM メール"), 2);
    const Row mail = db().query("SELECT ID, 名前, アドレス, ふりがな, キー FROM メール ORDER BY ID").at(0);
    EXPECT_EQ(mail[1], Value(u"山田\u3000太郎"_s));
    EXPECT_EQ(mail[3], Value(u"やまだ"_s));
    EXPECT_EQ(mail[4], space);
    EXPECT_EQ(record(db(), jiro)[u"メール"_s], mail[0]) << "the same address reuses the row";

    EntryState s = load(taro);
    EXPECT_EQ(s.boxes[6], u"family@example.jp"_s);
    EXPECT_EQ(s.mailIds[0], text(mail[0]).toLongLong());
    s.boxes[6] = u"home@example.jp"_s;
    s.boxes[8].clear();
    save(s);
    EXPECT_EQ(load(jiro).boxes[6], u"home@example.jp"_s) << "everyone tied to the row sees the edit";
    EXPECT_EQ(record(db(), taro)[u"携帯メール"_s], space);
    EXPECT_EQ(rows("SELECT ID FROM メール"), 2) << "an emptied box keeps the mail row";
}

TEST_F(EntrySaveTest, DeleteRemovesThePairButKeepsGroupAndMailRows)
{
    save(entry({{0, u"田中"_s}, {6, u"t@example.jp"_s}, {10, u"花子"_s}}));
    auto ids = recordIds(db());
    store.addMember(u"OB会"_s, ids[0]);
    deleteEntry(db(), ids[0]);
    EXPECT_TRUE(recordIds(db()).empty());
    EXPECT_EQ(rows("SELECT ID FROM リスト一覧"), 1);
    EXPECT_EQ(rows("SELECT ID FROM メール"), 1);

    save(entry({{0, u"中村"_s}, {10, u"花子"_s}}));
    ids = recordIds(db());
    unlinkPartner(db(), ids[0], ids[1]);
    EXPECT_EQ(record(db(), ids[0])[u"配偶者"_s], space);
    EXPECT_EQ(record(db(), ids[1])[u"配偶者フラグ"_s], Value(u"0"_s));
    deleteEntry(db(), ids[0]);
    EXPECT_EQ(recordIds(db()), std::vector<qint64>{ids[1]}) << "after an unlink the former partner stays";
}

TEST_F(EntrySaveTest, AStatementFailingMidwayLeavesTheFileExactlyAsBefore)
{
    save(entry({{0, u"既存"_s}}));
    const Rows before = snapshot(db());
    db().exec("CREATE TRIGGER fail_link BEFORE UPDATE OF 配偶者 ON 名簿 BEGIN SELECT RAISE(ABORT, 'link refused'); END");
    EXPECT_THROW(saveEntry(db(), entry({{0, u"新"_s}, {6, u"new@example.jp"_s}, {10, u"相方"_s}})), DbError);
    EXPECT_EQ(snapshot(db()), before);
    EXPECT_FALSE(db().inTransaction());

    db().exec("DROP TRIGGER fail_link");
    db().exec("CREATE TRIGGER fail_delete BEFORE DELETE ON 名簿 WHEN old.姓 = '既存' BEGIN SELECT RAISE(ABORT, 'no'); END");
    save(entry({{0, u"新"_s}, {10, u"相方"_s}}));
    const auto ids = recordIds(db());
    db().exec("UPDATE 名簿 SET 配偶者 = ? WHERE ID = ?", {QString::number(ids[1]), ids[0]});
    const Rows beforeDelete = snapshot(db());
    EXPECT_THROW(deleteEntry(db(), ids[0]), DbError) << "the partner goes first, then the failure";
    EXPECT_EQ(snapshot(db()), beforeDelete);
}

TEST_F(EntrySaveTest, TextsRoundTripUnchanged)
{
    const QStringList texts{u"O'Brien"_s, u"C:\\dir\\"_s, u"*全員*"_s, u"絵文字😀"_s, u"ﾔﾏﾀﾞ"_s, u"\"引用\""_s, u"100%"_s};
    EntryState s;
    for (int k = 0; k < texts.size(); ++k)
        s.boxes[k] = texts[k];
    s.boxes[6] = u"o'brien+*@example.jp"_s;
    save(s);
    const EntryState loaded = load(lastId());
    for (int k = 0; k < texts.size(); ++k) {
        if (k != 6) {
            EXPECT_EQ(loaded.boxes[k], texts[k]) << k;
        }
    }
    EXPECT_EQ(loaded.boxes[6], u"o'brien+*@example.jp"_s);
}

TEST_F(EntrySaveTest, ASaveOfARecordDeletedMeanwhileRollsBackAndSaysSo)
{
    save(entry({{0, u"森"_s}, {1, u"林"_s}}));
    const qint64 id = lastId();
    EntryState shown = load(id);
    shown.boxes[10] = u"花"_s;  // a partner typed in too: no orphan partner row may stay
    store.deleteRecordRow(id);  // another program deletes it
    const Rows before = snapshot(db());
    try {
        saveEntry(db(), shown);
        FAIL() << "the save of a deleted record reported success";
    } catch (const DbError& e) {
        EXPECT_EQ(e.message(), u"この名簿データは削除されています。"_s);
    }
    EXPECT_EQ(snapshot(db()), before);
}

TEST_F(EntrySaveTest, APartnerRowVanishedUnderShownDataFailsButADanglingLinkStillSaves)
{
    const qint64 partner = store.addRecord({{"旧姓", u"旧"_s}, {"配偶者フラグ", 1}});
    const qint64 id = store.addRecord({{"姓", u"森"_s}, {"配偶者", QString::number(partner)}});
    EntryState shown = load(id);
    ASSERT_EQ(shown.boxes[11], u"旧"_s);
    store.deleteRecordRow(partner);
    const Rows before = snapshot(db());
    shown.boxes[19] = u"新住所"_s;
    EXPECT_THROW(saveEntry(db(), shown), DbError);
    EXPECT_EQ(snapshot(db()), before);

    EntryState dangling = load(id);  // the partner was already gone when it was shown
    EXPECT_EQ(dangling.partnerId, partner);
    dangling.boxes[19] = u"新住所"_s;
    save(dangling);
    EXPECT_EQ(record(db(), id)[u"住所１"_s], Value(u"新住所"_s));
}

// The primary person's addressing is stored with the entry, in its transaction:
// a new pair, a later save replacing it, and a save that fails leaving both as they were.
TEST_F(EntrySaveTest, TheAddressingIsStoredWithThePrimaryRecordWholeOrNotAtAll)
{
    EntryState s = entry({{0, u"山田"_s}, {1, u"太郎"_s}, {10, u"花子"_s}});
    s.addressing = {u"先生"_s, u"鈴木"_s, CareOfKind::Company, u"山田商店"_s, u"営業部"_s, u"部長"_s,
                    {{QString(), u"一郎"_s, u"くん"_s}, {u"佐藤"_s, u"次郎"_s, QString()}}};
    save(s);
    const auto ids = recordIds(db());
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(load(ids[0]).addressing, s.addressing);
    EXPECT_TRUE(loadAddressing(db(), ids[1]).isEmpty()) << "the partner's record gets none";

    EntryState shown = load(ids[0]);
    shown.addressing.joint.erase(shown.addressing.joint.begin());
    shown.addressing.company.clear();
    save(shown);
    EXPECT_EQ(load(ids[0]).addressing, shown.addressing);

    db().exec("CREATE TRIGGER fail_joint BEFORE INSERT ON 連名 BEGIN SELECT RAISE(ABORT, 'no'); END");
    const Rows before = snapshot(db());
    EntryState changed = load(ids[0]);
    changed.boxes[1] = u"変更"_s;
    changed.addressing.honorific = u"様"_s;
    EntryState fresh = s;
    for (const EntryState& failing : {changed, fresh}) {
        EXPECT_THROW(saveEntry(db(), failing), DbError);
        EXPECT_EQ(snapshot(db()), before);
        EXPECT_EQ(load(ids[0]).addressing, shown.addressing);
    }
}

} // namespace
