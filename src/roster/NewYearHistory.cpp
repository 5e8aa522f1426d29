#include "roster/NewYearHistory.h"

#include "roster/RosterList.h"
#include "store/SchemaSteps.h"
#include "store/ReadingOrder.h"
#include "store/Transaction.h"

using namespace Qt::StringLiterals;

namespace {

const char* const yearMarksSql =
    "SELECT h.ID, h.送付, h.受取, h.喪中, h.備考, s.年 FROM 年賀状履歴 AS h "
    "LEFT JOIN 年賀状じまい AS s ON s.ID = h.ID WHERE h.年 = ? "
    "UNION ALL SELECT s.ID, 0, 0, 0, NULL, s.年 FROM 年賀状じまい AS s "
    "WHERE NOT EXISTS (SELECT 1 FROM 年賀状履歴 AS h WHERE h.ID = s.ID AND h.年 = ?)";

const char* const recordMarksSql =
    "SELECT h.送付, h.受取, h.喪中, h.備考, s.年 FROM (SELECT ? AS ID) AS r "
    "LEFT JOIN 年賀状履歴 AS h ON h.ID = r.ID AND h.年 = ? LEFT JOIN 年賀状じまい AS s ON s.ID = r.ID";

const std::string rowsSelect = "SELECT n.ID, n.姓, n.名, n.ふりがな, n.住所１, h.送付, h.受取, h.喪中, h.備考, s.年 FROM 名簿 AS n ";
const std::string historyJoins =
    "LEFT JOIN 年賀状履歴 AS h ON h.ID = n.ID AND h.年 = ?1 LEFT JOIN 年賀状じまい AS s ON s.ID = n.ID ";
const std::string inGroup = "WHERE n.ID IN (SELECT ID FROM リスト一覧 WHERE リスト名 = ?2) ";
// The stored reading order where it can be kept current; a read-only connection sorts by the reading itself.
const std::string storedOrder = "JOIN 並び順 AS o ON o.ID = n.ID ";
const std::string byStoredOrder = "ORDER BY o.キー, o.ID";
const std::string byReading = "ORDER BY n.ふりがな COLLATE JA, n.ID";

// Older rosters opened only for reading may lack the tables: the same rows without history.
const std::string plainSelect = "SELECT n.ID, n.姓, n.名, n.ふりがな, n.住所１, NULL, NULL, NULL, NULL, NULL, ?1 FROM 名簿 AS n ";

std::string rowsSql(Database& db, bool all)
{
    const std::string where = all ? "" : inGroup;
    if (!hasPart(db, SchemaPart::NewYearHistory))
        return plainSelect + where + byReading;
    if (db.readOnly())
        return rowsSelect + historyJoins + where + byReading;
    updateReadingOrder(db);
    return rowsSelect + storedOrder + historyJoins + where + byStoredOrder;
}

NewYearMarks marksOf(const RowReader& r, int first)
{
    NewYearMarks m;
    m.sent = r.integer(first) != 0;
    m.received = r.integer(first + 1) != 0;
    m.mourning = r.integer(first + 2) != 0;
    m.note = r.text(first + 3);
    if (!r.isNull(first + 4))
        m.stoppedFrom = int(r.integer(first + 4));
    return m;
}

const char* markColumn(NewYearMark mark)
{
    switch (mark) {
    case NewYearMark::Sent: return "送付";
    case NewYearMark::Received: return "受取";
    case NewYearMark::Mourning: return "喪中";
    }
    return "送付";
}

void ensureYearRow(Database& db, qint64 id, int year)
{
    db.exec("INSERT OR IGNORE INTO 年賀状履歴 (ID, 年) VALUES (?, ?)", {id, year});
}

} // namespace

int comingNewYear(const QDate& today)
{
    return today.month() >= 11 ? today.year() + 1 : today.year();
}

QHash<qint64, NewYearMarks> newYearMarks(Database& db, int year)
{
    QHash<qint64, NewYearMarks> marks;
    if (!hasPart(db, SchemaPart::NewYearHistory))
        return marks;
    db.forEach(yearMarksSql, {year, year}, [&](const RowReader& r) { marks.insert(r.integer(0), marksOf(r, 1)); });
    return marks;
}

NewYearMarks newYearMarksOf(Database& db, qint64 id, int year)
{
    NewYearMarks marks;
    db.forEach(recordMarksSql, {id, year}, [&](const RowReader& r) { marks = marksOf(r, 0); });
    return marks;
}

std::vector<NewYearRow> newYearRows(Database& db, const QString& group, int year)
{
    const bool all = group == allGroups;
    std::vector<NewYearRow> rows;
    db.forEach(rowsSql(db, all), all ? Params{year} : Params{year, group}, [&](const RowReader& r) {
        rows.push_back({r.integer(0), r.text(1) + u'\u3000' + r.text(2), r.text(3), r.text(4), marksOf(r, 5)});
    });
    return rows;
}

void setNewYearMark(Database& db, qint64 id, int year, NewYearMark mark, bool on)
{
    Transaction tx(db);
    ensureYearRow(db, id, year);
    db.exec("UPDATE 年賀状履歴 SET " + std::string(markColumn(mark)) + " = ? WHERE ID = ? AND 年 = ?",
            {on ? 1 : 0, id, year});
    tx.commit();
}

void setNewYearNote(Database& db, qint64 id, int year, const QString& note)
{
    Transaction tx(db);
    ensureYearRow(db, id, year);
    db.exec("UPDATE 年賀状履歴 SET 備考 = ? WHERE ID = ? AND 年 = ?", {note.isEmpty() ? QVariant() : note, id, year});
    tx.commit();
}

void setStoppedFrom(Database& db, qint64 id, std::optional<int> year)
{
    Transaction tx(db);
    if (year)
        db.exec("INSERT OR REPLACE INTO 年賀状じまい (ID, 年) VALUES (?, ?)", {id, *year});
    else
        db.exec("DELETE FROM 年賀状じまい WHERE ID = ?", {id});
    tx.commit();
}

bool markReceived(Database& db, qint64 id, int year)
{
    Transaction tx(db);
    const auto received = db.scalar("SELECT 受取 FROM 年賀状履歴 WHERE ID = ? AND 年 = ?", {id, year});
    if (received && integerOf(*received) != 0)
        return false;
    setNewYearMark(db, id, year, NewYearMark::Received, true);
    tx.commit();
    return true;
}

void recordSent(Database& db, const std::vector<qint64>& ids, int year)
{
    Transaction tx(db);
    for (const qint64 id : ids) {
        ensureYearRow(db, id, year);
        db.exec("UPDATE 年賀状履歴 SET 送付 = 1 WHERE ID = ? AND 年 = ?", {id, year});
    }
    tx.commit();
}
