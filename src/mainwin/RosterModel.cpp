/*
 * Serves the roster table from a listing, a hundred rows per page, reading pages on demand into a
 * cache of at most twenty. rowAt splits a row number into a page and an offset. page reads from
 * the listing; on a database error it leaves the page empty and reports through a queued
 * readFailed. setListing resets the view and drops the cache.
 */
#include "mainwin/RosterModel.h"

using namespace Qt::StringLiterals;

namespace {

struct ColumnSpec {
    QString title;
    int width;
};

const std::array<ColumnSpec, RosterRow::ColumnCount>& columns()
{
    static const std::array<ColumnSpec, RosterRow::ColumnCount> table{{
        {u"ID"_s, 0}, {u"名前"_s, 1250}, {u"旧姓"_s, 750}, {u"メール"_s, 2500},
        {u"携帯電話"_s, 1300}, {u"携帯メール"_s, 2500}, {u"郵便番号"_s, 850},
        {u"住所１"_s, 3000}, {u"住所２"_s, 3000}, {u"ＴＥＬ"_s, 1300}, {u"ＦＡＸ"_s, 1300},
        {u"ふりがな"_s, 1000}, {u"備考１"_s, 1500}, {u"備考２"_s, 1500},
    }};
    return table;
}

constexpr Qt::Alignment cellAlignment = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int rowsPerPage = 100;
constexpr int pagesKept = 20;

} // namespace

QString RosterModel::title(int column)
{
    return columns().at(column).title;
}

int RosterModel::widthTwips(int column)
{
    return columns().at(column).width;
}

RosterModel::RosterModel(QObject* parent) : QAbstractTableModel(parent) {}

void RosterModel::setListing(Listing listing)
{
    beginResetModel();
    list = std::move(listing);
    pages.clear();
    endResetModel();
}

std::vector<qint64> RosterModel::ids() const
{
    return list.allIds();
}

const RosterRow& RosterModel::rowAt(int row) const
{
    return page(row / rowsPerPage).at(row % rowsPerPage);
}

// Reads the page, dropping the page farthest from it when too many are kept.
const std::vector<RosterRow>& RosterModel::page(int number) const
{
    if (const auto it = pages.find(number); it != pages.end())
        return it->second;
    if (pages.size() >= pagesKept) {
        const auto first = pages.begin(), last = std::prev(pages.end());
        // Evicts whichever cached end is farther from the requested page. With pages 0–19 kept and
        // page 25 asked for, 25−0 > 19−25, so page 0 goes.
        pages.erase(number - first->first > last->first - number ? first : last);
    }
    std::vector<RosterRow>& rows = pages[number];
    try {
        rows = list.rows(number * rowsPerPage, rowsPerPage);
    } catch (const DbError& e) {
        const QString message = e.message();
        auto* self = const_cast<RosterModel*>(this);
        // The signal is queued so that slots run after the current data() call has returned.
        QMetaObject::invokeMethod(self, [self, message] { emit self->readFailed(message); }, Qt::QueuedConnection);
    }
    // Pads a short or failed read with empty rows, or cuts an overlong one, to the rows the count
    // gives this page: 250 rows leave page 2 holding 50.
    rows.resize(std::min(rowsPerPage, count() - number * rowsPerPage));
    return rows;
}

int RosterModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

int RosterModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : RosterRow::ColumnCount;
}

QVariant RosterModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return rowAt(index.row()).cells[index.column()];
    if (role == Qt::TextAlignmentRole)
        return int(cellAlignment);
    return {};
}

QVariant RosterModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::DisplayRole)
        return title(section);
    if (role == Qt::TextAlignmentRole)
        return int(cellAlignment);
    return {};
}
