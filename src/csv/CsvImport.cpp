#include "csv/CsvImport.h"

#include "csv/CodePage.h"
#include "csv/CsvText.h"
#include "roster/EntrySave.h"
#include "store/Transaction.h"

#include <QFile>
#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace {

const QByteArray utf8Bom("\xef\xbb\xbf");

// The 1-based line of a byte offset.
int lineOf(const QByteArray& bytes, qsizetype offset)
{
    return int(bytes.left(offset).count('\n')) + 1;
}

std::optional<QString> decode(const QByteArray& bytes, QString& error)
{
    if (bytes.startsWith(utf8Bom)) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8.decode(bytes.mid(utf8Bom.size()));
        if (!utf8.hasError())
            return text;
        error = u"ファイルを UTF-8 として読めません。"_s;
        return std::nullopt;
    }
    qsizetype bad = 0;
    if (auto text = fromCp932(bytes, &bad))
        return text;
    error = u"%1 行目を シフトJIS（コードページ932）として読めません。"_s.arg(lineOf(bytes, bad));
    return std::nullopt;
}

} // namespace

CsvFileContent readCsvFile(const QString& path)
{
    CsvFileContent content;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        content.error = u"ファイルを開けません。\n%1"_s.arg(file.errorString());
        return content;
    }
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty() || bytes == utf8Bom) {
        content.error = u"ファイルが空です。"_s;
        return content;
    }
    if (const auto text = decode(bytes, content.error))
        content.lines = parseCsv(*text);
    return content;
}

ImportResult importLines(Database& db, const std::vector<QStringList>& lines, int firstLine,
                         const ImportMapping& mapping, const std::function<void(int line)>& progress)
{
    ImportResult result;
    Transaction tx(db);
    for (int line = firstLine; line < int(lines.size()); ++line) {
        EntryState entry;
        for (size_t i = 0; i < mapping.size(); ++i)
            entry.boxes[mappedEntryBox[i]] = lines[line].value(mapping[i]);
        if (saveEntry(db, entry) == SaveResult::Saved)
            ++result.stored;
        else
            result.skippedLines.push_back(line + 1);
        progress(line);
    }
    tx.commit();
    return result;
}
