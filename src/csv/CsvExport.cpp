#include "csv/CsvExport.h"

#include "csv/CodePage.h"
#include "csv/CsvText.h"
#include "roster/Fields.h"
#include "roster/RosterList.h"

#include "store/Database.h"
#include "store/OutputFile.h"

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
    if (mode == ExportMode::Entry)
        fields << c[C::EntryYear] << c[C::CircleName];
    else
        fields << c[C::CircleName] << c[C::EntryYear];
    for (QString& f : fields)
        f = exported(f);
    return fields;
}

} // namespace

QStringList exportCsv(Database& db, const QString& path, ExportMode mode, const QString& group)
{
    OutputFile file(path, db.path());
    file.begin();
    Cp932Encoder encoder;
    QStringList unencodable;
    QByteArray bytes;
    forEachListed(db, mode == ExportMode::Entry ? allGroups : group, [&](const RosterRow& row) {
        bool lacking = false;
        encoder.append(csvLine(fieldsOf(row, mode)), bytes, &lacking);
        bytes += "\r\n";
        if (lacking)
            unencodable << row.cells[RosterRow::Name];
        if (bytes.size() >= (1 << 16)) {
            file.write(bytes);
            bytes.clear();
        }
    });
    file.write(bytes);
    file.commit();
    return unencodable;
}
