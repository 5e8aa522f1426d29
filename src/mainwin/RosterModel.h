#pragma once

#include "roster/RosterList.h"

#include <QAbstractTableModel>
#include <map>

class Database;

// The roster list as a table over record IDs in reading order. The rows' cells
// are read when shown, a page of rows at a time, and only the pages near the
// ones shown are kept, so a list of any length shows at once. A page that
// cannot be read shows empty cells and reports readFailed (after the paint).
class RosterModel : public QAbstractTableModel {
    Q_OBJECT
public:
    RosterModel(Database& db, QObject* parent);

    void setIds(std::vector<qint64> ids);
    const std::vector<qint64>& ids() const { return list; }
    int count() const { return int(list.size()); }
    qint64 idAt(int row) const { return list.at(row); }
    // The row's cells, read if not at hand.
    const RosterRow& rowAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Column titles and widths (twips) of the list.
    static QString title(int column);
    static int widthTwips(int column);

signals:
    void readFailed(const QString& message);

private:
    const std::vector<RosterRow>& page(int number) const;

    Database& db;
    std::vector<qint64> list;
    mutable std::map<int, std::vector<RosterRow>> pages;  // by page number
};
