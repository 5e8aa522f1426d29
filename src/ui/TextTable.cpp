#include "ui/TextTable.h"

#include "ui/Controls.h"
#include "ui/Twips.h"

#include <QHeaderView>
#include <QTableView>

namespace {

constexpr Qt::Alignment leftCentre = Qt::AlignLeft | Qt::AlignVCenter;

} // namespace

TextTableModel::TextTableModel(QStringList columnTitles, QObject* parent)
    : QAbstractTableModel(parent), titles(std::move(columnTitles))
{
}

void TextTableModel::setRows(std::vector<QStringList> rows)
{
    beginResetModel();
    list = std::move(rows);
    endResetModel();
}

void TextTableModel::keepFirstRow()
{
    setRows({list.empty() ? QStringList() : list.front()});
}

int TextTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(list.size());
}

int TextTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(titles.size());
}

QVariant TextTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return list[index.row()].value(index.column());
    if (role == Qt::TextAlignmentRole)
        return int(leftCentre);
    return {};
}

QVariant TextTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::DisplayRole)
        return titles.value(section);
    if (role == Qt::TextAlignmentRole)
        return int(leftCentre);
    return {};
}

QString currentText(const QTableView* view, int column)
{
    const QModelIndex current = view->currentIndex();
    return current.isValid() ? current.siblingAtColumn(column).data().toString() : QString();
}

QTableView* makeGridView(QWidget* window, const QString& name, const Place& place, QAbstractItemModel* model)
{
    auto* view = new QTableView(window);
    view->setObjectName(name);
    placeTwips(view, place.left, place.top, place.width, place.height);
    view->setModel(model);
    view->verticalHeader()->hide();
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setTabKeyNavigation(false);
    view->horizontalHeader()->setHighlightSections(false);
    return view;
}

QTableView* makeTextTableView(QWidget* window, const QString& name, const Place& place, TextTableModel* model,
                              const std::vector<int>& widthsTwips)
{
    QTableView* view = makeGridView(window, name, place, model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (size_t column = 0; column < widthsTwips.size(); ++column)
        view->setColumnWidth(int(column), twips(widthsTwips[column]));
    return view;
}
