#include "layouts/PrintValues.h"
#include "mainwin/MainWindow.h"
#include "output/PrintFace.h"
#include "print/PrintFrame.h"
#include "output/PrintOutput.h"
#include "print/PrintPanel.h"
#include "print/PrintRun.h"
#include "store/Parameters.h"
#include "support/PdfText.h"
#include "support/StandardProfile.h"
#include "support/AppFixture.h"
#include "support/PostalFixture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QProgressDialog>
#include <QTimer>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// The page sizes (points) of a PDF file, one per page.
QList<QSizeF> pdfPages(const QString& path)
{
    QProcess info;
    info.start(u"pdfinfo"_s, {u"-f"_s, u"1"_s, u"-l"_s, u"9999"_s, path});
    info.waitForFinished(30000);
    QList<QSizeF> pages;
    static const QRegularExpression page(u"Page +\\d+ size: +([\\d.]+) x ([\\d.]+) pts"_s);
    for (auto it = page.globalMatch(QString::fromUtf8(info.readAllStandardOutput())); it.hasNext();) {
        const auto m = it.next();
        pages << QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    return pages;
}

class PrintScreenTest : public AppFixture {
protected:
    // A group of three, chosen in the main window.
    void SetUp() override
    {
        store.addGroup(u"会員"_s);
        store.addGroup(u"空"_s);
        for (const char16_t* name : {u"あ", u"い", u"う"})
            store.addMember(u"会員"_s, store.addRecord({{"姓", QString::fromUtf16(name)}, {"ふりがな", QString::fromUtf16(name)}}));
    }
    QWidget* open()
    {
        chooseGroup(main(), u"会員"_s);
        click(&main(), u"Command3"_s);
        return window(u"MDIForm1"_s);
    }
    PrintPanel& panel(QWidget* frame) { return static_cast<PrintFrame*>(frame)->panel(); }
    PrintValues& values() { return app->printValues(); }

    QTemporaryDir dir;
};

TEST_F(PrintScreenTest, OpensOnlyForAGroupWithMembersAndSetsUpThePanel)
{
    start();
    for (const QString& group : {QString(), u"全て"_s, u"空"_s}) {
        if (!group.isEmpty())
            chooseGroup(main(), group);
        click(&main(), u"Command3"_s);
        EXPECT_EQ(window(u"MDIForm1"_s), nullptr) << group.toStdString();
    }
    QWidget* frame = open();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->windowTitle(), u"印刷画面"_s);
    EXPECT_FALSE(main().isEnabled());
    EXPECT_EQ(readParameter(db(), u"敬称"_s), u"様"_s) << "opening stored the codes missing: a new roster addresses with 様";
    EXPECT_EQ(values().labelset, (std::array<int, 8>{3, 6, 5, 7, 60, 30, 5, 15}));
    EXPECT_EQ(panel(frame).currentRow(), 1);
    EXPECT_EQ(panel(frame).printType(), PrintType::OfficialPostcard);
    EXPECT_EQ(frame->findChild<QLabel*>(u"Label3"_s)->text(), u"はがきサイズ\u300090%"_s);
    auto* type = frame->findChild<QComboBox*>(u"Combo2"_s);
    type->setCurrentIndex(3);
    emit type->activated(3);
    EXPECT_EQ(frame->findChild<QLabel*>(u"Label3"_s)->text(), u"Ａ４サイズ\u300045%"_s);
    EXPECT_FALSE(frame->findChild<QPushButton*>(u"Command5"_s)->isEnabled());
    EXPECT_FALSE(frame->findChild<QComboBox*>(u"Combo3"_s)->isVisible());
    EXPECT_TRUE(frame->findChild<QComboBox*>(u"Combo4"_s)->isVisible());

    values().labelset[0] = 2;  // as the label settings would
    click(frame, u"Command3"_s);
    deleteClosedWindows();
    EXPECT_TRUE(main().isEnabled());
    EXPECT_EQ(readParameter(db(), u"Combo1"_s), u"IPAMincho"_s) << "closing stores the face used: a Japanese Mincho by default";
    frame = open();
    EXPECT_EQ(values().labelset[0], 2) << "the geometry of the run is kept";
}

TEST_F(PrintScreenTest, SteppingStopsAtBothEndsWithoutTouchingTheRunWord)
{
    start();
    QWidget* frame = open();
    const auto runWord = [&] { return panel(frame).runWord(); };
    click(frame, u"Command6"_s);
    EXPECT_EQ(panel(frame).currentRow(), 1);
    EXPECT_EQ(runWord(), RunWord::None) << "＜ on the first record";
    click(frame, u"Command5"_s);
    click(frame, u"Command5"_s);
    EXPECT_EQ(panel(frame).currentRow(), 3);
    EXPECT_EQ(runWord(), RunWord::Forward);
    click(frame, u"Command6"_s);
    EXPECT_EQ(runWord(), RunWord::Back);
    click(frame, u"Command5"_s);
    click(frame, u"Command5"_s);
    EXPECT_EQ(panel(frame).currentRow(), 3) << "＞ on the last record";
    EXPECT_EQ(runWord(), RunWord::Forward);
}

TEST_F(PrintScreenTest, PrintSettingsStoreASpaceForEveryEmptyFieldAndCancelStoresNothing)
{
    start();
    QWidget* frame = open();
    click(frame, u"Command4"_s);
    QWidget* settings = window(u"Form9"_s);
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->windowTitle(), u"印刷設定"_s);
    EXPECT_FALSE(frame->isEnabled());
    settings->findChild<QComboBox*>(u"Combo1"_s)->setCurrentText(u"先生"_s);
    settings->findChild<QLineEdit*>(u"Text1(3)"_s)->setText(u"O'Hara 事務局"_s);
    auto* sortKey = settings->findChild<QComboBox*>(u"Combo2"_s);
    EXPECT_EQ(sortKey->count(), 13);
    sortKey->setCurrentIndex(12);
    click(settings, u"Command1"_s);
    EXPECT_EQ(values().settings.honorific, u"先生"_s) << "a typed honorific";
    EXPECT_EQ(values().settings.sendername, u"O'Hara 事務局"_s);
    EXPECT_EQ(readParameter(db(), u"ソトキー"_s), u"備考２"_s);
    deleteClosedWindows();

    click(frame, u"Command4"_s);
    settings = window(u"Form9"_s);
    EXPECT_EQ(settings->findChild<QComboBox*>(u"Combo2"_s)->currentText(), u"備考２"_s);
    settings->findChild<QComboBox*>(u"Combo1"_s)->setCurrentText(QString());
    settings->findChild<QLineEdit*>(u"Text1(3)"_s)->clear();
    settings->findChild<QComboBox*>(u"Combo2"_s)->setCurrentIndex(-1);
    click(settings, u"Command1"_s);
    for (const QString& code : {u"敬称"_s, u"差出郵便"_s, u"差出住１"_s, u"差出住２"_s, u"差出氏名"_s, u"ソトキー"_s})
        EXPECT_EQ(readParameter(db(), code), u" "_s) << code.toStdString();
    deleteClosedWindows();

    click(frame, u"Command4"_s);
    settings = window(u"Form9"_s);
    EXPECT_EQ(settings->findChild<QComboBox*>(u"Combo1"_s)->currentText(), QString());
    EXPECT_EQ(settings->findChild<QComboBox*>(u"Combo2"_s)->currentIndex(), -1) << "no sort key";
    settings->findChild<QLineEdit*>(u"Text1(0)"_s)->setText(u"999"_s);
    click(settings, u"Command2"_s);
    EXPECT_EQ(readParameter(db(), u"差出郵便"_s), u" "_s);
    EXPECT_EQ(values().settings.senderzip, u" "_s);
}

TEST_F(PrintScreenTest, TheFontListArrivesFromTypeRollWithTheSavedFontStillChosen)
{
    replaceParameter(store.db(), u"Combo1"_s, u"IPAMincho"_s);
    qputenv("ROSTERA_DB", QFile::encodeName(store.path()));
    qputenv("ROSTERA_DB_KEY", TestDatabase::key);
    start();
    chooseGroup(main(), u"会員"_s);
    const PrintFor opener{main().chosenGroup(), [this] { main().refreshList(); }};
    auto* frame = new PrintFrame(db(), dialogs, opener, values(), app->postalIndex(), QString::fromUtf8(TYPEROLL_PATH));
    frame->show();
    auto* fonts = frame->findChild<QComboBox*>(u"Combo1"_s);
    EXPECT_EQ(fonts->count(), 1) << "the saved font alone until TypeRoll is done";
    EXPECT_EQ(fonts->currentText(), u"IPAMincho"_s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return fonts->count() > 1; }, 20000));
    EXPECT_EQ(fonts->currentText(), u"IPAMincho"_s);
    EXPECT_EQ(readParameter(db(), u"FONT"_s), u"COMPLETE"_s);
    delete frame;
    qunsetenv("ROSTERA_DB");
    qunsetenv("ROSTERA_DB_KEY");
}

TEST(PrintFace, ARememberedFaceThatIsInstalledElseAJapaneseMincho)
{
    const struct {
        QString wanted, used;
    } cases[] = {
        {u"IPAexGothic"_s, u"IPAexGothic"_s},
        {u"No Such Face"_s, u"IPAMincho"_s},
        {QString(), u"IPAMincho"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(printFace(c.wanted), c.used) << c.wanted.toStdString();
}

TEST(PrintOutput, WithoutAPrinterARunIsOnePdfPagePerJobOfThePapersSize)
{
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    dialogs.chooseFileNext(dir.filePath(u"run"_s));
    {
        const auto output = openPrintOutput(nullptr, dialogs, dir.filePath(u"data.mdb"_s),
                                            QPageSize(QSizeF(100, 148), QPageSize::Millimeter), {});
        ASSERT_TRUE(output);
        Target& t = output->target();
        for (const QString& name : {u"山田"_s, u"鈴木"_s}) {
            t.setCurrentX(1000);
            t.setCurrentY(1000);
            t.printLine(name);
            t.endJob();
        }
        t.endJob();  // a job that drew nothing prints nothing
        t.rectangle(0, 0, 1440, 1440, qRgb(0, 0, 0), true);
        t.endJob();
        EXPECT_FALSE(QFile::exists(dir.filePath(u"run.pdf"_s))) << "the file appears whole when the run ends";
        output->finish();
    }
    const QList<QSizeF> pages = pdfPages(dir.filePath(u"run.pdf"_s));
    ASSERT_EQ(pages.size(), 3);
    for (const QSizeF& page : pages) {
        EXPECT_NEAR(page.width(), 100 / 25.4 * 72, 1) << "whole points, as the printer gets them";
        EXPECT_NEAR(page.height(), 148 / 25.4 * 72, 1);
    }
    EXPECT_EQ(dialogs.fileFilters, QStringList{u"PDFファイル(*.pdf)"_s});
}

QString pdfText(const QString& pdf)
{
    QProcess p;
    p.start(u"pdftotext"_s, {u"-bbox"_s, pdf, u"-"_s});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(PrintScreenTest, PrintAllMakesOneCardPerMemberAndPrintOneTheCardShown)
{
    start();
    QWidget* frame = open();
    dialogs.chooseFileNext(dir.filePath(u"all.pdf"_s));
    click(frame, u"Command1"_s);
    const QString all = pdfText(dir.filePath(u"all.pdf"_s));
    EXPECT_EQ(all.count(u"<page "_s), 3);
    EXPECT_EQ(panel(frame).currentRow(), 3) << "the preview shows the last record";
    EXPECT_EQ(panel(frame).runWord(), RunWord::None) << "the run word of 全件印刷";

    click(frame, u"Command6"_s);
    dialogs.chooseFileNext(dir.filePath(u"one.pdf"_s));
    click(frame, u"Command2"_s);
    const QString one = pdfText(dir.filePath(u"one.pdf"_s));
    EXPECT_EQ(one.count(u"<page "_s), 1);
    EXPECT_TRUE(one.contains(u">い</word>"_s)) << "the second member's card";
}

TEST_F(PrintScreenTest, SteppingPassesOverAMemberOnItsPartnersCardInEitherDirection)
{
    const Value partner = *store.db().scalar("SELECT ID FROM 名簿 WHERE 姓 = 'い'");
    store.db().exec("UPDATE 名簿 SET 配偶者 = ? WHERE 姓 = 'あ'", {text(partner)});
    store.db().exec("UPDATE 名簿 SET 配偶者フラグ = 1 WHERE 姓 = 'い'");
    start();
    QWidget* frame = open();
    click(frame, u"Command5"_s);
    EXPECT_EQ(panel(frame).currentRow(), 3) << "い is on あ's card";
    click(frame, u"Command6"_s);
    EXPECT_EQ(panel(frame).currentRow(), 1);
}

TEST_F(PrintScreenTest, CancellingPrintAllLeavesNoFile)
{
    start();
    QWidget* frame = open();
    dialogs.chooseFileNext(dir.filePath(u"all.pdf"_s));
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* progress = qobject_cast<QProgressDialog*>(w))
                progress->cancel();
        }
    });
    click(frame, u"Command1"_s);
    EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join(u'\n').toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(PrintScreenTest, APrintRunThatCannotBeWrittenSaysWhyAndLeavesNothing)
{
    start();
    QWidget* frame = open();
    QDir(dir.path()).mkdir(u"folder.pdf"_s);
    const struct {
        QString path, cause;
    } cases[] = {
        {dir.filePath(u"missing/all.pdf"_s), u"フォルダがありません"_s},
        {dir.filePath(u"folder.pdf"_s), u"フォルダの名前です"_s},
    };
    for (const auto& c : cases) {
        dialogs.shown.clear();
        dialogs.chooseFileNext(c.path);
        click(frame, u"Command1"_s);
        ASSERT_EQ(dialogs.shown.size(), 1) << c.path.toStdString();
        EXPECT_TRUE(dialogs.shown[0].startsWith(u"印刷できませんでした。"_s));
        EXPECT_TRUE(dialogs.shown[0].contains(c.cause)) << dialogs.shown[0].toStdString();
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList()) << "no file, whole or partial";
}

TEST_F(PrintScreenTest, ThePreviewDrawsFromTheLoadedJobWithoutAskingTheDatabase)
{
    start();
    QWidget* frame = open();
    auto* canvas = frame->findChild<QWidget*>(u"Form11"_s);
    dialogs.shown.clear();
    db().exec("DROP TABLE リスト一覧");
    db().exec("DROP TABLE 名簿");
    click(frame, u"Command5"_s);
    const QImage card = canvas->grab().toImage();
    EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join(u'\n').toStdString();
    EXPECT_EQ(panel(frame).currentRow(), 2);
    int dark = 0;
    for (int y = 0; y < card.height(); ++y)
        for (int x = 0; x < card.width(); ++x)
            dark += qGray(card.pixel(x, y)) < 128;
    EXPECT_GT(dark, 50) << "the second member's card is drawn";
}

TEST_F(PrintScreenTest, AFontListTickThatFailsStopsItsTimer)
{
    start();
    QWidget* frame = open();
    ASSERT_TRUE(frame);
    dialogs.shown.clear();
    db().exec("DROP TABLE パラメータ");  // the first tick clears the completion row
    QTest::qWait(3300);
    ASSERT_EQ(dialogs.shown.filter(u"no such table: パラメータ"_s).size(), 1) << dialogs.shown.join(u'\n').toStdString();
}

// The print settings' profile section: a profile chosen or a new name typed,
// its values, and the stock chosen by index (すべて, 郵便はがき, 年賀はがき, ラベル).
class ProfileSettingsTest : public PrintScreenTest {
protected:
    QWidget* openSettings(QWidget* frame)
    {
        click(frame, u"Command4"_s);
        return window(u"Form9"_s);
    }
    static QLineEdit* box(QWidget* w, int k) { return w->findChild<QLineEdit*>(u"Text1(%1)"_s.arg(k)); }
    static QComboBox* combo(QWidget* w, const QString& name) { return w->findChild<QComboBox*>(name); }
    static void choose(QComboBox* c, const QString& item)
    {
        c->setCurrentIndex(c->findText(item));
        emit c->activated(c->currentIndex());
    }
    // Name, right, down, scale, stock and year as typed.
    static void type(QWidget* w, const QString& name, const QStringList& numbers, int paper, const QString& year = {})
    {
        combo(w, u"Combo4"_s)->setEditText(name);
        for (int i = 0; i < 3; ++i)
            box(w, 4 + i)->setText(numbers[i]);
        combo(w, u"Combo5"_s)->setCurrentIndex(paper);
        box(w, 7)->setText(year);
    }
    QStringList panelProfiles(QWidget* frame)
    {
        auto* profiles = frame->findChild<QComboBox*>(u"ProfileBox"_s);
        QStringList names;
        for (int i = 0; i < profiles->count(); ++i)
            names << profiles->itemText(i);
        return names;
    }
};

// A new name typed with its values is stored by 設定 (標準 left alone), shown
// again when the panel has it chosen, and deleted after asking, the panel then
// back on the run's default; 標準 cannot be deleted, and saving it writes 印刷補正 too.
TEST_F(ProfileSettingsTest, ANewProfileIsStoredShownAgainAndDeletedWhile標準IsMirroredInto印刷補正)
{
    start();
    QWidget* frame = open();
    QWidget* settings = openSettings(frame);
    ASSERT_TRUE(settings);
    EXPECT_EQ(combo(settings, u"Combo4"_s)->currentText(), standardProfile) << "the panel's choice";
    EXPECT_EQ(box(settings, 4)->text(), u"3.05"_s);
    EXPECT_EQ(box(settings, 6)->text(), u"100"_s);
    EXPECT_FALSE(settings->findChild<QPushButton*>(u"Command4"_s)->isEnabled()) << "標準 cannot be deleted";
    type(settings, u"自宅のプリンタ"_s, {u"１．５"_s, u"-2"_s, u"98.5"_s}, 2, u"2027"_s);
    click(settings, u"Command1"_s);
    const PrintProfile home{u"自宅のプリンタ"_s, {1.5, -2}, 98.5, ProfilePaper::NewYearCard, 2027};
    EXPECT_EQ(printProfile(db(), home.name), home) << "full-width digits read as numbers";
    EXPECT_EQ(printProfile(db(), standardProfile)->offset, OffsetMm{});
    EXPECT_EQ(readParameter(db(), u"印刷補正"_s), std::nullopt);
    EXPECT_TRUE(panelProfiles(frame).contains(home.name)) << "the panel's list reloaded";
    EXPECT_EQ(panel(frame).profileName(), standardProfile) << "its choice kept";
    deleteClosedWindows();

    choose(frame->findChild<QComboBox*>(u"ProfileBox"_s), home.name);
    settings = openSettings(frame);
    EXPECT_EQ(combo(settings, u"Combo4"_s)->currentText(), home.name) << "the panel's choice, shown with its values";
    EXPECT_EQ((QStringList{box(settings, 4)->text(), box(settings, 5)->text(), box(settings, 6)->text(),
                           combo(settings, u"Combo5"_s)->currentText(), box(settings, 7)->text()}),
              (QStringList{u"1.5"_s, u"-2"_s, u"98.5"_s, u"年賀はがき"_s, u"2027"_s}));
    EXPECT_TRUE(box(settings, 7)->isEnabled());
    ASSERT_TRUE(settings->findChild<QPushButton*>(u"Command4"_s)->isEnabled());
    click(settings, u"Command4"_s);
    EXPECT_EQ(dialogs.shown.last(), u"印刷プロファイル「自宅のプリンタ」を削除しますか？"_s);
    EXPECT_TRUE(printProfile(db(), home.name)) << "answered no";
    dialogs.answerNext(Dialogs::Answer::Yes);
    click(settings, u"Command4"_s);
    EXPECT_EQ(dialogs.shown.last(), u"印刷プロファイル「自宅のプリンタ」を削除しました。保存済みです。"_s);
    EXPECT_EQ(printProfile(db(), home.name), std::nullopt);
    EXPECT_EQ(combo(settings, u"Combo4"_s)->currentText(), standardProfile);
    EXPECT_FALSE(panelProfiles(frame).contains(home.name));
    EXPECT_EQ(panel(frame).profileName(), standardProfile) << "the panel back on the run's default";

    type(settings, standardProfile, {u"0.5"_s, u"1"_s, u"100"_s}, 0);
    click(settings, u"Command1"_s);
    EXPECT_EQ(readParameter(db(), u"印刷補正"_s), u"0.5,1"_s);
}

// A value that cannot be stored is told, and nothing of the window is stored.
TEST_F(ProfileSettingsTest, AValueThatCannotBeStoredIsToldAndNothingIsStored)
{
    start();
    QWidget* frame = open();
    QWidget* settings = openSettings(frame);
    const struct {
        QString name;
        QStringList numbers;
        int paper;
        QString year, message;
    } cases[] = {
        {u"a"_s, {u"右"_s, u"0"_s, u"100"_s}, 0, {}, u"印刷位置の補正には、mm の数を入力してください。"_s},
        {u"a"_s, {u"0"_s, u"50.5"_s, u"100"_s}, 0, {}, u"印刷位置の補正は -50 から 50 mm までの数にしてください。"_s},
        {u"a"_s, {u"0"_s, u"0"_s, u"x"_s}, 0, {}, u"倍率には、% の数を入力してください。"_s},
        {u"a"_s, {u"0"_s, u"0"_s, u"201"_s}, 0, {}, u"倍率は 50 から 200 % までの数にしてください。"_s},
        {u"a"_s, {u"0"_s, u"0"_s, u"100"_s}, 2, u"令和"_s, u"年賀はがきの年には、年の数を入力してください（空欄は毎年）。"_s},
        {u"a"_s, {u"0"_s, u"0"_s, u"100"_s}, 2, u"1899"_s, u"年は年賀はがきにだけ、1900 から 2200 までの年で指定できます（空欄は毎年）。"_s},
        {u" "_s, {u"0"_s, u"0"_s, u"100"_s}, 0, {}, u"印刷プロファイルの名前を入力してください。"_s},
    };
    settings->findChild<QComboBox*>(u"Combo1"_s)->setCurrentText(u"殿"_s);
    for (const auto& c : cases) {
        type(settings, c.name, c.numbers, c.paper, c.year);
        click(settings, u"Command1"_s);
        EXPECT_EQ(dialogs.shown.last(), c.message);
        EXPECT_EQ(window(u"Form9"_s), settings) << "the window stays open";
    }
    EXPECT_EQ(readParameter(db(), u"敬称"_s), u"様"_s) << "nothing stored";
    EXPECT_EQ(printProfiles(db()).size(), 1);
}

TEST_F(ProfileSettingsTest, TheNumeralStyleIsChosenStoredAndShownAgain)
{
    start();
    QWidget* frame = open();
    QWidget* settings = openSettings(frame);
    auto* numerals = combo(settings, u"Combo3"_s);
    EXPECT_EQ(numerals->accessibleName(), u"数字表記"_s);
    QStringList items;
    for (int i = 0; i < numerals->count(); ++i)
        items << numerals->itemText(i);
    EXPECT_EQ(items, (QStringList{u"漢数字 位取り（一〇五）"_s, u"漢数字 十（二十三）"_s, u"算用数字（23）"_s}));
    EXPECT_EQ(numerals->currentIndex(), 0) << "位取り until another is stored";
    numerals->setCurrentIndex(2);
    click(settings, u"Command1"_s);
    EXPECT_EQ(readParameter(db(), u"数字表記"_s), u"算用数字"_s);
    EXPECT_EQ(values().settings.numerals, NumeralStyle::Figures);
    deleteClosedWindows();
    EXPECT_EQ(combo(openSettings(frame), u"Combo3"_s)->currentIndex(), int(NumeralStyle::Figures));
}

// 位置合わせ印刷 prints the profile shown as typed, stored or not: a New Year
// card's boxes with their digits scaled and shifted, the profile told below
// them, clear of the boxes; a label profile the sheet's outlines on A4.
TEST_F(ProfileSettingsTest, TheAlignmentPageIsTheProfileAsTypedAndTellsItsValues)
{
    start();
    QWidget* frame = open();
    QWidget* settings = openSettings(frame);
    type(settings, u"年賀"_s, {u"1.5"_s, u"-2"_s, u"95"_s}, 2, u"2027"_s);
    const QString card = dir.filePath(u"align.pdf"_s);
    dialogs.chooseFileNext(card);
    click(settings, u"Command3"_s);
    const QString text = pdfPlainText(card);
    // poppler reads the ideographic spaces between the values as plain ones.
    for (const QString& line : {u"印刷プロファイル 年賀"_s, u"右 1.5 mm 下 -2 mm 倍率 95 %"_s, u"用紙 年賀はがき 2027 年"_s})
        EXPECT_TRUE(text.contains(line)) << text.toStdString();
    const double mm = 72 / 25.4;
    const QList<QPointF> digits = pdfDigitCorners(card);
    ASSERT_EQ(digits.size(), 14) << "seven for the addressee, seven for the sender";
    EXPECT_NEAR(digits[0].x(), 2430 / 20.0 * 0.95 + 1.5 * mm, 0.3) << "the first box's digit";
    EXPECT_NEAR(digits[7].y(), 6930 / 20.0 * 0.95 - 2 * mm, 0.5) << "the sender's digits of a New Year card";
    const double senderBoxesRight = 1780 / 20.0 * 0.95 + 1.5 * mm, cardBottom = 148 * mm;
    for (const PdfWord& word : pdfWords(card)) {
        if (word.text.size() > 1) {
            EXPECT_GT(word.box.left(), senderBoxesRight) << word.text.toStdString();
            EXPECT_LT(word.box.bottom(), cardBottom) << word.text.toStdString();
            EXPECT_GT(word.box.top(), digits[7].y() + 11) << "below the sender's digits: " << word.text.toStdString();
        }
    }
    EXPECT_EQ(printProfile(db(), u"年賀"_s), std::nullopt) << "printing stores nothing";

    type(settings, u"ラベル"_s, {u"0"_s, u"0"_s, u"100"_s}, 3);
    const QString sheet = dir.filePath(u"labels.pdf"_s);
    dialogs.chooseFileNext(sheet);
    click(settings, u"Command3"_s);
    EXPECT_TRUE(pdfPlainText(sheet).contains(u"用紙 ラベル"_s));
    QProcess render;
    render.start(u"pdftoppm"_s, {u"-r"_s, u"72"_s, u"-gray"_s, sheet, dir.filePath(u"labels"_s)});
    render.waitForFinished(30000);
    const QImage page(dir.filePath(u"labels-1.pgm"_s));
    ASSERT_EQ(page.size(), QSize(595, 842)) << "A4";
    // The first label of the default sheet: 60 × 30 mm from (5, 7), a mm of the layout 57.143 twips.
    const auto ink = [&](double xMm, double yMm) {
        const QPoint p(qRound(xMm * 57.143 / 20), qRound(yMm * 57.143 / 20));
        return qGray(page.pixel(p)) < 200 || qGray(page.pixel(p + QPoint(0, 1))) < 200 || qGray(page.pixel(p + QPoint(1, 0))) < 200;
    };
    EXPECT_TRUE(ink(35, 7)) << "its top edge";
    EXPECT_TRUE(ink(5, 22)) << "its left edge";
    EXPECT_FALSE(ink(35, 22)) << "its inside";
}

// The panel's runs are placed by the profile chosen, by default the print
// type's: the postal digits where their boxes × scale + offset put them.
TEST_F(ProfileSettingsTest, ThePanelPrintsWithTheProfileChosen)
{
    store.db().exec("UPDATE 名簿 SET 郵便番号 = '5300001' WHERE 姓 = 'あ'");
    setStandardOffset(store.db(), {0, 0});
    const PrintProfile profiles[] = {{u"はがき"_s, {2, -1.5}, 90, ProfilePaper::Postcard, std::nullopt},
                                     {u"拡大"_s, {-3, 4}, 110, ProfilePaper::All, std::nullopt}};
    for (const PrintProfile& p : profiles)
        saveProfile(store.db(), p);
    start();
    QWidget* frame = open();
    auto* chosen = frame->findChild<QComboBox*>(u"ProfileBox"_s);
    EXPECT_EQ(chosen->currentText(), u"はがき"_s) << "the postcard run's default";
    const auto printed = [&](const QString& profile) {
        choose(chosen, profile);
        const QString pdf = dir.filePath(profile + u".pdf"_s);
        dialogs.chooseFileNext(pdf);
        click(frame, u"Command2"_s);
        return pdfDigitCorners(pdf);
    };
    const QList<QPointF> boxes = printed(standardProfile);
    ASSERT_EQ(boxes.size(), 7);
    EXPECT_TRUE(boxes[0].x() > 2320 / 20.0 && boxes[0].x() < 2670 / 20.0) << "in the first red box: " << boxes[0].x();
    const double mm = 72 / 25.4;
    for (const PrintProfile& p : profiles) {
        const QList<QPointF> digits = printed(p.name);
        ASSERT_EQ(digits.size(), 7) << p.name.toStdString();
        for (int i = 0; i < 7; ++i) {
            EXPECT_NEAR(digits[i].x(), boxes[i].x() * p.scale / 100 + p.offset.right * mm, 0.2) << p.name.toStdString() << i;
            EXPECT_NEAR(digits[i].y(), boxes[i].y() * p.scale / 100 + p.offset.down * mm, 0.2) << p.name.toStdString() << i;
        }
    }
}

// Choosing the print type, or a 年賀状 run's year, chooses the run's default;
// the list prints with 標準.
TEST_F(ProfileSettingsTest, ThePrintTypeAndTheNewYearChooseTheRunsDefaultProfile)
{
    for (const PrintProfile& p : {PrintProfile{u"年賀 2027"_s, {}, 100, ProfilePaper::NewYearCard, 2027},
                                  PrintProfile{u"年賀"_s, {}, 100, ProfilePaper::NewYearCard, std::nullopt},
                                  PrintProfile{u"はがき"_s, {}, 100, ProfilePaper::Postcard, std::nullopt},
                                  PrintProfile{u"シール"_s, {}, 100, ProfilePaper::Labels, std::nullopt}})
        saveProfile(store.db(), p);
    start();
    QWidget* frame = open();
    auto* type = frame->findChild<QComboBox*>(u"Combo2"_s);
    auto* year = frame->findChild<QSpinBox*>(u"YearBox"_s);
    const struct {
        int type, year;
        QString chosen;
    } cases[] = {
        {1, 2027, u"年賀 2027"_s}, {1, 2028, u"年賀"_s}, {0, 2028, u"はがき"_s}, {2, 2028, u"シール"_s}, {3, 2027, standardProfile},
    };
    for (const auto& c : cases) {
        year->setValue(c.year);
        choose(type, type->itemText(c.type));
        EXPECT_EQ(panel(frame).profileName(), c.chosen) << c.type << " " << c.year;
    }
    choose(type, u"年賀状"_s);
    choose(frame->findChild<QComboBox*>(u"ProfileBox"_s), u"はがき"_s);
    EXPECT_EQ(panel(frame).profileName(), u"はがき"_s) << "the user's choice";
    year->setValue(2028);
    EXPECT_EQ(panel(frame).profileName(), u"年賀"_s) << "another year: its default again";
}

class LabelSettingsTest : public PrintScreenTest {
protected:
    QWidget* openLabelSettings(QWidget* frame)
    {
        auto* type = frame->findChild<QComboBox*>(u"Combo2"_s);
        type->setCurrentIndex(2);
        emit type->activated(2);
        return window(u"Form13"_s);
    }
    static void setBoxes(QWidget* w, const QStringList& texts)
    {
        for (int i = 0; i < texts.size(); ++i)
            w->findChild<QLineEdit*>(u"Text1(%1)"_s.arg(i))->setText(texts[i]);
    }
    QStringList templateRows(const QString& name)
    {
        QStringList rows;
        for (const Row& row : db().query("SELECT 予備１, 予備４ FROM 予備５ WHERE 予備２ = 'Label' AND 予備３ = ? ORDER BY 予備１", {name}))
            rows << text(row[0]) + u'=' + text(row[1]);
        return rows;
    }
};

TEST_F(LabelSettingsTest, SavesTemplatesRoundsHalvesToEvenAndOffersTheLastOneAgain)
{
    start();
    QWidget* frame = open();
    QWidget* w = openLabelSettings(frame);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), u"ラベル設定"_s);
    EXPECT_FALSE(frame->isEnabled());
    EXPECT_EQ(w->findChild<QLabel*>(u"Label3"_s)->text(), u"18"_s);
    setBoxes(w, {u"2"_s, u"5.5"_s, u"4.5"_s, u"7"_s, u"86.4"_s, u"50"_s, u"0"_s, u"0"_s});
    EXPECT_EQ(w->findChild<QLabel*>(u"Label3"_s)->text(), u"12"_s) << "2 × 6";
    w->findChild<QComboBox*>(u"Combo1"_s)->setCurrentText(u"A4 12面 'x'"_s);
    click(w, u"Command1"_s);
    EXPECT_EQ(values().labelset, (std::array<int, 8>{2, 6, 4, 7, 86, 50, 0, 0}));
    EXPECT_EQ(templateRows(u"A4 12面 'x'"_s), (QStringList{u"0=2"_s, u"1=5.5"_s, u"2=4.5"_s, u"3=7"_s, u"4=86.4"_s,
                                                          u"5=50"_s, u"6=0"_s, u"7=0"_s}));
    EXPECT_EQ(readParameter(db(), u"TEMP"_s), u"A4 12面 'x'"_s);
    deleteClosedWindows();
    EXPECT_TRUE(frame->isEnabled());

    values().labelset = {3, 6, 5, 7, 60, 30, 5, 15};
    w = openLabelSettings(frame);
    EXPECT_EQ(w->findChild<QLineEdit*>(u"Text1(4)"_s)->text(), u"86.4"_s) << "the last template is offered";
    setBoxes(w, {u"3"_s});
    click(w, u"Command1"_s);
    EXPECT_EQ(templateRows(u"A4 12面 'x'"_s).size(), 8) << "updated in place";
    EXPECT_EQ(templateRows(u"A4 12面 'x'"_s)[0], u"0=3"_s);
    deleteClosedWindows();

    w = openLabelSettings(frame);
    w->findChild<QComboBox*>(u"Combo1"_s)->setCurrentText(QString());
    click(w, u"Command1"_s);
    EXPECT_EQ(templateRows(QString()).size(), 8) << "an empty name is a name";
    EXPECT_EQ(readParameter(db(), u"TEMP"_s), QString());
}

TEST_F(LabelSettingsTest, EveryBoxIsCheckedBeforeAnythingIsTaken)
{
    start();
    QWidget* frame = open();
    QWidget* w = openLabelSettings(frame);
    const auto before = values().labelset;
    const QStringList sound{u"4"_s, u"8"_s, u"6"_s, u"7"_s, u"60"_s, u"30"_s, u"5"_s, u"15"_s, u"1"_s};
    const struct {
        int box;
        QString value, message;
    } cases[] = {
        {3, u"x"_s, u"入力が数字でない項目があります。"_s},
        {0, u"12"_s, u"「横ラベル数 (a)」は 1 から 11 までの数にしてください。"_s},
        {4, u"9"_s, u"「ラベルサイズ横 (e)」は 9.5 から 500 までの数にしてください。"_s},
        {8, u"33"_s, u"「開始位置」は 1 から 32 までの数にしてください。"_s},
    };
    for (const auto& c : cases) {
        QStringList boxes = sound;
        boxes[c.box] = c.value;
        setBoxes(w, boxes);
        click(w, u"Command1"_s);
        EXPECT_EQ(dialogs.shown.last(), c.message);
        EXPECT_EQ(values().labelset, before) << "nothing taken";
        EXPECT_EQ(window(u"Form13"_s), w);
    }
    EXPECT_EQ(readParameter(db(), u"TEMP"_s), std::nullopt);

    setBoxes(w, {u"3"_s, u"6"_s, u"5"_s, u"7"_s, u"60"_s, u"30"_s, u"5"_s, u"15"_s, u"4"_s});
    click(w, u"Command1"_s);
    EXPECT_EQ(values().labelStart, 4);
    deleteClosedWindows();
    w = openLabelSettings(frame);
    EXPECT_EQ(w->findChild<QLineEdit*>(u"Text1(8)"_s)->text(), u"1"_s) << "the start is 1 at each opening";
}

TEST_F(PrintScreenTest, TheAddressCheckListsTheGroupsDoubtfulCodesAndChangesNothing)
{
    PostalFixture dictionaries;
    qputenv("ROSTERA_POSTAL_DIR", QFile::encodeName(dictionaries.folder()));
    store.db().exec("UPDATE 名簿 SET 郵便番号 = '5300001', 住所１ = '大阪府大阪市北区梅田1' WHERE 姓 = 'あ'");
    store.db().exec("UPDATE 名簿 SET 郵便番号 = '5300001', 住所１ = '東京都千代田区' WHERE 姓 = 'い'");
    store.db().exec("UPDATE 名簿 SET 郵便番号 = '9999999', 住所１ = '大阪府' WHERE 姓 = 'う'");
    // 住所２ of 90 characters without a digit: its third column of 50, even condensed and smaller, runs past its length.
    store.db().exec("UPDATE 名簿 SET 住所２ = ? WHERE 姓 = 'う'", {QString(90, u'塀')});
    start();
    qunsetenv("ROSTERA_POSTAL_DIR");
    QWidget* frame = open();
    const Rows before = db().query("SELECT * FROM 名簿 ORDER BY ID");
    click(frame, u"Command7"_s);
    ASSERT_FALSE(dialogs.shown.isEmpty());
    const QString report = dialogs.shown.last();
    EXPECT_TRUE(report.startsWith(u"郵便番号を確かめてください（2 件）。"_s)) << report.toStdString();
    EXPECT_TRUE(report.contains(u"い\u3000　〒5300001　東京都千代田区（郵便番号と住所が一致しません）"_s));
    EXPECT_TRUE(report.contains(u"\n\n印刷すると収まらない文字があります（1 件）。\n\nう\u3000　住所が "_s)) << report.toStdString();
    EXPECT_EQ(db().query("SELECT * FROM 名簿 ORDER BY ID"), before);
}

} // namespace
