#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

class QTableView;
struct Place;

// A read-only grid of texts with a title row, filled in one reset.
class TextTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    TextTableModel(QStringList titles, QObject* parent);

    void setRows(std::vector<QStringList> rows);
    // What an empty result leaves: the first row as it was, or one empty row.
    void keepFirstRow();
    const std::vector<QStringList>& rows() const { return list; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QStringList titles;
    std::vector<QStringList> list;
};

// The text in a column of the view's current row; empty when no row is current.
QString currentText(const QTableView* view, int column);

// A read-only grid of a window, placed in twips: no row numbers, one cell or row
// chosen at a time, and Tab leaving it for the next control.
QTableView* makeGridView(QWidget* window, const QString& name, const Place& place, QAbstractItemModel* model);

// A view of such a grid: columns of the given widths (twips), rows chosen whole, one at a time.
QTableView* makeTextTableView(QWidget* window, const QString& name, const Place& place, TextTableModel* model,
                              const std::vector<int>& widthsTwips);
