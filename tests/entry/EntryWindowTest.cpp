/*
 * Tests the entry window in its two modes. Search mode, opened by Command6 on the main window,
 * saves new entries and stays open. Single-record mode, opened by double-clicking a list row,
 * closes after saving. Records are seeded through the fixture's store before start(), which this
 * fixture extends so that the 全て group is chosen and every record is listed. The tests click named
 * buttons, type into Text1(k) boxes, and check the database, the main list, state() and the
 * messages collected in dialogs. Partner links, mail links, postal lookups, failing saves, focus
 * order and label layout each get their own test.
 */
#include "entry/EntryWindow.h"
#include "store/ReadingOrder.h"
#include "support/AppFixture.h"
#include "support/PostalFixture.h"
#include "support/RecordReader.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class EntryWindowTest : public AppFixture {
protected:
    void start()
    {
        AppFixture::start();
        // Every test needs all records listed, so the group is chosen here rather than in each
        // test.
        chooseGroup(main(), u"全て"_s);
    }
    EntryWindow* openSearch()
    {
        click(&main(), u"Command6"_s);
        return entry();
    }
    EntryWindow* openRow(int row)
    {
        doubleClickRow(main(), row);
        return entry();
    }
    static EntryWindow* entry() { return window<EntryWindow>(u"Form3"_s); }
    // As the checks against the list show, k indexes the Text1 array: 0 and 1 hold 姓 and 名, 9, 10
    // and 12 the partner's 姓, 名 and reading, 18 the postal code and 19 住所１.
    static QLineEdit* box(QWidget* w, int k) { return w->findChild<QLineEdit*>(u"Text1(%1)"_s.arg(k)); }
    static QString label(QWidget* w, const QString& name) { return w->findChild<QLabel*>(name)->text(); }
    static QComboBox* searchList(QWidget* w) { return w->findChild<QComboBox*>(u"Combo1"_s); }
    static bool enabled(QWidget* w, const QString& button) { return w->findChild<QPushButton*>(button)->isEnabled(); }

};

TEST_F(EntryWindowTest, SearchModeTypesAndSavesNewEntriesAndStaysOpen)
{
    start();
    main().move(40, 30);
    EntryWindow* w = openSearch();
    ASSERT_TRUE(w);
    EXPECT_FALSE(main().isEnabled());
    EXPECT_EQ(w->windowTitle(), u"名簿情報入力"_s);
    EXPECT_EQ(w->pos(), main().pos());
    EXPECT_EQ(box(w, 19)->geometry(), QRect(80, 320, 513, 24));
    EXPECT_EQ(label(w, u"Label1(22)"_s), u"ＦＡＸ"_s);
    EXPECT_EQ(label(w, u"Label2(1)"_s), u"副情報"_s);
    EXPECT_EQ(w->findChild<QPushButton*>(u"Command6(3)"_s)->text(), u"携帯メール"_s);

    click(w, u"Command1"_s);
    // Saving with no name only shows the required-field message.
    EXPECT_EQ(dialogs.shown, QStringList{u"姓／名が入力されていません。入力必須です。"_s});

    typeText(box(w, 0), u"高橋"_s);
    typeText(box(w, 1), u"健"_s);
    // Box 10 is the partner's given name, so this save lists two rows.
    typeText(box(w, 10), u"愛"_s);
    typeText(box(w, 19), u"大阪府"_s);
    click(w, u"Command1"_s);
    EXPECT_EQ(entry(), w) << "search mode stays open";
    EXPECT_EQ(box(w, 0)->text(), QString());
    EXPECT_EQ(box(w, 10)->text(), QString());
    ASSERT_EQ(main().listed().count(), 2) << "the main list follows the save";
    EXPECT_EQ(main().listed().rowAt(0).cells[RosterRow::Address1], u"大阪府"_s);

    // Each button opens its dialog over the entry and disables the entry until the dialog is
    // closed.
    for (const auto& [button, dialog] : {std::pair{u"Command6(2)"_s, u"Form4"_s}, {u"Command10"_s, u"Form12"_s}}) {
        click(w, button);
        EXPECT_FALSE(w->isEnabled()) << dialog.toStdString() << " is open over it";
        window(dialog)->close();
        deleteClosedWindows();
    }
    click(w, u"Command3"_s);
    // Command6(2) was the last mail button clicked, and クリア keeps it.
    EXPECT_EQ(w->lastMailSlot(), 2) << "クリア keeps the last mail button";
    EXPECT_EQ(w->groupPerson(), Person::Partner) << "クリア keeps the group dialog's person";

    click(w, u"Command5"_s);
    EXPECT_EQ(entry(), nullptr);
    deleteClosedWindows();
    // The main window is re-enabled once the closed entry window is deleted.
    EXPECT_TRUE(main().isEnabled());
}

TEST_F(EntryWindowTest, SearchListsCandidatesLoadsThemAndClearStartsAgain)
{
    // 101 records, two of them 伊藤. Readings い1000…い1100 fix their order.
    for (int i = 0; i < 101; ++i)
        store.addRecord({{"姓", i < 2 ? u"伊藤"_s : u"他"_s}, {"名", QString::number(i)}, {"ふりがな", u"い"_s + QString::number(1000 + i)}});
    start();
    EntryWindow* w = openSearch();

    // With no condition all 101 records match, which is over the limit.
    click(w, u"Command2"_s);
    EXPECT_EQ(dialogs.shown.last(), u"検索候補が多すぎます。条件を設定後、再検索してください。"_s);
    box(w, 0)->setText(u"佐々木"_s);
    click(w, u"Command2"_s);
    EXPECT_EQ(dialogs.shown.last(), u"条件に一致する検索候補がありません。条件を設定後、再検索してください。"_s);
    EXPECT_EQ(searchList(w)->count(), 0);

    box(w, 0)->setText(u"伊藤"_s);
    click(w, u"Command2"_s);
    // A blank first item, then the two 伊藤 as surname, ideographic space and given name.
    ASSERT_EQ(searchList(w)->count(), 3);
    EXPECT_EQ(searchList(w)->itemText(2), u"伊藤\u30001"_s);
    EXPECT_EQ(box(w, 1)->text(), u"0"_s) << "the first candidate is loaded";
    // Search is disabled while candidates are loaded; クリア enables it again.
    EXPECT_FALSE(enabled(w, u"Command2"_s));

    searchList(w)->setCurrentIndex(2);
    emit searchList(w)->activated(2);
    EXPECT_EQ(box(w, 1)->text(), u"1"_s);
    searchList(w)->setCurrentIndex(0);
    emit searchList(w)->activated(0);
    EXPECT_EQ(box(w, 1)->text(), u"1"_s) << "the blank item changes nothing";

    click(w, u"Command3"_s);
    EXPECT_TRUE(enabled(w, u"Command2"_s));
    EXPECT_EQ(searchList(w)->count(), 0);
    EXPECT_EQ(w->state().recordId, std::nullopt);
    EXPECT_EQ(box(w, 0)->text(), QString());

    db().exec("DELETE FROM 名簿 WHERE 名 = '100'");
    click(w, u"Command2"_s);
    // With one record deleted, the 100 remaining pass, and the list holds them plus the blank
    // item: 101. So 100 candidates are allowed and 101 are too many.
    EXPECT_EQ(searchList(w)->count(), 101) << "a hundred candidates are still listed";
}

TEST_F(EntryWindowTest, SingleRecordModeShowsTheRowAndClosesAfterSaving)
{
    // The partner carries 配偶者フラグ 1, and the primary stores the partner's id as text in 配偶者. もりはな
    // sorts before もりはやし, so the partner is row 0.
    const qint64 partner = store.addRecord({{"姓", u"森"_s}, {"名", u"花"_s}, {"ふりがな", u"もりはな"_s}, {"配偶者フラグ", 1}});
    store.addRecord({{"姓", u"森"_s}, {"名", u"林"_s}, {"ふりがな", u"もりはやし"_s}, {"郵便番号", u"111"_s},
                     {"配偶者", QString::number(partner)}});
    start();
    EntryWindow* w = openRow(0);
    ASSERT_TRUE(w);
    EXPECT_EQ(box(w, 1)->text(), u"花"_s) << "the partner row itself is shown";
    // The shared postal part of a partner is edited only through the primary.
    EXPECT_FALSE(box(w, 18)->isEnabled()) << "a partner's shared part is the primary's";
    for (const QString& b : {u"Command2"_s, u"Command3"_s, u"Command7"_s})
        EXPECT_FALSE(enabled(w, b)) << b.toStdString();
    EXPECT_FALSE(searchList(w)->isEnabled());
    click(w, u"Command5"_s);
    deleteClosedWindows();

    w = openRow(1);
    EXPECT_EQ(box(w, 1)->text(), u"林"_s);
    EXPECT_TRUE(box(w, 18)->isEnabled());
    EXPECT_EQ(box(w, 10)->text(), u"花"_s);
    box(w, 18)->setText(u"222"_s);
    click(w, u"Command1"_s);
    EXPECT_EQ(entry(), nullptr) << "single-record mode closes after saving";
    deleteClosedWindows();
    EXPECT_TRUE(main().isEnabled());
    EXPECT_EQ(main().listed().rowAt(0).cells[RosterRow::Zip], u"222"_s);
    // Saving 222 on the primary updates both rows' postal code.
    EXPECT_EQ(main().listed().rowAt(1).cells[RosterRow::Zip], u"222"_s) << "the partner shares the postal part";
}

TEST_F(EntryWindowTest, DeleteAsksFirstAndUnlinkDissolvesThePair)
{
    const qint64 partner = store.addRecord({{"名", u"花"_s}, {"ふりがな", u"b"_s}, {"配偶者フラグ", 1}});
    const qint64 id = store.addRecord({{"姓", u"森"_s}, {"名", u"林"_s}, {"ふりがな", u"a"_s}, {"配偶者", QString::number(partner)}});
    start();
    EntryWindow* w = openSearch();
    click(w, u"Command8"_s);
    EXPECT_EQ(dialogs.shown.last(), u"削除対象のデータがありません。"_s);
    click(w, u"Command4"_s);
    // Command4 shows nothing when no stored record is loaded.
    EXPECT_EQ(dialogs.shown.size(), 1) << "姓 does nothing without a stored record";

    box(w, 0)->setText(u"森"_s);
    click(w, u"Command2"_s);
    click(w, u"Command8"_s);
    EXPECT_EQ(dialogs.shown.last(), u"\"森\u3000林\" データを削除します。よろしいですか。"_s);
    // Without answerNext the dialog answers No, so nothing is deleted.
    EXPECT_EQ(recordIds(db()).size(), 2u) << "No keeps everything";

    dialogs.answerNext(Dialogs::Answer::Yes);
    click(w, u"Command4"_s);
    EXPECT_EQ(dialogs.shown.last(), u"情報リンクを解除しますか？"_s);
    // Unlinking leaves a single space in 配偶者 and sets the partner's flag to "0", and the entry's
    // partnerId is cleared.
    EXPECT_EQ(record(db(), id)[u"配偶者"_s], Value(u" "_s));
    EXPECT_EQ(record(db(), partner)[u"配偶者フラグ"_s], Value(u"0"_s));
    EXPECT_TRUE(enabled(w, u"Command2"_s));
    EXPECT_EQ(w->state().partnerId, std::nullopt);

    box(w, 0)->setText(u"森"_s);
    click(w, u"Command2"_s);
    dialogs.answerNext(Dialogs::Answer::Yes);
    click(w, u"Command8"_s);
    // Deleting the primary leaves its former partner. The window stays open in search mode with no
    // record loaded.
    EXPECT_EQ(recordIds(db()), std::vector<qint64>{partner});
    EXPECT_EQ(main().listed().count(), 1);
    EXPECT_EQ(w->state().recordId, std::nullopt);
    EXPECT_EQ(entry(), w);
}

TEST_F(EntryWindowTest, AFailedSaveIsReportedAndTheTypedEntryStays)
{
    start();
    // The trigger fires only on UPDATE, yet no record is left afterwards. So the save's insert is
    // undone together with the failed update, and the typed text stays in the box.
    db().exec("CREATE TRIGGER refuse BEFORE UPDATE ON 名簿 BEGIN SELECT RAISE(ABORT, 'disk says no'); END");
    EntryWindow* w = openSearch();
    box(w, 0)->setText(u"失敗"_s);
    click(w, u"Command1"_s);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown[0].contains(u"disk says no"_s));
    EXPECT_EQ(box(w, 0)->text(), u"失敗"_s);
    EXPECT_TRUE(recordIds(db()).empty());
}

TEST_F(EntryWindowTest, AListRefreshFailingAfterACommittedSaveSaysTheSaveIsDone)
{
    start();
    EntryWindow* w = openSearch();
    // Builds the reading order first, so that refreshing the list after the save must update 並び順,
    // where the trigger then fails.
    updateReadingOrder(db());
    // The list's reading order takes the new record's key; the save itself does not.
    db().exec("CREATE TRIGGER refuse BEFORE UPDATE ON 並び順 BEGIN SELECT RAISE(ABORT, 'disk says no'); END");
    typeText(box(w, 0), u"保存済"_s);
    click(w, u"Command1"_s);
    ASSERT_EQ(recordIds(db()).size(), 1u);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown[0].startsWith(u"登録は保存されましたが、"_s)) << dialogs.shown[0].toStdString();
    // The message must say the save is done and must not claim it was lost.
    EXPECT_FALSE(dialogs.shown[0].contains(u"保存されていません"_s));
    EXPECT_TRUE(dialogs.shown[0].contains(u"disk says no"_s));
}

TEST_F(EntryWindowTest, LoadedAndLinkedTextsShowFromTheirBeginning)
{
    const QString address = u"東京都千代田区千代田一丁目一番一号皇居外苑管理事務所気付十三番地の四五六"_s;
    const qint64 mail = store.addMail(u"a.very.long.address.of.someone@example.co.jp"_s);
    store.addRecord({{"姓", u"長"_s}, {"ふりがな", u"ながいながいよみがなのひと"_s}, {"住所１", address},
                     {"メール", QString::number(mail)}});
    start();
    EntryWindow* w = openRow(0);
    // Boxes filled with long text keep the cursor at 0, so each shows its beginning.
    for (int k : {3, 6, 19})
        EXPECT_EQ(box(w, k)->cursorPosition(), 0) << k;
    EXPECT_EQ(box(w, 19)->text(), address);
    w->setMailLink(3, u"another.very.long.address.of.a.partner@example.co.jp"_s, mail);
    EXPECT_EQ(box(w, 17)->cursorPosition(), 0);
}

TEST_F(EntryWindowTest, TypingStartsInTheSurnameBoxAndTabFollowsTheLayout)
{
    start();
    EntryWindow* w = openSearch();
    EXPECT_EQ(w->focusWidget(), box(w, 0)) << "on opening";

    QStringList chain;
    QWidget* control = box(w, 0);
    for (int i = 0; i < 14; ++i) {
        chain << control->objectName();
        // Skips controls that take no Tab focus or are hidden, as Tab would. This gives the first
        // 14 stops in layout order.
        do
            control = control->nextInFocusChain();
        while (!(control->focusPolicy() & Qt::TabFocus) || !control->isVisibleTo(w));
    }
    EXPECT_EQ(chain, (QStringList{u"Text1(0)"_s, u"Text1(1)"_s, u"Text1(2)"_s, u"CommandAddressing"_s, u"Command6(0)"_s,
                                  u"Text1(6)"_s, u"Text1(3)"_s, u"Text1(5)"_s, u"Text1(7)"_s, u"Text1(4)"_s,
                                  u"Command6(1)"_s, u"Text1(8)"_s, u"Command9"_s, u"Command4"_s}));

    box(w, 5)->setFocus();
    click(w, u"Command3"_s);
    // クリア and 登録 both return focus to the surname box, wherever it was.
    EXPECT_EQ(w->focusWidget(), box(w, 0)) << "after クリア";
    typeText(box(w, 0), u"林"_s);
    box(w, 5)->setFocus();
    click(w, u"Command1"_s);
    EXPECT_EQ(w->focusWidget(), box(w, 0)) << "after 登録";
}

TEST_F(EntryWindowTest, DialogsWriteIntoTheWindowWhileItIsDisabled)
{
    const qint64 mail = store.addMail(u"hana@example.jp"_s);
    const qint64 other = store.addRecord({{"姓", u"旧"_s}, {"名", u"花"_s}, {"ふりがな", u"きゅう"_s},
                                          {"携帯メール", QString::number(mail)}, {"郵便番号", u"999"_s}});
    const qint64 id = store.addRecord({{"姓", u"森"_s}, {"名", u"林"_s}, {"ふりがな", u"もり"_s}, {"郵便番号", u"111"_s}});
    start();
    EntryWindow* w = openRow(1);
    ASSERT_EQ(w->state().recordId, id);
    // While disabled, the window must still take values from dialogs.
    w->setEnabled(false);  // as while a link dialog is open
    EXPECT_TRUE(w->setPartnerFromRecord(other));
    w->setMailLink(0, u"hana@example.jp"_s, mail);
    w->setGroupLine(Person::Partner, u"会員/"_s);
    // An unknown record id returns false and leaves the partner set just before in place.
    EXPECT_FALSE(w->setPartnerFromRecord(424242));
    w->setEnabled(true);

    EXPECT_TRUE(box(w, 18)->isEnabled()) << "a disabled window is no partner record";
    // A partner takes the primary's surname and reading rather than its own 旧.
    EXPECT_EQ(box(w, 9)->text(), u"森"_s) << "the partner takes the primary's surname";
    EXPECT_EQ(box(w, 10)->text(), u"花"_s);
    EXPECT_EQ(box(w, 12)->text(), u"もり"_s) << "and reading";
    EXPECT_EQ(box(w, 17)->text(), u"hana@example.jp"_s);
    EXPECT_EQ(box(w, 18)->text(), u"111"_s) << "the shared part stays the primary's";
    EXPECT_EQ(w->state().partnerId, other);
    EXPECT_EQ(w->state().mailIds[0], mail);
    EXPECT_EQ(w->state().mailIds[3], mail);
    EXPECT_EQ(label(w, u"Label7(1)"_s), u"会員/"_s);

    click(w, u"Command1"_s);
    EXPECT_EQ(record(db(), id)[u"配偶者"_s], Value(QString::number(other)));
    EXPECT_EQ(record(db(), id)[u"メール"_s], Value(QString::number(mail)));
    // Saving links the pair: the partner gets the primary's postal code 111 and flag "1".
    EXPECT_EQ(record(db(), other)[u"郵便番号"_s], Value(u"111"_s));
    EXPECT_EQ(record(db(), other)[u"配偶者フラグ"_s], Value(u"1"_s));
}

TEST_F(EntryWindowTest, ALeftPostalCodeFillsAnEmptyAddressAndNotesWhatDisagrees)
{
    PostalFixture dictionaries;
    // The variable is set only around start(), so the dictionary folder is taken when the
    // application starts.
    qputenv("ROSTERA_POSTAL_DIR", QFile::encodeName(dictionaries.folder()));
    start();
    qunsetenv("ROSTERA_POSTAL_DIR");
    EntryWindow* w = openSearch();
    // A lookup asked before the index is built is answered once it is.
    box(w, 18)->setText(u"9999999"_s);
    emit box(w, 18)->editingFinished();
    // Asked before the index is built, the lookup is answered once the index is ready; the wait
    // allows up to 10 seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return label(w, u"Label9"_s) == u"この郵便番号は見つかりません"_s; }, 10000));
    const auto leaveCode = [&](const QString& code) {
        box(w, 18)->setText(code);
        emit box(w, 18)->editingFinished();
    };
    leaveCode(u"530-0001"_s);
    EXPECT_EQ(box(w, 19)->text(), u"大阪府大阪市北区梅田"_s);
    EXPECT_EQ(label(w, u"Label9"_s), QString());

    box(w, 19)->setText(u"東京都千代田区霞が関1-1"_s);
    // 5300001 without a hyphen is the same code as 530-0001, so the address it gives is compared
    // with the filled one.
    leaveCode(u"5300001"_s);
    EXPECT_EQ(box(w, 19)->text(), u"東京都千代田区霞が関1-1"_s) << "a filled address is never touched";
    EXPECT_EQ(label(w, u"Label9"_s), u"郵便番号と住所が一致しません"_s);
    typeText(box(w, 0), u"違"_s);
    click(w, u"Command1"_s);
    EXPECT_EQ(recordIds(db()).size(), 1u) << "the note never blocks 登録";

    // The code offers two addresses; choice 1 picks the second.
    dialogs.choices.push_back(1);
    leaveCode(u"0030022"_s);
    ASSERT_EQ(dialogs.offered.size(), 1);
    EXPECT_EQ(dialogs.offered[0].size(), 2);
    EXPECT_EQ(box(w, 19)->text(), u"北海道札幌市白石区南郷通南"_s);

    box(w, 19)->clear();
    leaveCode(u"9999999"_s);
    // An unknown code leaves the empty address empty and shows the not-found note.
    EXPECT_EQ(box(w, 19)->text(), QString());
    EXPECT_EQ(label(w, u"Label9"_s), u"この郵便番号は見つかりません"_s);
}

TEST_F(EntryWindowTest, EveryPostalNoteShowsWholeInItsLabel)
{
    start();
    EntryWindow* w = openSearch();
    auto* note = w->findChild<QLabel*>(u"Label9"_s);
    const QFontMetrics metrics(note->font());
    for (PostalVerdict verdict : {PostalVerdict::Disagrees, PostalVerdict::UnknownCode, PostalVerdict::Malformed}) {
        const QRect needed = metrics.boundingRect(note->contentsRect(), Qt::TextWordWrap, verdictNote(verdict));
        // Each verdict note, word-wrapped, fits the label's contents rectangle in both width and
        // height.
        EXPECT_LE(needed.width(), note->contentsRect().width()) << verdictNote(verdict).toStdString();
        EXPECT_LE(needed.height(), note->contentsRect().height()) << verdictNote(verdict).toStdString();
    }
    EXPECT_LE(note->geometry().bottom(), box(w, 19)->geometry().top()) << "clear of 住所１";
    // The note's right edge may reach one pixel past the ＴＥＬ caption's left edge.
    EXPECT_LE(note->geometry().right(), w->findChild<QLabel*>(u"Label1(21)"_s)->geometry().left() + 1)
        << "clear of the ＴＥＬ caption";
}

} // namespace
