#include "layouts/Addressee.h"

#include "layouts/PrintContext.h"
#include "layouts/PrintValues.h"
#include "roster/Fields.h"
#include "store/Database.h"

using namespace Qt::StringLiterals;

namespace {

// The partner line of a record, from its 配偶者 and the partner's names; a
// partner who belongs to no group is not named.
QString partnerLine(Database& db, const QString& recordId)
{
    const auto link = db.scalar("SELECT 名簿.配偶者 FROM 名簿 INNER JOIN リスト一覧 ON 名簿.ID = リスト一覧.ID "
                                "WHERE リスト一覧.ID = ?",
                                {recordId.toLongLong()});
    const auto partner = link ? idOf(*link) : std::nullopt;
    if (!partner)
        return {};
    const Rows names = db.query("SELECT 名簿.姓, 名簿.名 FROM 名簿 INNER JOIN リスト一覧 ON 名簿.ID = リスト一覧.ID "
                                "WHERE リスト一覧.ID = ? LIMIT 1",
                                {*partner});
    if (names.empty())
        return {};
    return u' ' + QString(text(names[0][0]).size(), u'\u3000') + text(names[0][1]);
}

bool blank(const QString& line)
{
    return line.trimmed().isEmpty();
}

} // namespace

QString getpar(const PrintContext& context, int index)
{
    const int row = context.values.currentrow;
    if (index == 3 || index == 5 || row < 1 || row > int(context.rows.size()))
        return {};
    const RosterRow& r = context.rows[size_t(row - 1)];
    switch (index) {
    case 0: return r.cells[RosterRow::Zip];
    case 1: return r.cells[RosterRow::Address1];
    case 2: return r.cells[RosterRow::Address2];
    case 4: return r.cells[RosterRow::Name];
    case 6: return partnerLine(context.db, r.cells[RosterRow::Id]);
    default: return {};
    }
}

HorizontalNames horizontalNames(const QString& name, const QString& partner, const QString& honorific)
{
    HorizontalNames lines{name + u' ' + honorific, QString()};
    if (blank(partner))
        return lines;
    QString padded = partner;
    while (padded.size() < name.size())
        padded.prepend(u'\u3000');
    lines.partner = padded + u' ' + honorific;
    return lines;
}

VerticalNames verticalNames(const QString& name, const QString& partner, const QString& honorific, ConvertMode mode)
{
    QString nameText = name + honorific;
    VerticalNames columns{chkch(nameText, mode), QString()};
    if (partner.isEmpty())
        return columns;
    QString partnerText = partner + honorific;
    QString column = chkch(partnerText, mode);
    while (column.size() > columns.name.size())
        column.remove(0, 1);
    if (!blank(column))
        columns.partner = column;
    return columns;
}
