#include "store/Backups.h"
#include "support/AppFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

class GroupsDialogTest : public AppFixture {
protected:
    QWidget* open()
    {
        click(&main(), u"Command1"_s);
        return window(u"Form2"_s);
    }
    QStringList groups() { return column("SELECT キー FROM コード WHERE 区分 = '名簿' ORDER BY ID"); }
    QStringList column(const char* sql)
    {
        QStringList values;
        for (const Row& row : db().query(sql))
            values << text(row[0]);
        return values;
    }
    QStringList mainGroupItems()
    {
        auto* box = main().findChild<QComboBox*>(u"Combo1"_s);
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        return items;
    }
};

TEST_F(GroupsDialogTest, AddRefusesEmptySlashReservedAndTakenNamesAndAddsOthers)
{
    store.addGroup(u"OB会"_s);
    start();
    QWidget* d = open();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle(), u"グループ追加／削除"_s);
    EXPECT_FALSE(main().isEnabled());
    EXPECT_TRUE(d->findChild<QLineEdit*>(u"Text1"_s)->isEnabled());
    EXPECT_FALSE(d->findChild<QComboBox*>(u"Combo1"_s)->isEnabled());

    const struct {
        QString name, refusal;
    } refused[] = {
        {QString(), u"追加グループ名称が入力されていません。"_s},
        {u"A/B"_s, u"グループ名称に'/'は使用できません。"_s},
        {u"全て"_s, u"グループ名称に'全て'は使用できません。"_s},
        {u"ob会"_s, u"グループ名称が既に設定されています。"_s},
    };
    for (const auto& c : refused) {
        d->findChild<QLineEdit*>(u"Text1"_s)->setText(c.name);
        click(d, u"Command1"_s);
        EXPECT_EQ(dialogs.shown.last(), c.refusal) << c.name.toStdString();
        EXPECT_EQ(window(u"Form2"_s), d) << "the dialog stays open";
    }
    EXPECT_EQ(groups(), QStringList{u"OB会"_s});

    d->findChild<QLineEdit*>(u"Text1"_s)->clear();
    typeText(d->findChild<QLineEdit*>(u"Text1"_s), u" 役員 "_s);
    click(d, u"Command1"_s);
    EXPECT_EQ(groups(), (QStringList{u"OB会"_s, u" 役員 "_s})) << "the name exactly as typed";
    EXPECT_EQ(mainGroupItems(), (QStringList{u"OB会"_s, u" 役員 "_s, u"全て"_s}));
    EXPECT_EQ(window(u"Form2"_s), nullptr);
    deleteClosedWindows();
    EXPECT_TRUE(main().isEnabled());
}

TEST_F(GroupsDialogTest, DeleteAsksThenRemovesTheGroupAndItsMembershipsOnly)
{
    const qint64 id = store.addRecord({{"姓", u"森"_s}});
    store.addGroup(u"OB会"_s);
    store.addGroup(u"役員"_s);
    store.addMember(u"OB会"_s, id);
    store.addMember(u"役員"_s, id);
    store.db().exec("INSERT INTO リスト一覧 (ID, 予備１) VALUES (?, 'クローン')", {id});
    start();
    QWidget* d = open();
    d->findChild<QRadioButton*>(u"Option1(1)"_s)->click();
    EXPECT_FALSE(d->findChild<QLineEdit*>(u"Text1"_s)->isEnabled());
    auto* box = d->findChild<QComboBox*>(u"Combo1"_s);
    ASSERT_TRUE(box->isEnabled());
    EXPECT_EQ(box->count(), 2) << "no 全て here";
    box->setCurrentIndex(0);

    click(d, u"Command1"_s);
    EXPECT_EQ(dialogs.shown.last(), u"グループ 'OB会' を削除します。よろしいですか。"_s);
    EXPECT_EQ(window(u"Form2"_s), d) << "No keeps the dialog open";
    EXPECT_EQ(groups().size(), 2);

    EXPECT_TRUE(backupsOf(store.path()).isEmpty()) << "No makes no backup";
    dialogs.answerNext(Dialogs::Answer::Yes);
    click(d, u"Command1"_s);
    EXPECT_EQ(groups(), QStringList{u"役員"_s});
    ASSERT_EQ(backupsOf(store.path()).size(), 1);
    EXPECT_EQ(Database(backupsOf(store.path()).first(), TestDatabase::key).query("SELECT キー FROM コード").size(), 2u)
        << "the backup holds the group deleted";
    EXPECT_EQ(column("SELECT coalesce(リスト名, 予備１) FROM リスト一覧 ORDER BY rowid"), (QStringList{u"役員"_s, u"クローン"_s}));
    EXPECT_EQ(db().query("SELECT ID FROM 名簿").size(), 1u);
    EXPECT_EQ(mainGroupItems(), (QStringList{u"役員"_s, u"全て"_s}));
}

} // namespace
