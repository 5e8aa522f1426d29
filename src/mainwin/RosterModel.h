#pragma once

#include "roster/RosterList.h"

#include <QAbstractTableModel>

// The roster list as a table: row 0 of the original grid is the header.
class RosterModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setRows(std::vector<RosterRow> rows);
    const std::vector<RosterRow>& rows() const { return list; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Column titles and widths (twips) of the list.
    static QString title(int column);
    static int widthTwips(int column);

private:
    std::vector<RosterRow> list;
};
