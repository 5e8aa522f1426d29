#include "roster/PrintJob.h"

#include "roster/Fields.h"
#include "roster/SortKeys.h"

#include <QHash>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// The partners that members of the group name and that belong to some group
// (a partner in no group is not named): ID, 姓, 名.
const char* const partnerNamesSql =
    "SELECT DISTINCT p.ID, p.姓, p.名 FROM 名簿 AS m INNER JOIN リスト一覧 AS l ON l.ID = m.ID "
    "INNER JOIN 名簿 AS p ON p.ID = m.配偶者 "
    "WHERE l.リスト名 = ? AND EXISTS (SELECT 1 FROM リスト一覧 WHERE リスト一覧.ID = p.ID)";

const std::string listSelect =
    "SELECT 名簿.姓, 名簿.名, 名簿.旧姓, 名簿.サークルネーム, 名簿.入学年度, 名簿.メール, 名簿.携帯電話, 名簿.携帯メール, "
    "名簿.ふりがな, 名簿.郵便番号, 名簿.住所１, 名簿.住所２, 名簿.ＴＥＬ, 名簿.ＦＡＸ, 名簿.ID, 名簿.配偶者, 名簿.配偶者フラグ, "
    "m1.アドレス, m2.アドレス FROM 名簿 INNER JOIN リスト一覧 ON 名簿.ID = リスト一覧.ID "
    "LEFT JOIN メール AS m1 ON m1.ID = 名簿.メール LEFT JOIN メール AS m2 ON m2.ID = 名簿.携帯メール "
    "WHERE リスト一覧.リスト名 = ? ";

std::string listSql(const QString& sortKey)
{
    const char* column = sortColumn(sortKey);
    return listSelect + "ORDER BY " + (column ? std::string(column) + ", " : std::string()) + "名簿.ふりがな COLLATE JA";
}

QHash<qint64, QString> partnerLines(Database& db, const QString& group)
{
    QHash<qint64, QString> lines;
    db.forEach(partnerNamesSql, {group}, [&](const RowReader& r) {
        lines.insert(r.integer(0), u' ' + QString(r.text(1).size(), u'\u3000') + r.text(2));
    });
    return lines;
}

// The partner links among a group's records. A link no window writes but other
// programs may (to the record itself, or answered by the partner naming the
// record back) counts as no partner.
class PartnerLinks {
public:
    void add(qint64 id, const Value& partner)
    {
        if (const auto partnerId = idOf(partner))
            links.insert(id, *partnerId);
    }
    std::optional<qint64> partnerOf(qint64 id) const
    {
        const auto it = links.constFind(id);
        if (it == links.cend() || *it == id || links.value(*it, 0) == id)
            return std::nullopt;
        return *it;
    }
    // The records a record of the group holds as its partner.
    QSet<qint64> named() const
    {
        QSet<qint64> partners;
        for (auto it = links.cbegin(); it != links.cend(); ++it) {
            if (partnerOf(it.key()))
                partners.insert(*it);
        }
        return partners;
    }

private:
    QHash<qint64, qint64> links;
};

// A principal's entry holds its partner from the group; a partner record held
// by a principal of the group has no entry of its own.
std::vector<ListEntry> listEntries(Database& db, const QString& group, const QString& sortKey)
{
    using namespace ListColumn;
    const Rows rows = db.query(listSql(sortKey), {group});
    QHash<qint64, const Row*> byId;
    PartnerLinks links;
    for (const Row& r : rows) {
        byId.insert(integerOf(r[Id]), &r);
        links.add(integerOf(r[Id]), r[Partner]);
    }
    const QSet<qint64> namedAsPartner = links.named();
    std::vector<ListEntry> entries;
    for (const Row& r : rows) {
        const qint64 id = integerOf(r[Id]);
        if (const auto partnerId = links.partnerOf(id)) {
            const Row* partner = byId.value(*partnerId);
            entries.push_back({r, partner ? std::optional(*partner) : std::nullopt});
        } else if (integerOf(r[PartnerFlag]) == 0 || !namedAsPartner.contains(id)) {
            entries.push_back({r, std::nullopt});
        }
    }
    return entries;
}

} // namespace

PrintJob loadPrintJob(Database& db, const QString& group, const QString& sortKey)
{
    PrintJob job{group, {}, listEntries(db, group, sortKey)};
    std::vector<RosterRow> rows = loadRoster(db, group);
    PartnerLinks links;
    for (const RosterRow& r : rows)
        links.add(r.id(), r.partner);
    const QSet<qint64> namedAsPartner = links.named();
    const QHash<qint64, QString> lines = partnerLines(db, group);
    const QHash<qint64, Addressing> addressings = loadAddressings(db);
    for (ListEntry& entry : job.list)
        entry.addressing = addressings.value(integerOf(entry.record[ListColumn::Id]));
    job.members.reserve(rows.size());
    for (RosterRow& r : rows) {
        const auto partnerId = links.partnerOf(r.id());
        const QString line = partnerId ? lines.value(*partnerId) : QString();
        const bool onPartnersCard = namedAsPartner.contains(r.id());
        const auto cardPartner = line.isEmpty() ? std::nullopt : partnerId;
        Addressing addressing = addressings.value(r.id());
        job.members.push_back({std::move(r), line, cardPartner, onPartnersCard, std::move(addressing)});
    }
    return job;
}
