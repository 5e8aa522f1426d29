#include "csv/HistoryCsv.h"

#include "csv/CodePage.h"
#include "csv/CsvText.h"
#include "store/OutputFile.h"

using namespace Qt::StringLiterals;

namespace {

QString flag(bool on)
{
    return on ? u"1"_s : u"0"_s;
}

} // namespace

QStringList historyFields(const NewYearRow& row)
{
    const NewYearMarks& m = row.marks;
    return {QString::number(row.id), row.name, flag(m.sent), flag(m.received), flag(m.mourning),
            m.stoppedFrom ? QString::number(*m.stoppedFrom) : QString(), m.note};
}

QStringList writeHistoryCsv(const QString& path, const QString& rosterPath, const std::vector<NewYearRow>& rows)
{
    OutputFile file(path, rosterPath);
    file.begin();
    Cp932Encoder encoder;
    QStringList unencodable;
    QByteArray bytes;
    for (const NewYearRow& row : rows) {
        bool lacking = false;
        encoder.append(csvLine(historyFields(row)), bytes, &lacking);
        bytes += "\r\n";
        if (lacking)
            unencodable << row.name;
    }
    file.write(bytes);
    file.commit();
    return unencodable;
}
