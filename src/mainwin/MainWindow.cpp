/*
 * Builds the main window's fixed-size form of labels, a group combo, buttons and the roster table,
 * and wires each control's handler through the Boundary guard. Most buttons only emit a request
 * signal for the program to act on; the group selector and a double click drive the list model
 * directly. open() must come before any handler that reaches the database, because db stays null
 * until then. Closing stores the window position in the parameters before it emits closed.
 */
#include "mainwin/MainWindow.h"

#include "mainwin/PostalUpdateAction.h"
#include "mainwin/RosterModel.h"
#include "mainwin/RosterView.h"
#include "roster/Groups.h"
#include "store/Database.h"
#include "store/Parameters.h"
#include "ui/Controls.h"
#include "ui/ManualPage.h"
#include "ui/TabOrder.h"
#include "ui/Twips.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

using namespace Qt::StringLiterals;

MainWindow::MainWindow(Dialogs& dialogs, QWidget* parent)
    : QWidget(parent), guard(dialogs, this), model(new RosterModel(this))
{
    setObjectName(u"Form1"_s);
    setWindowTitle(u"Rostera Ver1.11"_s);
    setManualPage(this, ManualPage::GettingStarted);
    setFixedSize(twips(9105), twips(5745));
    buildControls();
    connectHandlers();
    setTabOrderAsLaidOut(this);
}

void MainWindow::open(Database& roster)
{
    db = &roster;
    restorePosition();
    fillGroupSelector();
}

void MainWindow::buildControls()
{
    // 240 twips high (225 designed): the whole line of the 11.25 pt face.
    makeLabel(this, {u"Label1(0)"_s, u"グループ"_s, {120, 240, 1095, 240}, 11.25});
    makeLabel(this, {u"Label1(1)"_s, u"データリスト"_s, {120, 800, 1335, 240}, 11.25});
    groupBox = makeCombo(this, {u"Combo1"_s, {1080, 180, 1695, 300}});
    countLabel = makeLabel(this, {u"Label2"_s, u"件"_s, {3840, 180, 1215, 255}, 12, true, Qt::AlignRight});
    constexpr int height = 375;
    groupsButton = makeButton(this, {u"Command1"_s, u"設定"_s, {2760, 120, 615, height}});
    passwordButton = makeButton(this, {u"Command8"_s, u"パスワード設定"_s, {5160, 120, 1215, height}});
    entryButton = makeButton(this, {u"Command6"_s, u"名簿編集"_s, {6480, 120, 1215, height}});
    quitButton = makeButton(this, {u"Command4"_s, u"終了"_s, {7800, 120, 1215, height}});
    newYearButton = makeButton(this, {u"Command9"_s, u"年賀状履歴"_s, {3840, 600, 1215, height}});
    postalButton = makeButton(this, {u"Command10"_s, u"郵便番号更新"_s, {2520, 600, 1215, height}});
    groupIoButton = makeButton(this, {u"Command5"_s, u"グループＩ／Ｅ"_s, {5160, 600, 1215, height}});
    groupEditButton = makeButton(this, {u"Command7"_s, u"グループ編集"_s, {6480, 600, 1215, height}});
    groupPrintButton = makeButton(this, {u"Command3"_s, u"グループ印刷"_s, {7800, 600, 1215, height}});
    list = makeRosterView(this, u"MSFlexGrid1"_s, {120, 1080, 8895, 4575}, model);
}

void MainWindow::connectHandlers()
{
    guard.onActivated(groupBox, [this](int) { refreshList(); });
    guard.onClicked(groupsButton, [this] { emit groupsRequested(); });
    guard.onClicked(entryButton, [this] { openEntry(std::nullopt); });
    guard.onClicked(passwordButton, [this] { emit passwordRequested(); });
    guard.onClicked(newYearButton, [this] { emit newYearRequested(); });
    guard.onClicked(postalButton, [this] { runPostalUpdate(this, guard.dialogs(), db->path()); });
    guard.onClicked(groupEditButton, [this] { editGroup(); });
    guard.onClicked(groupPrintButton, [this] {
        // Printing needs a real group (not 全て and not nothing) and at least one listed member;
        // otherwise the click does nothing.
        if (aGroupIsChosen() && model->count() > 0)
            emit printRequested();
    });
    guard.onClicked(groupIoButton, [this] {
        // Export accepts 全て as well: only an empty choice, as left by fillGroupSelector, is
        // refused.
        if (!chosenGroup().isEmpty())
            emit groupExportRequested();
    });
    guard.onClicked(quitButton, [this] { close(); });
    guard.onDoubleClicked(list, [this](const QModelIndex& index) {
        // A row past the end of a roster that shrank reads ID 0, which is false here, so that
        // double click is ignored.
        if (const qint64 id = model->idAt(index.row()))
            openEntry(id);
    });
    reportReadFailures(model, guard);
}

void MainWindow::restorePosition()
{
    // Both values are stored as text in twips and inserted as 0 when missing; top comes from TOPym
    // and left from TOPxm.
    const float top = readOrInsertParameter(*db, u"TOPym"_s, u"0"_s).toFloat();
    const float left = readOrInsertParameter(*db, u"TOPxm"_s, u"0"_s).toFloat();
    move(twips(left), twips(top));
}

void MainWindow::storePosition()
{
    const double left = pixelsToTwips(x());
    const double top = pixelsToTwips(y());
    // Only positive coordinates are written, so a window at or past the screen's left or top edge
    // leaves the stored value as it was.
    if (left > 0)
        updateParameter(*db, u"TOPxm"_s, QString::number(left));
    if (top > 0)
        updateParameter(*db, u"TOPym"_s, QString::number(top));
}

void MainWindow::fillGroupSelector()
{
    groupBox->clear();
    groupBox->addItems(groupNames(*db));
    groupBox->addItem(allGroups);
    // Index -1 leaves the selector blank, so chosenGroup() is empty and the list stays as it is
    // until an entry is activated.
    groupBox->setCurrentIndex(-1);
}

bool MainWindow::aGroupIsChosen() const
{
    // True only for a named group; 全て lists everyone and does not count.
    return !chosenGroup().isEmpty() && chosenGroup() != allGroups;
}

// グループ編集: the listed members become the selection the group edit window starts with.
void MainWindow::editGroup()
{
    if (!aGroupIsChosen())
        return;
    startSelection(*db, model->ids());
    emit groupEditRequested();
}

void MainWindow::refreshList()
{
    model->setListing(Listing::ofGroup(*db, chosenGroup()));
    // The count label reads, for example, 42件.
    countLabel->setText(QString::number(model->count()) + u"件"_s);
}

void MainWindow::refreshAfter(const QString& change)
{
    guard.afterCommit(change, u"名簿一覧の表示を更新"_s, [this] { refreshList(); });
}

QString MainWindow::chosenGroup() const
{
    return groupBox->currentText();
}

const RosterModel& MainWindow::listed() const
{
    return *model;
}

void MainWindow::openEntry(RecordId record)
{
    entryMode = record;
    emit entryRequested();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Storing the position runs guarded; the close is accepted and closed is emitted even if
    // storing fails.
    guard.run([this] { storePosition(); });
    event->accept();
    emit closed();
}
