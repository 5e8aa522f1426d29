#pragma once

#include "newyear/NewYearFilter.h"
#include "roster/NewYearHistory.h"

#include <QAbstractTableModel>
#include <vector>

class Boundary;
class Database;

// The history of a group for one year: a row per record, the marks as ticks
// (送付, 受取, 喪中, じまい) and the note as editable text. Each change is stored
// at once, one transaction, and the row then shows what is stored; a change that
// fails is reported through the guard and the row stays as stored. The rows
// shown are those passing the filter and matching the search text, chosen when
// either changes or the rows are read: a row changed while shown stays shown.
class NewYearModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Name, Address, Sent, Received, Mourning, Stopped, Note, ColumnCount };

    NewYearModel(Database& db, const Boundary& guard, QObject* parent);

    // Reads the group's records (every record for 全て) with their marks for the year.
    void load(const QString& group, int year);
    void setFilter(NewYearFilter filter);
    // Only records whose name or reading contains the text (compared as search
    // keys); every record for an empty text.
    void setSearch(const QString& text);

    int year() const { return shownYear; }
    bool isSearching() const { return !searched.isEmpty(); }
    const NewYearRow& rowAt(int row) const;
    // Marks the shown row's record as received for the year; false, changing
    // nothing, when that was marked already.
    bool markReceivedAt(int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    static int widthTwips(int column);

private:
    struct Entry {
        NewYearRow row;
        QString key;  // name and reading as search keys
    };

    void showMatching();
    NewYearRow& shown(int row) { return entries[visible[row]].row; }
    void store(const NewYearRow& row, int column, const QVariant& value);
    void showStored(int row, const QString& change);

    Database& db;
    const Boundary& guard;
    std::vector<Entry> entries;
    std::vector<int> visible;  // indexes into entries, in reading order
    int shownYear = 0;
    NewYearFilter filter = NewYearFilter::All;
    QString searched;  // as a search key
};
