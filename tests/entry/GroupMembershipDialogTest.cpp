#include "entry/EntryWindow.h"
#include "support/AppFixture.h"

#include <QListWidget>

using namespace Qt::StringLiterals;

namespace {

class GroupMembershipDialogTest : public AppFixture {
protected:
    // The entry window on the record (or, with no record, in search mode) and the group dialog of a person.
    QWidget* open(std::optional<int> row, const QString& groupButton = u"Command9"_s)
    {
        chooseGroup(main(), u"全て"_s);
        if (row)
            doubleClickRow(main(), *row);
        else
            click(&main(), u"Command6"_s);
        entry = window<EntryWindow>(u"Form3"_s);
        click(entry, groupButton);
        return window(u"Form12"_s);
    }
    static QStringList rows(QWidget* d, const QString& list)
    {
        auto* l = d->findChild<QListWidget*>(list);
        QStringList texts;
        for (int i = 0; i < l->count(); ++i)
            texts << l->item(i)->text();
        return texts;
    }
    static void choose(QWidget* d, const QString& list, int row) { d->findChild<QListWidget*>(list)->setCurrentRow(row); }
    QStringList memberships(qint64 id)
    {
        QStringList names;
        for (const Row& row : db().query("SELECT リスト名 FROM リスト一覧 WHERE ID = ? ORDER BY rowid", {id}))
            names << text(row[0]);
        return names;
    }
    QString groupLine(int person) { return entry->findChild<QLabel*>(u"Label7(%1)"_s.arg(person))->text(); }

    EntryWindow* entry = nullptr;
};

TEST_F(GroupMembershipDialogTest, AddsAGroupOnceAndOkRewritesMembershipsAndTheLine)
{
    for (const QString& g : {u"A"_s, u"B"_s, u"C"_s})
        store.addGroup(g);
    const qint64 id = store.addRecord({{"姓", u"森"_s}});
    store.addMember(u"A"_s, id);
    store.addMember(u"C"_s, id);
    start();
    QWidget* d = open(0);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle(), u"グループ設定"_s);
    EXPECT_FALSE(entry->isEnabled());
    EXPECT_EQ(rows(d, u"MSFlexGrid1"_s), (QStringList{u"A"_s, u"B"_s, u"C"_s}));
    EXPECT_EQ(rows(d, u"MSFlexGrid2"_s), (QStringList{u"A"_s, u"C"_s}));

    choose(d, u"MSFlexGrid1"_s, 1);
    click(d, u"Command1"_s);
    click(d, u"Command1"_s);
    EXPECT_EQ(rows(d, u"MSFlexGrid2"_s), (QStringList{u"A"_s, u"C"_s, u"B"_s})) << "the same group twice adds once";
    click(d, u"Command3"_s);
    EXPECT_EQ(memberships(id), (QStringList{u"A"_s, u"C"_s, u"B"_s}));
    EXPECT_EQ(groupLine(0), u"A/C/B/"_s);
    deleteClosedWindows();
    EXPECT_TRUE(entry->isEnabled());
}

TEST_F(GroupMembershipDialogTest, RemovingLeavesAnEmptyRowThatIsNeverStoredAndCancelChangesNothing)
{
    store.addGroup(u"A"_s);
    const qint64 id = store.addRecord({{"姓", u"森"_s}});
    store.addMember(u"A"_s, id);
    start();
    QWidget* d = open(0);
    choose(d, u"MSFlexGrid2"_s, 0);
    click(d, u"Command2"_s);
    EXPECT_EQ(rows(d, u"MSFlexGrid2"_s), QStringList{QString()});
    click(d, u"Command4"_s);
    EXPECT_EQ(memberships(id), QStringList{u"A"_s}) << "キャンセル";
    deleteClosedWindows();

    click(entry, u"Command9"_s);
    d = window(u"Form12"_s);
    click(d, u"Command2"_s);
    click(d, u"Command1"_s);
    EXPECT_EQ(rows(d, u"MSFlexGrid2"_s), (QStringList{QString(), u"A"_s})) << "the empty row stays first";
    click(d, u"Command3"_s);
    EXPECT_EQ(memberships(id), QStringList{u"A"_s}) << "no membership with an empty name";
    EXPECT_EQ(groupLine(0), u"A/"_s);
}

TEST_F(GroupMembershipDialogTest, OkForAPersonNotRegisteredWritesNothingAndSaysSo)
{
    store.addGroup(u"A"_s);
    start();
    QWidget* d = open(std::nullopt, u"Command10"_s);
    EXPECT_EQ(rows(d, u"MSFlexGrid2"_s), QStringList{QString()});
    click(d, u"Command1"_s);
    click(d, u"Command3"_s);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown[0].contains(u"先に登録"_s));
    EXPECT_TRUE(db().query("SELECT ID FROM リスト一覧").empty());
    EXPECT_EQ(window(u"Form12"_s), d);
}

} // namespace
