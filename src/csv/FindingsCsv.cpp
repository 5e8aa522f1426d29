#include "csv/FindingsCsv.h"

#include "csv/CodePage.h"
#include "csv/CsvText.h"

#include "store/OutputFile.h"

using namespace Qt::StringLiterals;

QString findingText(PostalVerdict verdict)
{
    switch (verdict) {
    case PostalVerdict::Missing: return u"郵便番号なし"_s;
    case PostalVerdict::Malformed: return u"郵便番号の形式"_s;
    case PostalVerdict::UnknownCode: return u"郵便番号が不明"_s;
    case PostalVerdict::Disagrees: return u"住所と不一致"_s;
    case PostalVerdict::Agrees:
    case PostalVerdict::CannotSay: break;
    }
    return {};
}

void writeFindingsCsv(const QString& path, const QString& rosterPath, const std::vector<PostalFinding>& findings)
{
    OutputFile file(path, rosterPath);
    file.begin();
    QByteArray bytes;
    for (const PostalFinding& f : findings)
        bytes += toCp932(csvLine({QString::number(f.id), f.name, f.code, f.address, findingText(f.verdict)})) + "\r\n";
    file.write(bytes);
    file.commit();
}
