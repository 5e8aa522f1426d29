/*
 * Writes records as CSV lines: each record's fourteen fields in an order set by the mode, plus
 * addressing columns when any exported record has an addressing. The lines are gathered first.
 * They are then encoded as UTF-8 with a byte order mark, or through one code page 932 encoder that
 * collects the names of records it could not fully encode, and written in chunks between
 * OutputFile's begin and commit.
 */
#include "csv/CsvExport.h"

#include "csv/AddressingColumns.h"
#include "csv/CodePage.h"
#include "csv/CsvText.h"
#include "roster/Fields.h"
#include "roster/RosterList.h"

#include "store/Database.h"
#include "store/OutputFile.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString exported(const QString& cell)
{
    return isBlank(cell) ? QString() : cell;
}

// The fourteen fields of a record in file order.
QStringList fieldsOf(const RosterRow& r, ExportMode mode)
{
    const auto& c = r.cells;
    using C = RosterRow;
    QStringList fields{r.surname, r.givenName, c[C::FormerName], c[C::Mail], c[C::Mobile], c[C::MobileMail],
                       c[C::Zip], c[C::Address1], c[C::Address2], c[C::Tel], c[C::Fax], c[C::Reading]};
    // The last two fields swap: entry mode writes 入学年度 then サークルネーム, group mode the reverse.
    if (mode == ExportMode::Entry)
        fields << c[C::EntryYear] << c[C::CircleName];
    else
        fields << c[C::CircleName] << c[C::EntryYear];
    for (QString& f : fields)
        f = exported(f);
    return fields;
}

struct ExportedLine {
    qint64 id;
    QString name;
    QStringList fields;
};

std::vector<ExportedLine> exportedLines(Database& db, ExportMode mode, const QString& group)
{
    std::vector<ExportedLine> lines;
    // Entry mode exports allGroups whatever group holds.
    forEachListed(db, mode == ExportMode::Entry ? allGroups : group, [&](const RosterRow& row) {
        lines.push_back({row.id(), row.cells[RosterRow::Name], fieldsOf(row, mode)});
    });
    return lines;
}

// The addressing columns follow when a record exported has any; a file without them is as it always was.
void addAddressing(Database& db, std::vector<ExportedLine>& lines)
{
    const QHash<qint64, Addressing> addressings = loadAddressings(db);
    const auto has = [&](const ExportedLine& l) { return !addressings.value(l.id).isEmpty(); };
    // value() gives a default Addressing for an id without one, so such a record still gets the
    // full run of empty columns.
    if (std::none_of(lines.begin(), lines.end(), has))
        return;
    for (ExportedLine& l : lines)
        l.fields << addressingColumns(addressings.value(l.id));
}

} // namespace

QStringList exportCsv(Database& db, const QString& path, ExportMode mode, const QString& group, CsvEncoding encoding)
{
    OutputFile file(path, db.path());
    file.begin();
    std::vector<ExportedLine> lines = exportedLines(db, mode, group);
    addAddressing(db, lines);
    Cp932Encoder encoder;
    QStringList unencodable;
    QByteArray bytes = encoding == CsvEncoding::Utf8 ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    for (const ExportedLine& line : lines) {
        bool lacking = false;
        if (encoding == CsvEncoding::Utf8)
            bytes += csvLine(line.fields).toUtf8();
        else
            encoder.append(csvLine(line.fields), bytes, &lacking);
        // Each line ends in CR LF, in either encoding.
        bytes += "\r\n";
        if (lacking)
            unencodable << line.name;
        // Bytes are written out every 64 KiB (1 << 16 = 65536), so a large roster is never held
        // whole as encoded text.
        if (bytes.size() >= (1 << 16)) {
            file.write(bytes);
            bytes.clear();
        }
    }
    file.write(bytes);
    file.commit();
    return unencodable;
}
