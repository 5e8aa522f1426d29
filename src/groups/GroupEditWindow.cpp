#include "groups/GroupEditWindow.h"

#include "mainwin/RosterModel.h"
#include "mainwin/RosterView.h"
#include "roster/Groups.h"
#include "ui/Controls.h"
#include "ui/ManualPage.h"
#include "ui/TabOrder.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace {

// Line1 to Line7: the outline of a downward arrow between the two lists.
constexpr int arrowLines[][4] = {
    {1290, 2460, 1290, 2640}, {1290, 2460, 1590, 2460}, {1590, 2640, 1590, 2460}, {1440, 2820, 1740, 2640},
    {1740, 2640, 1590, 2640}, {1440, 2820, 1140, 2640}, {1140, 2640, 1290, 2640},
};

} // namespace

GroupEditWindow::GroupEditWindow(Database& database, Dialogs& dialogs, const QString& edited, AfterChange afterChange)
    : db(database), guard(dialogs, this), editedGroup(edited), changed(std::move(afterChange)),
      candidates(new RosterModel(this)), selection(new RosterModel(this))
{
    setObjectName(u"Form6"_s);
    setWindowTitle(u"グループ編集"_s);
    setManualPage(this, ManualPage::Groups);
    setFixedSize(twips(9105), twips(5745));
    buildControls();
    connectHandlers();
    setTabOrderAsLaidOut(this);
    guard.run([this] {
        groupBox->addItems(groupNames(db));
        groupBox->addItem(allGroups);
        groupBox->setCurrentIndex(-1);
        datarenewal();
    });
    groupBox->setFocus();
}

void GroupEditWindow::buildControls()
{
    // The captions 240 twips high (225 designed): the whole line of the 11.25 pt face.
    makeLabel(this, {arrayName(u"Label1"_s, 0), u"グループ"_s, {120, 150, 1095, 240}, 11.25});
    groupBox = makeCombo(this, {u"Combo1"_s, {1080, 120, 1815, 300}});
    makeLabel(this, {arrayName(u"Label1"_s, 2), u"検索"_s, {4500, 150, 495, 240}, 11.25});
    searchBox = makeBox(this, {u"Text1"_s, {5040, 120, 2175, 270}});
    searchButton = makeButton(this, {u"Command3"_s, u"検索"_s, {7200, 60, 615, 375}});
    selectAllButton = makeButton(this, {u"Command5"_s, u"全て選択"_s, {7920, 180, 1095, 255}});
    candidateList = makeRosterView(this, u"MSFlexGrid1"_s, {120, 480, 8895, 1935}, candidates);
    countLabel = makeLabel(this, {u"Label2"_s, u"件"_s, {7800, 2520, 1215, 255}, 12, true, Qt::AlignRight});
    selectionList = makeRosterView(this, u"MSFlexGrid2"_s, {120, 2880, 8895, 2295}, selection);
    decideButton = makeButton(this, {u"Command4"_s, u"決定"_s, {6720, 5280, 1095, 375}});
    cancelButton = makeButton(this, {u"Command2"_s, u"キャンセル"_s, {7920, 5280, 1095, 375}});
}

void GroupEditWindow::connectHandlers()
{
    guard.onActivated(groupBox, [this](int) { listGroup(); });
    guard.onClicked(searchButton, [this] { search(); });
    guard.onClicked(selectAllButton, [this] { selectAll(); });
    guard.onDoubleClicked(candidateList, [this](const QModelIndex& index) { addCandidate(index.row()); });
    guard.onDoubleClicked(selectionList, [this](const QModelIndex& index) { removeSelected(index.row()); });
    guard.onClicked(decideButton, [this] { decide(); });
    guard.onClicked(cancelButton, [this] { close(); });
    reportReadFailures(candidates, guard);
    reportReadFailures(selection, guard);
}

void GroupEditWindow::listGroup()
{
    candidates->setListing(Listing::ofGroup(db, groupBox->currentText()));
}

void GroupEditWindow::search()
{
    Listing found = Listing::found(db, searchBox->text());
    if (found.count() > 0)
        candidates->setListing(std::move(found));
}

void GroupEditWindow::addCandidate(int row)
{
    if (const qint64 id = candidates->idAt(row))  // 0: past the end of a list that shrank since it was read
        markRecord(db, id);
    datarenewal();
}

void GroupEditWindow::selectAll()
{
    markRecords(db, candidates->ids());
    datarenewal();
}

void GroupEditWindow::removeSelected(int row)
{
    if (const qint64 id = selection->idAt(row))
        unmarkRecord(db, id);
    datarenewal();
}

void GroupEditWindow::datarenewal()
{
    selection->setListing(Listing::marked(db));
    countLabel->setText(QString::number(selection->count()) + u"件"_s);
}

void GroupEditWindow::decide()
{
    replaceGroupMembers(db, editedGroup, selection->ids());
    close();
    changed(u"決定"_s);
}

void GroupEditWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    for (const auto& l : arrowLines)
        painter.drawLine(twips(l[0]), twips(l[1]), twips(l[2]), twips(l[3]));
}
