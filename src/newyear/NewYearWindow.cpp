// The window's controls (twips: left, top, width, height):
//   GroupLabel   グループ    120,  150,  855, 255    GroupBox      1020,  120, 2175, 300
//   YearLabel    年         3360,  150,  300, 255    YearBox       3660,  120, 1095, 300
//   FilterLabel  表示       4920,  150,  495, 255    FilterBox     5460,  120, 3015, 300
//   ReceiveLabel 受け取り    120,  630,  855, 255    ReceiveBox    1020,  600, 2175, 300
//   StatusLabel             3360,  510, 5655, 630    (word-wrapped, up to three lines)
//   HistoryGrid              120, 1200, 8865, 4785
//   CloseButton  閉じる     7800, 6105, 1215, 375
#include "newyear/NewYearWindow.h"

#include "newyear/NewYearModel.h"
#include "roster/Groups.h"
#include "roster/RosterList.h"
#include "ui/Controls.h"
#include "ui/ManualPage.h"
#include "ui/TabOrder.h"
#include "ui/TextTable.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// In the order of NewYearFilter.
const QStringList filterNames{u"全員"_s, u"送ったが届いていない"_s, u"届いたが送っていない"_s, u"喪中"_s, u"年賀状じまい"_s};

} // namespace

NewYearWindow::NewYearWindow(Database& database, Dialogs& dialogs, const QString& group)
    : db(database), guard(dialogs, this), model(new NewYearModel(database, guard, this))
{
    setObjectName(u"FormNewYear"_s);
    setWindowTitle(u"年賀状履歴"_s);
    setManualPage(this, ManualPage::NewYear);
    setFixedSize(twips(9105), twips(6600));
    buildControls();
    setTabOrderAsLaidOut(this);
    guard.run([this, &group] {
        fillGroups(group);
        reload();
    });
    connectHandlers();
    receiveBox->setFocus();
}

void NewYearWindow::buildControls()
{
    makeLabel(this, {u"GroupLabel"_s, u"グループ"_s, {120, 150, 855, 255}});
    groupBox = makeCombo(this, {u"GroupBox"_s, {1020, 120, 2175, 300}});
    makeLabel(this, {u"YearLabel"_s, u"年"_s, {3360, 150, 300, 255}});
    yearBox = makeNumberBox(this, {u"YearBox"_s, {3660, 120, 1095, 300}}, firstNewYear, lastNewYear);
    yearBox->setValue(comingNewYear());
    makeLabel(this, {u"FilterLabel"_s, u"表示"_s, {4920, 150, 495, 255}});
    filterBox = makeCombo(this, {u"FilterBox"_s, {5460, 120, 3015, 300}});
    filterBox->addItems(filterNames);
    makeLabel(this, {u"ReceiveLabel"_s, u"受け取り"_s, {120, 630, 855, 255}});
    receiveBox = makeBox(this, {u"ReceiveBox"_s, {1020, 600, 2175, 300}});
    status = makeLabel(this, {u"StatusLabel"_s, QString(), {3360, 510, 5655, 630}});
    status->setWordWrap(true);
    grid = makeGridView(this, u"HistoryGrid"_s, {120, 1200, 8865, 4785}, model);
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                          | QAbstractItemView::AnyKeyPressed);
    for (int column = 0; column < NewYearModel::ColumnCount; ++column)
        grid->setColumnWidth(column, twips(NewYearModel::widthTwips(column)));
    closeButton = makeButton(this, {u"CloseButton"_s, u"閉じる"_s, {7800, 6105, 1215, 375}});
}

void NewYearWindow::connectHandlers()
{
    guard.onActivated(groupBox, [this](int) { reload(); });
    connect(yearBox, &QSpinBox::valueChanged, this, [this] { guard.run([this] { reload(); }); });
    guard.onActivated(filterBox, [this](int index) {
        model->setFilter(NewYearFilter(index));
        setCurrentRow(0);
    });
    connect(receiveBox, &QLineEdit::textChanged, this, [this](const QString& text) { guard.run([&] { search(text); }); });
    connect(receiveBox, &QLineEdit::returnPressed, this, [this] { guard.run([this] { receive(); }); });
    receiveBox->installEventFilter(this);
    guard.onClicked(closeButton, [this] { close(); });
}

void NewYearWindow::fillGroups(const QString& group)
{
    groupBox->addItems(groupNames(db));
    groupBox->addItem(allGroups);
    const int chosen = groupBox->findText(group, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    groupBox->setCurrentIndex(chosen >= 0 && !group.isEmpty() ? chosen : groupBox->count() - 1);
}

void NewYearWindow::reload()
{
    model->load(groupBox->currentText(), yearBox->value());
    setCurrentRow(0);
}

void NewYearWindow::search(const QString& text)
{
    model->setSearch(text);
    setCurrentRow(0);
}

// Up and Down in the one-key box move among the matches.
bool NewYearWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == receiveBox && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            guard.run([this, key] { step(key == Qt::Key_Down ? 1 : -1); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void NewYearWindow::step(int rows)
{
    const QModelIndex current = grid->currentIndex();
    const int row = current.isValid() ? current.row() + rows : 0;
    setCurrentRow(std::max(0, std::min(row, model->rowCount() - 1)));
}

void NewYearWindow::setCurrentRow(int row)
{
    if (row < 0 || row >= model->rowCount())
        return;
    const QModelIndex cell = model->index(row, NewYearModel::Name);
    grid->setCurrentIndex(cell);
    grid->scrollTo(cell);
}

// An empty box records nothing. A record received already keeps the box's
// text, selected: Down and Enter take another match, typing replaces it.
void NewYearWindow::receive()
{
    if (!model->isSearching())
        return;
    if (model->rowCount() == 0) {
        status->setText(u"該当する名簿データがありません。"_s);
        return;
    }
    const int row = grid->currentIndex().isValid() ? grid->currentIndex().row() : 0;
    const QString name = model->rowAt(row).name;
    const int year = model->year();
    if (model->markReceivedAt(row)) {
        status->setText(u"%1 さんの %2 年の受け取りを記録しました（保存済み）。"_s.arg(name).arg(year));
        receiveBox->clear();
    } else {
        status->setText(u"%1 さんは %2 年の受け取りが既に記録されています。変更していません。"_s.arg(name).arg(year));
        receiveBox->selectAll();
    }
}
