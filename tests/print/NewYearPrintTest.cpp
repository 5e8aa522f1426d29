/*
 * Tests 年賀状 runs from the print frame, end to end. SetUp makes a group 会員 of three records, 青木, 上田
 * and 佐藤; openNewYearRun starts the application, opens the print frame from the main window's
 * Command3 button and sets the year and the card type. Each test reads LeftOutLabel, prints to a
 * PDF in a temporary folder, pulls the PDF's text back out, and reads newYearMarks to see which
 * cards were recorded as sent. ScriptedDialogs gives out queued answers, so chooseFileNext and
 * answerNext must be set before the click that asks.
 */
#include "mainwin/MainWindow.h"
#include "print/LeftOutNote.h"
#include "print/PrintFrame.h"
#include "print/PrintPanel.h"
#include "roster/NewYearHistory.h"
#include "support/AppFixture.h"
#include "support/PdfText.h"
#include "support/MainWindowDriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QProcess>
#include <QProgressDialog>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

constexpr int year = 2027;

// A group of three: 青木 sent a mourning notice for the year, 上田 stopped the year before.
class NewYearPrintTest : public AppFixture {
protected:
    void SetUp() override
    {
        store.addGroup(u"会員"_s);
        for (const char16_t* name : {u"青木", u"上田", u"佐藤"}) {
            // The reading is the surname itself, so reading order is 青木, 上田, 佐藤, and ids keep that
            // order.
            const qint64 id = store.addRecord({{"姓", QString::fromUtf16(name)}, {"名", u"様子"_s}, {"ふりがな", QString::fromUtf16(name)}});
            ids << id;
            store.addMember(u"会員"_s, id);
        }
        setNewYearMark(store.db(), ids[0], year, NewYearMark::Mourning, true);
        // 上田's stop begins in 2026, so it still holds in 2027 and 2028.
        setStoppedFrom(store.db(), ids[1], year - 1);
    }
    // The print screen for the group, set to 年賀状 for the year.
    QWidget* openNewYearRun()
    {
        start();
        chooseGroup(main(), u"会員"_s);
        click(&main(), u"Command3"_s);
        QWidget* frame = window(u"MDIForm1"_s);
        frame->findChild<QSpinBox*>(u"YearBox"_s)->setValue(year);
        auto* type = frame->findChild<QComboBox*>(u"Combo2"_s);
        type->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, so the test emits it to run the frame's handler
        // as a user's choice would.
        emit type->activated(1);
        return frame;
    }
    QString leftOut(QWidget* frame) { return frame->findChild<QLabel*>(u"LeftOutLabel"_s)->text(); }
    bool sent(qint64 id) { return newYearMarks(db(), year).value(id).sent; }

    QList<qint64> ids;
    // The PDFs go here, and the folder is removed with the fixture.
    QTemporaryDir dir;
};

TEST_F(NewYearPrintTest, TheNewYearRunLeavesOutMourningAndStoppedAndSaysSo)
{
    QWidget* frame = openNewYearRun();
    // 青木 is left out for mourning and 上田 for the stop, so only 佐藤 is printed.
    EXPECT_EQ(leftOut(frame), u"除外：喪中 1 件、じまい 1 件"_s);
    dialogs.chooseFileNext(dir.filePath(u"cards.pdf"_s));
    click(frame, u"Command1"_s);
    const QString printed = pdfPlainText(dir.filePath(u"cards.pdf"_s));
    EXPECT_TRUE(printed.contains(u"佐藤"_s));
    EXPECT_FALSE(printed.contains(u"青木"_s));
    EXPECT_FALSE(printed.contains(u"上田"_s));

    // Including everyone leaves nothing out for the year.
    frame->findChild<QCheckBox*>(u"IncludeAllBox"_s)->setChecked(true);
    EXPECT_EQ(leftOut(frame), u"%1 年の除外はありません"_s.arg(year));
    frame->findChild<QCheckBox*>(u"IncludeAllBox"_s)->setChecked(false);
    frame->findChild<QSpinBox*>(u"YearBox"_s)->setValue(year + 1);
    // In 2028 青木's mourning, recorded for 2027 only, no longer applies, while 上田's stop still
    // does.
    EXPECT_EQ(leftOut(frame), u"除外：じまい 1 件"_s) << "the mourning was for the year before";
}

TEST_F(NewYearPrintTest, TheFollowUpCardsGoToThoseWhoseCardCameUnanswered)
{
    // 佐藤's card came in 2027 and has not been answered.
    setNewYearMark(store.db(), ids[2], year, NewYearMark::Received, true);
    QWidget* frame = openNewYearRun();
    auto* type = frame->findChild<QComboBox*>(u"Combo2"_s);
    type->setCurrentIndex(0);  // answered as a normal postcard
    emit type->activated(0);
    auto* whom = frame->findChild<QComboBox*>(u"RecipientsBox"_s);
    // Index 1 of RecipientsBox is the follow-up choice; on a normal postcard the two not owed an
    // answer count as 対象外.
    whom->setCurrentIndex(1);
    emit whom->activated(1);
    EXPECT_EQ(leftOut(frame), u"除外：対象外 2 件"_s);
    dialogs.chooseFileNext(dir.filePath(u"answers.pdf"_s));
    // Yes answers the question whether to record the printed cards as sent.
    dialogs.answerNext(Dialogs::Answer::Yes);
    click(frame, u"Command1"_s);
    EXPECT_TRUE(pdfPlainText(dir.filePath(u"answers.pdf"_s)).contains(u"佐藤"_s));
    EXPECT_TRUE(sent(ids[2])) << "the answer is recorded as sent";
    // Once 佐藤 is recorded as sent, no card is left unanswered, so all three count as 対象外.
    EXPECT_EQ(leftOut(frame), u"除外：対象外 3 件"_s) << "answered: nobody is left to answer";
}

// 寒中見舞い: the year's mourners and the partner on their card, on postcards;
// not on 年賀状, and never recorded as sent.
TEST_F(NewYearPrintTest, TheMourningChoicePrintsTheYearsMournersAndRecordsNothing)
{
    const qint64 hanako = store.addRecord({{"姓", u"伊藤"_s}, {"名", u"花子"_s}, {"ふりがな", u"いとう"_s}, {"配偶者フラグ", 1}});
    // 一郎 names 花子's ID as his partner, so his card carries her mourning, as the 伊藤 check below
    // shows.
    const qint64 ichiro = store.addRecord({{"姓", u"伊藤"_s}, {"名", u"一郎"_s}, {"ふりがな", u"いとう"_s}, {"配偶者", QString::number(hanako)}});
    for (const qint64 id : {hanako, ichiro})
        store.addMember(u"会員"_s, id);
    setNewYearMark(store.db(), hanako, year, NewYearMark::Mourning, true);
    // Mourning for the year before does not count, so 佐藤 is not printed.
    setNewYearMark(store.db(), ids[2], year - 1, NewYearMark::Mourning, true);  // 佐藤, the year before
    QWidget* frame = openNewYearRun();
    auto* whom = frame->findChild<QComboBox*>(u"RecipientsBox"_s);
    whom->setCurrentIndex(whom->findText(u"喪中の方（寒中見舞い）"_s));
    emit whom->activated(whom->currentIndex());
    click(frame, u"Command1"_s);  // on 年賀状: refused before any file is asked for
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown[0].startsWith(u"喪中の方には年賀状を印刷しません。"_s)) << dialogs.shown[0].toStdString();

    auto* type = frame->findChild<QComboBox*>(u"Combo2"_s);
    type->setCurrentIndex(0);  // 官製はがき
    emit type->activated(0);
    // On a postcard 上田 and 佐藤 count as 対象外.
    EXPECT_EQ(leftOut(frame), u"除外：対象外 2 件"_s);
    dialogs.chooseFileNext(dir.filePath(u"mourning.pdf"_s));
    click(frame, u"Command1"_s);
    const QString printed = pdfPlainText(dir.filePath(u"mourning.pdf"_s));
    for (const QString& name : {u"青木"_s, u"伊藤"_s})  // 伊藤's card: his wife's mourning
        EXPECT_TRUE(printed.contains(name)) << name.toStdString();
    for (const QString& name : {u"上田"_s, u"佐藤"_s})
        EXPECT_FALSE(printed.contains(name)) << name.toStdString();
    EXPECT_EQ(dialogs.shown.size(), 1) << "nothing offered to record";
    for (const qint64 id : {ids[0], hanako, ichiro})
        EXPECT_FALSE(sent(id));
}

// Whether the label shows the text whole: wrapped to its width, within its height.
bool showsWhole(const QLabel& label, const QString& text)
{
    // The label must wrap words, and the bounding rectangle of the wrapped text must fit both the
    // width and the height of the label's contents.
    const QRect room = label.contentsRect();
    const QRect needed = QFontMetrics(label.font()).boundingRect(room, int(label.alignment()) | Qt::TextWordWrap, text);
    return label.wordWrap() && needed.width() <= room.width() && needed.height() <= room.height();
}

// Every reason at once, in a follow-up 年賀状 run, and four-digit counts of each.
TEST_F(NewYearPrintTest, TheLeftOutLineShowsWholeUnderTheChoices)
{
    QWidget* frame = openNewYearRun();
    auto* whom = frame->findChild<QComboBox*>(u"RecipientsBox"_s);
    whom->setCurrentIndex(1);
    emit whom->activated(1);
    const QLabel& label = *frame->findChild<QLabel*>(u"LeftOutLabel"_s);
    // A follow-up 年賀状 run gives all three reasons at once: 青木 mourning, 上田 stopped, 佐藤 not owed an
    // answer.
    EXPECT_EQ(label.text(), u"除外：喪中 1 件、じまい 1 件、対象外 1 件"_s);
    EXPECT_TRUE(showsWhole(label, label.text()));
    // Builds the note for 9999 of each reason, the longest four-digit counts can make, and checks
    // that it fits the same label.
    const QString longest = leftOutNote({9999, 9999, 9999}, {year, Recipients::ReceivedNotSent, true});
    EXPECT_TRUE(showsWhole(label, longest)) << longest.toStdString();
}

// What is recorded after a run: only a completed run asks, and only yes records.
TEST_F(NewYearPrintTest, OnlyACompletedRunRecordsTheCardsAsSent)
{
    QWidget* frame = openNewYearRun();
    // A folder named folder.pdf makes writing the file fail, so the run ends with an error and
    // asks nothing.
    QDir(dir.path()).mkdir(u"folder.pdf"_s);
    dialogs.chooseFileNext(dir.filePath(u"folder.pdf"_s));  // fails: a folder
    click(frame, u"Command1"_s);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown[0].startsWith(u"印刷できませんでした。"_s));

    auto* includeAll = frame->findChild<QCheckBox*>(u"IncludeAllBox"_s);
    // Printing everyone gives three cards, so the progress dialog is still up between them when
    // the cancel arrives.
    includeAll->setChecked(true);  // three cards: the cancel is seen between them
    dialogs.chooseFileNext(dir.filePath(u"cancelled.pdf"_s));
    // Fires once the event loop runs during printing and cancels every progress dialog it finds.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* progress = qobject_cast<QProgressDialog*>(w))
                progress->cancel();
        }
    });
    click(frame, u"Command1"_s);
    EXPECT_EQ(dialogs.shown.size(), 1) << "a cancelled run asks nothing";
    EXPECT_FALSE(sent(ids[0]) || sent(ids[1]) || sent(ids[2]));
    includeAll->setChecked(false);

    dialogs.chooseFileNext(dir.filePath(u"declined.pdf"_s));
    dialogs.answerNext(Dialogs::Answer::No);
    click(frame, u"Command1"_s);
    ASSERT_EQ(dialogs.shown.size(), 2);
    // Only 佐藤 was printed, so the question counts one card; No leaves nothing recorded.
    EXPECT_EQ(dialogs.shown[1], u"%1 年に送ったと記録しますか？（1 件）"_s.arg(year));
    EXPECT_FALSE(sent(ids[2]));

    dialogs.chooseFileNext(dir.filePath(u"done.pdf"_s));
    dialogs.answerNext(Dialogs::Answer::Yes);
    click(frame, u"Command1"_s);
    // Yes adds the question and then a confirmation, so the list grows from two messages to four.
    ASSERT_EQ(dialogs.shown.size(), 4);
    EXPECT_EQ(dialogs.shown[3], u"%1 年に送ったと 1 件記録しました。保存済みです。"_s.arg(year));
    EXPECT_TRUE(sent(ids[2]));
    EXPECT_FALSE(sent(ids[0]) || sent(ids[1])) << "those left out were not sent a card";
}

} // namespace
