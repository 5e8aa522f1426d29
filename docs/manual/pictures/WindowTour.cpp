#include "pictures/WindowTour.h"

#include "pictures/PictureBook.h"
#include "pictures/SampleFiles.h"
#include "pictures/SampleRoster.h"

#include "app/App.h"
#include "mainwin/MainWindow.h"
#include "roster/NewYearHistory.h"
#include "roster/RosterList.h"
#include "support/MainWindowDriver.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Postcards are pictured at 150 dpi, A4 pages at 100: the text stays readable in either.
constexpr int cardDpi = 150, sheetDpi = 100;

QWidget* shownWindow(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name && w->isVisible())
            return w;
    }
    throw PictureError{name + u" が開いていません"_s};
}

template <class Control>
Control* control(QWidget* window, const QString& name)
{
    auto* c = window->findChild<Control*>(name);
    if (!c || !c->isEnabled())
        throw PictureError{window->windowTitle() + u" の "_s + name + u" が使えません"_s};
    return c;
}

void click(QWidget* window, const QString& button)
{
    QTest::mouseClick(control<QPushButton>(window, button), Qt::LeftButton);
}

void type(QWidget* window, const QString& box, const QString& text)
{
    typeText(control<QLineEdit>(window, box), text);
}

void choose(QWidget* window, const QString& box, const QString& item)
{
    auto* combo = control<QComboBox>(window, box);
    const int index = combo->findText(item);
    if (index < 0)
        throw PictureError{window->windowTitle() + u" の "_s + box + u" に "_s + item + u" がありません"_s};
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

void closeWindow(QWidget* window)
{
    window->close();
    deleteClosedWindows();
}

} // namespace

WindowTour::WindowTour(App& program, ScriptedDialogs& scripted, PictureBook& pictures, const QString& workFolder)
    : main(program.mainWindow()), dialogs(scripted), book(pictures), work(workFolder)
{
}

void WindowTour::mainWindows()
{
    main.show();
    chooseGroup(main, sampleGroup);
    book.grab(&main, u"main-window"_s);
    QWidget* groups = open(&main, u"Command1"_s, u"Form2"_s);
    type(groups, u"Text1"_s, u"2026年度役員"_s);
    book.grab(groups, u"groups-dialog"_s);
    closeWindow(groups);
    QWidget* edit = open(&main, u"Command7"_s, u"Form6"_s);
    choose(edit, u"Combo1"_s, allGroups);
    book.grab(edit, u"group-edit"_s);
    closeWindow(edit);
    grabChild(&main, u"Command9"_s, u"FormNewYear"_s, u"new-year-history"_s);
    QWidget* password = open(&main, u"Command8"_s, u"FormPassword"_s);
    type(password, u"Text1(1)"_s, u"aoba2026"_s);
    type(password, u"Text1(2)"_s, u"aoba2026"_s);
    book.grab(password, u"password"_s);
    closeWindow(password);
    expectMessages(u"メイン画面"_s);
}

void WindowTour::entryWindows()
{
    QWidget* entry = open(&main, u"Command6"_s, u"Form3"_s);
    findRecord(entry, u"鈴木"_s, u"一郎"_s);
    book.grab(entry, u"entry-window"_s);
    grabChild(entry, u"CommandAddressing"_s, u"FormAddressing"_s, u"addressing-window"_s);
    grabChild(entry, u"Command9"_s, u"Form12"_s, u"group-membership"_s);
    QWidget* mail = open(entry, u"Command6(0)"_s, u"Form4"_s);
    type(mail, u"Text1"_s, u"example"_s);
    click(mail, u"Command1"_s);
    book.grab(mail, u"address-link"_s);
    closeWindow(mail);
    click(entry, u"Command3"_s);  // クリア
    findRecord(entry, u"中村"_s, u"恵"_s);
    QWidget* partner = open(entry, u"Command4"_s, u"Form5"_s);
    type(partner, u"Text1"_s, u"中村"_s);
    click(partner, u"Command1"_s);
    book.grab(partner, u"surname-link"_s);
    closeWindow(partner);
    importWindows(entry);
    closeWindow(entry);
    expectMessages(u"名簿情報入力"_s);
}

void WindowTour::printWindows()
{
    QWidget* frame = open(&main, u"Command3"_s, u"MDIForm1"_s);
    click(frame, u"Command5"_s);  // ＞: the second card, a couple's
    book.grab(frame, u"print-screen"_s);
    settingsPictures(frame);
    if (!grabDuring(u"全件印刷"_s, u"print-progress"_s, [&] { print(frame, u"Command1"_s, u"postcards"_s); }))
        throw PictureError{u"全件印刷の進み具合が表示されませんでした"_s};
    printedSample(frame, u"官製はがき"_s, 1, u"Command2"_s, u"sample-postcard"_s);
    printedSample(frame, u"年賀状"_s, 1, u"Command2"_s, u"sample-newyear"_s);
    expectMessages(u"年賀状"_s, {u"%1 年に送ったと記録しますか"_s.arg(comingNewYear())});
    choose(frame, u"Combo2"_s, u"ラベル"_s);
    QWidget* labels = shownWindow(u"Form13"_s);
    book.grab(labels, u"label-settings"_s);
    click(labels, u"Command1"_s);  // 設　定
    deleteClosedWindows();
    book.printedPage(print(frame, u"Command1"_s, u"labels"_s), 1, sheetDpi, u"sample-labels"_s);
    printedSample(frame, u"一覧表"_s, 0, u"Command1"_s, u"sample-list"_s);
    closeWindow(frame);
    expectMessages(u"印刷画面"_s);
}

void WindowTour::postalUpdate()
{
    // The file is read on a thread while the dialog shows; when it was read
    // before the dialog could be grabbed, a file four times as long is tried.
    for (int lines = 20000; lines <= 320000; lines *= 4) {
        dialogs.chooseFileNext(writeJapanPostFile(work, lines));
        const bool grabbed = grabDuring(u"郵便番号更新"_s, u"postal-update"_s, [&] { click(&main, u"Command10"_s); });
        expectMessages(u"郵便番号更新"_s, {u"郵便番号のデータを更新しました"_s});
        if (grabbed)
            return;
    }
    throw PictureError{u"郵便番号更新の画面が表示されませんでした"_s};
}

QWidget* WindowTour::open(QWidget* from, const QString& button, const QString& window)
{
    click(from, button);
    return shownWindow(window);
}

void WindowTour::grabChild(QWidget* from, const QString& button, const QString& window, const QString& picture)
{
    QWidget* child = open(from, button, window);
    book.grab(child, picture);
    closeWindow(child);
}

// 検索 with the name typed in the search mode's boxes shows the record found.
void WindowTour::findRecord(QWidget* entry, const QString& surname, const QString& given)
{
    type(entry, u"Text1(0)"_s, surname);
    type(entry, u"Text1(1)"_s, given);
    click(entry, u"Command2"_s);
}

void WindowTour::importWindows(QWidget* entry)
{
    QWidget* chooser = open(entry, u"Command7"_s, u"Form7"_s);
    book.grab(chooser, u"import-export"_s);
    dialogs.chooseFileNext(writeSampleCsv(work));
    QWidget* settings = open(chooser, u"Command1"_s, u"Form8"_s);
    book.grab(settings, u"import-settings"_s);
    closeWindow(settings);
    closeWindow(chooser);
}

void WindowTour::settingsPictures(QWidget* frame)
{
    QWidget* settings = open(frame, u"Command4"_s, u"Form9"_s);
    book.grab(settings, u"print-settings"_s);
    book.printedPage(print(settings, u"Command3"_s, u"alignment"_s), 1, cardDpi, u"sample-alignment"_s);
    closeWindow(settings);
}

QString WindowTour::print(QWidget* window, const QString& button, const QString& pdf)
{
    const QString path = work.filePath(pdf + u".pdf"_s);
    dialogs.chooseFileNext(path);
    click(window, button);
    if (!QFileInfo(path).isFile())
        throw PictureError{window->windowTitle() + u" の印刷で "_s + path + u" ができませんでした"_s};
    return path;
}

// The print type chosen, the preview stepped `steps` cards on (＞), then a run
// whose first page is the picture.
void WindowTour::printedSample(QWidget* frame, const QString& type, int steps, const QString& button,
                               const QString& picture)
{
    choose(frame, u"Combo2"_s, type);
    for (int i = 0; i < steps; ++i)
        click(frame, u"Command5"_s);
    const bool card = type == u"官製はがき"_s || type == u"年賀状"_s;
    book.printedPage(print(frame, button, picture), 1, card ? cardDpi : sheetDpi, picture);
}

bool WindowTour::grabDuring(const QString& title, const QString& picture, const std::function<void()>& action)
{
    QTimer watch;
    watch.setInterval(0);
    std::optional<PictureError> failure;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w->windowTitle() == title && watch.isActive()) {
                watch.stop();
                try {
                    book.grab(w, picture);
                } catch (const PictureError& e) {
                    failure = e;
                }
            }
        }
    });
    watch.start();
    action();
    if (failure)
        throw *failure;
    return !watch.isActive();
}

void WindowTour::expectMessages(const QString& step, const QStringList& expected)
{
    const QStringList shown = std::exchange(dialogs.shown, {});
    bool asExpected = shown.size() == expected.size();
    for (qsizetype i = 0; asExpected && i < shown.size(); ++i)
        asExpected = shown[i].startsWith(expected[i]);
    if (!asExpected)
        throw PictureError{step + u": 思わぬメッセージ: "_s + shown.join(u" / "_s)};
}
