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

} // namespace

QString RosterModel::title(int column)
{
    return columns().at(column).title;
}

int RosterModel::widthTwips(int column)
{
    return columns().at(column).width;
}

void RosterModel::setRows(std::vector<RosterRow> rows)
{
    beginResetModel();
    list = std::move(rows);
    endResetModel();
}

int RosterModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(list.size());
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
        return list[index.row()].cells[index.column()];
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
