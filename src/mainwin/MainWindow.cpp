#include "MainWindow.h"

#include "Database.h"
#include "Guarded.h"
#include "Japanese.h"
#include "Parameters.h"
#include "RosterModel.h"
#include "Twips.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

using namespace Qt::StringLiterals;

const QString MainWindow::searchMode = u"renewal"_s;

namespace {

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption, qreal points)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setFont(gothicFont(points, true));
    return label;
}

} // namespace

MainWindow::MainWindow(Database& database, Dialogs& messages, QWidget* parent)
    : QWidget(parent), db(database), dialogs(messages), model(new RosterModel(this))
{
    setObjectName(u"Form1"_s);
    setWindowTitle(u"Rostera Ver1.11"_s);
    setFixedSize(twips(9105), twips(5745));
    buildControls();
    restorePosition();
    comboset();
}

void MainWindow::buildControls()
{
    placeTwips(makeLabel(this, u"Label1(0)"_s, u"グループ"_s, 11.25), 120, 240, 1095, 225);
    placeTwips(makeLabel(this, u"Label1(1)"_s, u"データリスト"_s, 11.25), 120, 800, 1335, 225);

    groupBox = new QComboBox(this);
    groupBox->setObjectName(u"Combo1"_s);
    placeTwips(groupBox, 1080, 180, 1695, 300);
    connect(groupBox, &QComboBox::activated, this, guarded(dialogs, this, [this] { refreshList(); }));

    countLabel = makeLabel(this, u"Label2"_s, u"件"_s, 12);
    countLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    placeTwips(countLabel, 3840, 180, 1215, 255);

    openModeLabel = new QLabel(this);
    openModeLabel->setObjectName(u"Label3"_s);
    placeTwips(openModeLabel, 120, 480, 975, 255);
    openModeLabel->hide();

    buildButtons();
    buildList();
}

// The buttons; those whose windows are not part of the program yet have no action.
void MainWindow::buildButtons()
{
    const struct {
        QString name;
        QString caption;
        int left, top, width;
        std::function<void()> action;
    } buttons[] = {
        {u"Command1"_s, u"設定"_s, 2760, 120, 615, nullptr},
        {u"Command6"_s, u"名簿編集"_s, 6480, 120, 1215, [this] { openEntry(searchMode); }},
        {u"Command4"_s, u"終了"_s, 7800, 120, 1215, [this] { close(); }},
        {u"Command5"_s, u"グループＩ／Ｅ"_s, 5160, 600, 1215, nullptr},
        {u"Command7"_s, u"グループ編集"_s, 6480, 600, 1215, nullptr},
        {u"Command3"_s, u"グループ印刷"_s, 7800, 600, 1215, nullptr},
    };
    for (const auto& b : buttons) {
        auto* button = new QPushButton(b.caption, this);
        button->setObjectName(b.name);
        placeTwips(button, b.left, b.top, b.width, 375);
        if (b.action)
            connect(button, &QPushButton::clicked, this, b.action);
    }
}

void MainWindow::buildList()
{
    list = new QTableView(this);
    list->setObjectName(u"MSFlexGrid1"_s);
    placeTwips(list, 120, 1080, 8895, 4575);
    list->setModel(model);
    list->verticalHeader()->hide();
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->horizontalHeader()->setHighlightSections(false);
    for (int column = 0; column < RosterRow::ColumnCount; ++column)
        list->setColumnWidth(column, twips(RosterModel::widthTwips(column)));
    list->setColumnHidden(RosterRow::Id, true);
    connect(list, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        openEntry(model->rows().at(index.row()).cells[RosterRow::Id]);
    });
}

void MainWindow::restorePosition()
{
    const float top = readOrInsertParameter(db, u"TOPym"_s, u"0"_s).toFloat();
    const float left = readOrInsertParameter(db, u"TOPxm"_s, u"0"_s).toFloat();
    move(twips(left), twips(top));
}

void MainWindow::storePosition()
{
    const double left = pixelsToTwips(x());
    const double top = pixelsToTwips(y());
    if (left > 0)
        updateParameter(db, u"TOPxm"_s, QString::number(left));
    if (top > 0)
        updateParameter(db, u"TOPym"_s, QString::number(top));
}

void MainWindow::comboset()
{
    groupBox->clear();
    for (const Row& row : db.query("SELECT キー FROM コード WHERE 区分 = '名簿'"))
        groupBox->addItem(text(row[0]));
    groupBox->addItem(allGroups);
    groupBox->setCurrentIndex(-1);
}

void MainWindow::refreshList()
{
    model->setRows(loadRoster(db, chosenGroup()));
    countLabel->setText(QString::number(model->rows().size()) + u"件"_s);
}

QString MainWindow::chosenGroup() const
{
    return groupBox->currentText();
}

const std::vector<RosterRow>& MainWindow::rows() const
{
    return model->rows();
}

QString MainWindow::openMode() const
{
    return openModeLabel->text();
}

void MainWindow::openEntry(const QString& mode)
{
    openModeLabel->setText(mode);
    emit entryRequested();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    runGuarded(dialogs, this, [this] { storePosition(); });
    event->accept();
    emit closed();
}
