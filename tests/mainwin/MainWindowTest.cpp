#include "app/App.h"
#include "csv/CodePage.h"
#include "mainwin/MainWindow.h"
#include "postal/PostalData.h"
#include "support/MainWindowDriver.h"
#include "store/Parameters.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class MainWindowTest : public testing::Test {
protected:
    void start()
    {
        app = std::make_unique<App>(store.release(), dialogs);
        app->mainWindow().show();
    }
    MainWindow& window() { return app->mainWindow(); }
    Database& db() { return app->database(); }
    QTableView* list() { return window().findChild<QTableView*>(u"MSFlexGrid1"_s); }
    QStringList listedNames()
    {
        QStringList names;
        for (int row = 0; row < window().listed().count(); ++row)
            names << window().listed().rowAt(row).cells[RosterRow::Name];
        return names;
    }

    TestDatabase store;
    ScriptedDialogs dialogs;
    std::unique_ptr<App> app;
};

TEST_F(MainWindowTest, OpensAsDesignedOnAnEmptyDatabase)
{
    store.addGroup(u"OB会"_s);
    store.addGroup(u"役員'\"*"_s);
    start();
    MainWindow& w = window();
    EXPECT_EQ(w.windowTitle(), u"Rostera Ver1.11"_s);
    EXPECT_EQ(w.size(), QSize(607, 383));
    EXPECT_EQ(w.pos(), QPoint(0, 0));
    EXPECT_EQ(readParameter(db(), u"TOPxm"_s), u"0"_s);
    EXPECT_EQ(readParameter(db(), u"TOPym"_s), u"0"_s);

    const QList<std::pair<QString, QString>> buttons{{u"Command1"_s, u"設定"_s}, {u"Command6"_s, u"名簿編集"_s},
        {u"Command4"_s, u"終了"_s}, {u"Command5"_s, u"グループＩ／Ｅ"_s}, {u"Command7"_s, u"グループ編集"_s},
        {u"Command3"_s, u"グループ印刷"_s}, {u"Command9"_s, u"年賀状履歴"_s}, {u"Command10"_s, u"郵便番号更新"_s}};
    for (const auto& [name, caption] : buttons)
        EXPECT_EQ(w.findChild<QPushButton*>(name)->text(), caption) << name.toStdString();
    EXPECT_EQ(w.findChild<QPushButton*>(u"Command3"_s)->geometry(), QRect(520, 40, 81, 25));
    EXPECT_EQ(countText(w), u"件"_s);
    EXPECT_EQ(w.findChild<QLabel*>(u"Label1(0)"_s)->font().family(), u"ＭＳ Ｐゴシック"_s);

    auto* box = w.findChild<QComboBox*>(u"Combo1"_s);
    ASSERT_EQ(box->count(), 3);
    EXPECT_EQ(box->itemText(1), u"役員'\"*"_s);
    EXPECT_EQ(box->itemText(2), u"全て"_s);
    EXPECT_EQ(w.chosenGroup(), QString());

    QHeaderView* header = list()->horizontalHeader();
    EXPECT_EQ(list()->model()->columnCount(), 14);
    EXPECT_TRUE(list()->isColumnHidden(0));
    EXPECT_EQ(list()->model()->headerData(13, Qt::Horizontal).toString(), u"備考２"_s);
    EXPECT_EQ(header->sectionSize(7), 200);
    EXPECT_EQ(list()->model()->rowCount(), 0);
}

TEST_F(MainWindowTest, RefreshListsAllOrOneGroupWithMailAddresses)
{
    const qint64 mail = store.addMail(u"taro@example.jp"_s);
    const qint64 mobile = store.addMail(u"taro@docomo.ne.jp"_s);
    const qint64 taro = store.addRecord({{"姓", u"山田"_s}, {"名", u"太郎"_s}, {"ふりがな", u"やまだたろう"_s},
        {"メール", QString::number(mail)}, {"携帯メール", QString::number(mobile)}, {"旧姓", u" "_s},
        {"郵便番号", u"100-0001"_s}, {"入学年度", u"1990"_s}, {"サークルネーム", u"テニス"_s}});
    const qint64 hanako = store.addRecord({{"姓", u"山田"_s}, {"名", u"花子"_s}, {"ふりがな", u"ヤマダハナコ"_s},
        {"メール", u"9999"_s}, {"携帯メール", u" "_s}, {"配偶者フラグ", 1}});
    store.addRecord({{"名", u"一郎"_s}, {"ふりがな", u"いちろう"_s}});
    store.addGroup(u"OB会"_s);
    store.addGroup(u"空"_s);
    store.addMember(u"OB会"_s, taro);
    store.addMember(u"OB会"_s, hanako);
    start();
    MainWindow& w = window();

    chooseGroup(w, u"全て"_s);
    EXPECT_EQ(listedNames(), (QStringList{u"　一郎"_s, u"山田　太郎"_s, u"山田　花子"_s}));
    EXPECT_EQ(countText(w), u"3件"_s);
    const RosterRow t = w.listed().rowAt(1);
    EXPECT_EQ(t.cells[RosterRow::Id], QString::number(taro));
    EXPECT_EQ(t.cells[RosterRow::Mail], u"taro@example.jp"_s);
    EXPECT_EQ(t.cells[RosterRow::MobileMail], u"taro@docomo.ne.jp"_s);
    EXPECT_EQ(t.cells[RosterRow::FormerName], u" "_s) << "a stored space shows as a space";
    EXPECT_EQ(t.cells[RosterRow::Zip], u"100-0001"_s);
    EXPECT_EQ(t.cells[RosterRow::CircleName], u"テニス"_s);
    EXPECT_EQ(t.cells[RosterRow::EntryYear], u"1990"_s);
    const RosterRow h = w.listed().rowAt(2);
    EXPECT_EQ(h.cells[RosterRow::Mail], QString()) << "a missing mail row gives an empty cell";
    EXPECT_EQ(h.cells[RosterRow::MobileMail], QString());
    EXPECT_EQ(h.cells[RosterRow::FormerName], QString()) << "NULL gives an empty cell";
    EXPECT_EQ(h.cells[RosterRow::Reading], u"ヤマダハナコ"_s) << "NULL does not shift later cells";
    EXPECT_TRUE(h.partnerFlag);
    EXPECT_EQ(list()->model()->index(2, 3).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));

    chooseGroup(w, u"OB会"_s);
    EXPECT_EQ(listedNames(), (QStringList{u"山田　太郎"_s, u"山田　花子"_s}));
    EXPECT_EQ(countText(w), u"2件"_s);

    chooseGroup(w, u"空"_s);
    EXPECT_TRUE(w.listed().count() == 0);
    EXPECT_EQ(countText(w), u"0件"_s);
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(MainWindowTest, DoubleClickOnARowAsksForTheEntryWindowWithItsId)
{
    const qint64 id = store.addRecord({{"姓", u"佐藤"_s}});
    start();
    QSignalSpy requests(&window(), &MainWindow::entryRequested);
    chooseGroup(window(), u"全て"_s);
    doubleClickRow(window(), 0);
    ASSERT_EQ(requests.count(), 1);
    EXPECT_EQ(window().openMode(), id);
    EXPECT_FALSE(window().isEnabled()) << "disabled while the entry window is open";
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == u"Form3"_s)
            w->close();
    }
    deleteClosedWindows();
    EXPECT_TRUE(window().isEnabled());

    QTest::mouseClick(window().findChild<QPushButton*>(u"Command6"_s), Qt::LeftButton);
    EXPECT_EQ(requests.count(), 2);
    EXPECT_EQ(window().openMode(), std::nullopt) << "search mode";
}

TEST_F(MainWindowTest, AFailedQueryIsReportedAndTheWindowGoesOn)
{
    store.addRecord({{"姓", u"佐藤"_s}});
    start();
    db().exec("DROP TABLE メール");
    chooseGroup(window(), u"全て"_s);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    list()->viewport()->repaint();  // the rows are read as they are shown; the failure is told after the paint
    QCoreApplication::processEvents();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown[0].contains(u"no such table: メール"_s)) << dialogs.shown[0].toStdString();
    EXPECT_TRUE(window().isVisible());
}

struct PositionCase {
    QPoint moveTo;
    QString storedLeft, storedTop;
};

class MainWindowPositionTest : public MainWindowTest, public testing::WithParamInterface<PositionCase> {};

TEST_P(MainWindowPositionTest, StoresOnlyPositiveEdgesOnClose)
{
    readOrInsertParameter(store.db(), u"TOPxm"_s, u"300"_s);
    readOrInsertParameter(store.db(), u"TOPym"_s, u"450"_s);
    start();
    EXPECT_EQ(window().pos(), QPoint(20, 30)) << "restored from TOPxm/TOPym";
    QSignalSpy closed(&window(), &MainWindow::closed);
    window().move(GetParam().moveTo);
    QTest::mouseClick(window().findChild<QPushButton*>(u"Command4"_s), Qt::LeftButton);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(readParameter(db(), u"TOPxm"_s), GetParam().storedLeft);
    EXPECT_EQ(readParameter(db(), u"TOPym"_s), GetParam().storedTop);
}

INSTANTIATE_TEST_SUITE_P(Edges, MainWindowPositionTest, testing::Values(
    PositionCase{{100, 50}, u"1500"_s, u"750"_s},
    PositionCase{{0, 50}, u"300"_s, u"750"_s},
    PositionCase{{100, 0}, u"1500"_s, u"450"_s},
    PositionCase{{-40, -3}, u"300"_s, u"450"_s}));

} // namespace

namespace {

// 郵便番号更新 builds the data from the files chosen; a refused file leaves it as it was.
TEST_F(MainWindowTest, ThePostalUpdateButtonBuildsTheDataOrSaysWhyNot)
{
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    const auto restore = qScopeGuard([] { qunsetenv("XDG_DATA_HOME"); });
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile f(data.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    };
    const QString area = write(u"KEN_ALL.CSV"_s, toCp932(u"13101,\"100  \",\"1000005\",\"ﾄｳｷｮｳﾄ\",\"ﾁﾖﾀﾞｸ\",\"ﾏﾙﾉｳﾁ\",\"東京都\","
                                                          u"\"千代田区\",\"丸の内\",0,0,1,0,0,0\r\n"_s));
    const QString cut = write(u"cut.csv"_s, toCp932(u"13101,\"100  \",\"1000005\",\"ﾄｳｷｮｳﾄ\""_s));
    start();
    dialogs.chooseFileNext(cut);
    QTest::mouseClick(window().findChild<QPushButton*>(u"Command10"_s), Qt::LeftButton);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown[0].startsWith(u"cut.csv は使えません。"_s)) << dialogs.shown[0].toStdString();
    EXPECT_FALSE(QFile::exists(data.filePath(u"Rostera/postal/"_s + postalDataFileName)));

    dialogs.chooseFileNext(area);
    QTest::mouseClick(window().findChild<QPushButton*>(u"Command10"_s), Qt::LeftButton);
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_TRUE(dialogs.shown[1].startsWith(u"郵便番号のデータを更新しました（地域 1 件"_s)) << dialogs.shown[1].toStdString();
    QFile built(data.filePath(u"Rostera/postal/"_s + postalDataFileName));
    ASSERT_TRUE(built.open(QIODevice::ReadOnly));
    EXPECT_TRUE(built.readAll().contains(u"1000005 /東京都千代田区丸の内/"_s.toUtf8()));
}

} // namespace
