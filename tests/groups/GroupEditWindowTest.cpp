#include "mainwin/MainWindow.h"
#include "support/AppFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace {

class GroupEditWindowTest : public AppFixture {
protected:
    // Five records: 会員 has three, 役員 two (one of them also in 会員).
    void SetUp() override
    {
        const std::pair<const char16_t*, const char16_t*> people[] = {
            {u"青木", u"あおき"}, {u"石井", u"いしい"}, {u"上田", u"うえだ"}, {u"江口", u"えぐち"}, {u"大野", u"おおの"}};
        for (const auto& [name, reading] : people)
            ids << store.addRecord({{"姓", QString::fromUtf16(name)}, {"ふりがな", QString::fromUtf16(reading)}});
        store.addGroup(u"会員"_s);
        store.addGroup(u"役員"_s);
        for (int i : {0, 1, 2})
            store.addMember(u"会員"_s, ids[i]);
        for (int i : {2, 3})
            store.addMember(u"役員"_s, ids[i]);
    }
    QWidget* open(const QString& group)
    {
        start();
        chooseGroup(main(), group);
        click(&main(), u"Command7"_s);
        return window(u"Form6"_s);
    }
    static QStringList names(QWidget* w, const QString& list)
    {
        const QAbstractItemModel* model = w->findChild<QTableView*>(list)->model();
        QStringList texts;
        for (int row = 0; row < model->rowCount(); ++row)
            texts << model->index(row, 1).data().toString().trimmed();
        return texts;
    }
    static QString count(QWidget* w) { return w->findChild<QLabel*>(u"Label2"_s)->text(); }
    static void doubleClick(QWidget* w, const QString& list, int row)
    {
        auto* view = w->findChild<QTableView*>(list);
        const QPoint cell = view->visualRect(view->model()->index(row, 1)).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell);
    }
    QStringList members(const QString& group)
    {
        QStringList list;
        for (const Row& row : db().query("SELECT 名簿.姓 FROM 名簿 INNER JOIN リスト一覧 ON 名簿.ID = リスト一覧.ID "
                                         "WHERE リスト名 = ? ORDER BY リスト一覧.rowid", {group}))
            list << text(row[0]);
        return list;
    }

    QList<qint64> ids;
};

TEST_F(GroupEditWindowTest, OpensOnlyForAChosenGroupWithItsMembersSelected)
{
    start();
    click(&main(), u"Command7"_s);
    EXPECT_EQ(window(u"Form6"_s), nullptr) << "nothing chosen";
    chooseGroup(main(), u"全て"_s);
    click(&main(), u"Command7"_s);
    EXPECT_EQ(window(u"Form6"_s), nullptr) << "全て";

    chooseGroup(main(), u"会員"_s);
    click(&main(), u"Command7"_s);
    QWidget* w = window(u"Form6"_s);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), u"グループ編集"_s);
    EXPECT_EQ(names(w, u"MSFlexGrid2"_s), (QStringList{u"青木"_s, u"石井"_s, u"上田"_s}));
    EXPECT_EQ(count(w), u"3件"_s);
    EXPECT_TRUE(names(w, u"MSFlexGrid1"_s).isEmpty());
    EXPECT_EQ(w->findChild<QComboBox*>(u"Combo1"_s)->count(), 3);
}

TEST_F(GroupEditWindowTest, SearchFindsTextInAnyFieldLiterallyAndKeepsTheListWithoutHits)
{
    const qint64 mail = store.addMail(u"star*@example.jp"_s);
    store.db().exec("UPDATE 名簿 SET メール = ?, 住所１ = '東京都' WHERE ID = ?", {QString::number(mail), ids[4]});
    QWidget* w = open(u"会員"_s);
    auto* text = w->findChild<QLineEdit*>(u"Text1"_s);
    click(w, u"Command3"_s);
    EXPECT_EQ(names(w, u"MSFlexGrid1"_s).size(), 5) << "an empty text finds every record with a value";

    text->setText(u"R*@"_s);
    click(w, u"Command3"_s);
    EXPECT_EQ(names(w, u"MSFlexGrid1"_s), QStringList{u"大野"_s}) << "the mail field by its address, * as a star";
    text->setText(u"京都"_s);
    click(w, u"Command3"_s);
    EXPECT_EQ(names(w, u"MSFlexGrid1"_s), QStringList{u"大野"_s});
    text->setText(u"*"_s);
    click(w, u"Command3"_s);
    text->setText(u"存在しない"_s);
    click(w, u"Command3"_s);
    EXPECT_EQ(names(w, u"MSFlexGrid1"_s), QStringList{u"大野"_s}) << "no hit keeps the list";
}

TEST_F(GroupEditWindowTest, SelectAllAddsCandidatesFromAnotherGroupAndDecideReplacesTheMembers)
{
    QWidget* w = open(u"会員"_s);
    auto* box = w->findChild<QComboBox*>(u"Combo1"_s);
    box->setCurrentIndex(1);
    emit box->activated(1);
    EXPECT_EQ(names(w, u"MSFlexGrid1"_s), (QStringList{u"上田"_s, u"江口"_s}));
    click(w, u"Command5"_s);
    EXPECT_EQ(names(w, u"MSFlexGrid2"_s), (QStringList{u"青木"_s, u"石井"_s, u"上田"_s, u"江口"_s}))
        << "members of other groups are added, the selected one once";
    doubleClick(w, u"MSFlexGrid1"_s, 1);
    EXPECT_EQ(count(w), u"4件"_s) << "a selected candidate is not added again";
    doubleClick(w, u"MSFlexGrid2"_s, 0);
    EXPECT_EQ(count(w), u"3件"_s);

    click(w, u"Command4"_s);
    EXPECT_EQ(members(u"会員"_s), (QStringList{u"石井"_s, u"上田"_s, u"江口"_s}));
    EXPECT_EQ(members(u"役員"_s), (QStringList{u"上田"_s, u"江口"_s}));
    EXPECT_EQ(window(u"Form6"_s), nullptr);
    EXPECT_EQ(main().listed().count(), 3) << "the main list follows";
}

TEST_F(GroupEditWindowTest, RemoveThenCancelKeepsMembersAndDecideWithNothingEmptiesTheGroup)
{
    QWidget* w = open(u"役員"_s);
    doubleClick(w, u"MSFlexGrid2"_s, 0);
    doubleClick(w, u"MSFlexGrid2"_s, 0);
    EXPECT_EQ(count(w), u"0件"_s);
    click(w, u"Command2"_s);
    EXPECT_EQ(members(u"役員"_s), (QStringList{u"上田"_s, u"江口"_s}));
    deleteClosedWindows();

    click(&main(), u"Command7"_s);
    w = window(u"Form6"_s);
    doubleClick(w, u"MSFlexGrid2"_s, 0);
    doubleClick(w, u"MSFlexGrid2"_s, 0);
    click(w, u"Command4"_s);
    EXPECT_TRUE(members(u"役員"_s).isEmpty());
    EXPECT_EQ(members(u"会員"_s).size(), 3) << "other groups keep their members";
}

} // namespace
