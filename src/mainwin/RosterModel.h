#pragma once

#include "roster/RosterList.h"

#include <QAbstractTableModel>
#include <map>

// The roster list as a table over a listing in reading order. The rows (their
// IDs and cells) are read when shown, a page of rows at a time, and only the
// pages near the ones shown are kept, so a list of any length shows at once.
// The row count is the listing's; a row past the end of a roster that shrank
// meanwhile is empty (ID 0). A page that cannot be read shows empty cells and
// reports readFailed (after the paint).
class RosterModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit RosterModel(QObject* parent);

    void setListing(Listing listing);
    // Every listed ID, read now.
    std::vector<qint64> ids() const;
    int count() const { return list.count(); }
    qint64 idAt(int row) const { return rowAt(row).id(); }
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

    Listing list;
    mutable std::map<int, std::vector<RosterRow>> pages;  // by page number
};
