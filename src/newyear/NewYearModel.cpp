/*
 * Holds one group's New Year rows for a year, each with a search key built from its name and
 * reading. It shows the subset that passes the chosen filter and contains the searched text. The
 * tick columns and the note are edited in place: setData writes the change to the database under
 * the guard, then rereads that row's marks and repaints it. load, setFilter and setSearch each
 * rebuild the visible index list inside a model reset.
 */
#include "newyear/NewYearModel.h"

#include "newyear/SearchKey.h"
#include "ui/Boundary.h"

using namespace Qt::StringLiterals;

namespace {

struct ColumnSpec {
    QString title;
    int width;
};

const std::array<ColumnSpec, NewYearModel::ColumnCount>& columns()
{
    static const std::array<ColumnSpec, NewYearModel::ColumnCount> table{{
        {u"名前"_s, 1500}, {u"住所１"_s, 2400}, {u"送付"_s, 600}, {u"受取"_s, 600},
        {u"喪中"_s, 600}, {u"じまい"_s, 1650}, {u"備考"_s, 1200},
    }};
    return table;
}

constexpr Qt::Alignment cellAlignment = Qt::AlignLeft | Qt::AlignVCenter;

bool isTick(int column)
{
    // The columns from Sent to Stopped are the four tick columns: 送付, 受取, 喪中 and じまい.
    return column >= NewYearModel::Sent && column <= NewYearModel::Stopped;
}

bool ticked(const NewYearMarks& marks, int column, int year)
{
    switch (column) {
    case NewYearModel::Sent: return marks.sent;
    case NewYearModel::Received: return marks.received;
    case NewYearModel::Mourning: return marks.mourning;
    // Only Stopped reaches the default here, because the callers let only tick columns in.
    default: return marks.stoppedBy(year);
    }
}

NewYearMark markOf(int column)
{
    switch (column) {
    case NewYearModel::Received: return NewYearMark::Received;
    case NewYearModel::Mourning: return NewYearMark::Mourning;
    // Sent is the fallback; store calls this only for Sent, Received or Mourning.
    default: return NewYearMark::Sent;
    }
}

// The 名前 and 住所１ cells, the stop year and the note.
QVariant textOf(const NewYearRow& row, int column)
{
    switch (column) {
    case NewYearModel::Name: return row.name;
    case NewYearModel::Address: return row.address;
    case NewYearModel::Stopped:
        // The stop shows as its year followed by 年から; no stop leaves the cell blank.
        return row.marks.stoppedFrom ? u"%1年から"_s.arg(*row.marks.stoppedFrom) : QVariant();
    case NewYearModel::Note: return row.marks.note;
    default: return {};
    }
}

} // namespace

int NewYearModel::widthTwips(int column)
{
    return columns().at(column).width;
}

NewYearModel::NewYearModel(Database& database, const Boundary& boundary, QObject* parent)
    : QAbstractTableModel(parent), db(database), guard(boundary)
{
}

void NewYearModel::load(const QString& group, int year)
{
    std::vector<NewYearRow> rows = newYearRows(db, group, year);
    std::vector<Entry> read;
    read.reserve(rows.size());
    for (NewYearRow& row : rows) {
        // A line break is never in a typed key, so no match spans the two.
        QString key = searchKey(row.name) + u'\n' + searchKey(row.reading);
        read.push_back({std::move(row), std::move(key)});
    }
    entries = std::move(read);
    shownYear = year;
    // The year is set before filtering because the Stopped filter compares against it.
    showMatching();
}

void NewYearModel::setFilter(NewYearFilter chosen)
{
    filter = chosen;
    showMatching();
}

void NewYearModel::setSearch(const QString& text)
{
    // The typed text goes through searchKey like the stored keys, so contains compares both in the
    // same form.
    searched = searchKey(text);
    showMatching();
}

void NewYearModel::showMatching()
{
    beginResetModel();
    visible.clear();
    for (int i = 0; i < int(entries.size()); ++i) {
        const Entry& e = entries[i];
        if (passes(filter, e.row.marks, shownYear) && e.key.contains(searched))
            visible.push_back(i);
    }
    endResetModel();
}

const NewYearRow& NewYearModel::rowAt(int row) const
{
    // The view row indexes into visible, which in turn indexes into entries; a row out of range
    // throws from at().
    return entries.at(visible.at(row)).row;
}

bool NewYearModel::markReceivedAt(int row)
{
    // The row is refreshed only when markReceived reports that it marked something.
    const bool marked = markReceived(db, rowAt(row).id, shownYear);
    if (marked)
        showStored(row, u"受け取りの記録"_s);
    return marked;
}

int NewYearModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(visible.size());
}

int NewYearModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant NewYearModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const NewYearRow& row = rowAt(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return textOf(row, index.column());
    case Qt::EditRole:
        return index.column() == Note ? QVariant(row.marks.note) : QVariant();
    case Qt::CheckStateRole:
        if (!isTick(index.column()))
            return {};
        return int(ticked(row.marks, index.column(), shownYear) ? Qt::Checked : Qt::Unchecked);
    case Qt::TextAlignmentRole:
        return int(cellAlignment);
    default:
        return {};
    }
}

bool NewYearModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return false;
    // Only a tick on a tick column or an edit of the note is accepted; anything else is refused
    // before the database is touched.
    const bool tick = role == Qt::CheckStateRole && isTick(index.column());
    const bool note = role == Qt::EditRole && index.column() == Note;
    if (!tick && !note)
        return false;
    bool stored = false;
    guard.run([&] {
        store(rowAt(index.row()), index.column(), value);
        // This is set only once store has returned, so an exception leaves it false.
        stored = true;
    });
    if (stored)
        showStored(index.row(), u"変更"_s);
    return stored;
}

// Writes one change: a tick, the stop from the year shown (or none), the note.
void NewYearModel::store(const NewYearRow& row, int column, const QVariant& value)
{
    // A check state arrives as an int; Qt::Checked turns the mark or stop on, and anything else
    // turns it off.
    const bool on = value.toInt() == Qt::Checked;
    if (column == Note) {
        // An unchanged note writes nothing.
        if (value.toString() != row.marks.note)
            setNewYearNote(db, row.id, shownYear, value.toString());
    } else if (column == Stopped) {
        // Ticking じまい sets the stop to the year shown; unticking clears it.
        setStoppedFrom(db, row.id, on ? std::optional(shownYear) : std::nullopt);
    } else {
        setNewYearMark(db, row.id, shownYear, markOf(column), on);
    }
}

// Reads the shown row's marks again after a committed change.
void NewYearModel::showStored(int row, const QString& change)
{
    guard.afterCommit(change, u"一覧の表示を更新"_s, [&] {
        NewYearRow& shownRow = shown(row);
        shownRow.marks = newYearMarksOf(db, shownRow.id, shownYear);
        // Repaints every column of the row, because a stop changes the じまい text as well as its
        // tick.
        emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
    });
}

Qt::ItemFlags NewYearModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (isTick(index.column()))
        flags |= Qt::ItemIsUserCheckable;
    if (index.column() == Note)
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant NewYearModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::DisplayRole)
        return columns().at(section).title;
    if (role == Qt::TextAlignmentRole)
        return int(cellAlignment);
    return {};
}
