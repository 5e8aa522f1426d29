#include "csv/CsvImport.h"

#include "csv/CodePage.h"
#include "csv/CsvText.h"
#include "csv/HeaderMapping.h"
#include "csv/VCard.h"
#include "roster/EntrySave.h"
#include "store/ReadingOrder.h"
#include "store/RosterPaths.h"
#include "store/Transaction.h"

#include <QFile>
#include <algorithm>
#include <QScopeGuard>
#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace {

const QByteArray utf8Bom("\xef\xbb\xbf");

// The 1-based line of a byte offset; CR LF, LF and CR each end a line.
int lineOf(const QByteArray& bytes, qsizetype offset)
{
    const QByteArray before = bytes.left(offset);
    return int(before.count('\n') + before.count('\r') - before.count("\r\n")) + 1;
}

// UTF-16 text: a byte order mark, or NUL bytes between ASCII characters (a NUL,
// an ASCII character, a NUL: the high bytes of Latin text).
bool isUtf16(const QByteArray& bytes)
{
    if (bytes.startsWith("\xff\xfe") || bytes.startsWith("\xfe\xff"))
        return true;
    for (qsizetype k = bytes.indexOf('\0'); k >= 0 && k + 2 < bytes.size(); k = bytes.indexOf('\0', k + 1)) {
        const auto between = static_cast<unsigned char>(bytes[k + 1]);
        if (bytes[k + 2] == '\0' && between > 0 && between < 0x80)
            return true;
    }
    return false;
}

// The offset of the first line (after the byte order mark) that is not whole
// UTF-8, or -1. Line ends are ASCII, so no character spans two lines.
qsizetype firstLineNotUtf8(const QByteArray& bytes)
{
    for (qsizetype start = utf8Bom.size(); start < bytes.size();) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r')
            ++end;
        QStringDecoder utf8(QStringDecoder::Utf8);
        // With its line end, so a character cut at the end of the file is an error too.
        const QString line = utf8.decode(bytes.sliced(start, end - start) + '\n');
        if (utf8.hasError())
            return start;
        start = end + 1;
    }
    return -1;
}

bool isAscii(const QByteArray& bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return (unsigned char)c < 0x80; });
}

// UTF-8 when the file starts with a byte order mark, or holds non-ASCII bytes
// that are all valid UTF-8; else code page 932. Says which in encoding.
std::optional<QString> decode(const QByteArray& bytes, QString& error, QString& encoding)
{
    if (bytes.startsWith(utf8Bom)) {
        if (const qsizetype bad = firstLineNotUtf8(bytes); bad >= 0) {
            error = u"%1 行目を UTF-8 として読めません。"_s.arg(lineOf(bytes, bad));
            return std::nullopt;
        }
        encoding = u"UTF-8（BOM付き）"_s;
        return QString::fromUtf8(bytes.sliced(utf8Bom.size()));
    }
    if (!isAscii(bytes) && firstLineNotUtf8(bytes) < 0) {
        encoding = u"UTF-8"_s;
        return QString::fromUtf8(bytes);
    }
    qsizetype bad = 0;
    if (auto text = fromCp932(bytes, &bad)) {
        encoding = u"シフトJIS"_s;
        return text;
    }
    error = u"%1 行目を シフトJIS（コードページ932）として読めません。"_s.arg(lineOf(bytes, bad));
    return std::nullopt;
}

} // namespace

CsvFileContent readCsvFile(const QString& path, const QString& rosterPath)
{
    CsvFileContent content;
    if (belongsToRoster(rosterPath, path)) {
        // Opening them beside the engine would drop its locks on them.
        content.error = u"名簿のファイルとその控えは、CSV として読み込めません。"_s;
        return content;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        content.error = u"ファイルを開けません。\n%1"_s.arg(file.errorString());
        return content;
    }
    const QByteArray bytes = file.readAll();
    if (isUtf16(bytes)) {
        content.error = u"このファイルは UTF-16（Unicode）で書かれていて、読めません。"
                        u"表計算ソフトで「CSV（コンマ区切り）」の形式で保存し直してから読み込んでください。"_s;
        return content;
    }
    if (isVCard(bytes)) {
        VCardContent cards = readVCards(bytes);
        return {std::move(cards.lines), cards.error, u"vCard"_s, true, cards.mapping};
    }
    const auto text = decode(bytes, content.error, content.encoding);
    if (!text)
        return content;
    CsvLines parsed = parseCsv(*text);
    content.error = parsed.error;
    content.lines = std::move(parsed.lines);
    if (content.error.isEmpty() && content.lines.empty())
        content.error = u"ファイルが空です。"_s;
    if (content.lines.empty())
        return content;
    HeaderMapping named = mappingFromHeader(content.lines.front());
    if (named.named() >= 2) {
        appendComposedColumns(content.lines, named);
        content.header = true;
        content.suggested = named.fields;
        content.suggestedAddressing = named.addressing;
        content.composedColumns = int(named.composed.size());
    }
    return content;
}

namespace {

Addressing addressingOf(const QStringList& fields, const AddressingMapping& mapping)
{
    std::array<QString, addressingColumnCount> columns;
    for (size_t i = 0; i < mapping.size(); ++i)
        columns[i] = fields.value(mapping[i]);
    return addressingFromColumns(columns);
}

} // namespace

AddressingMapping noAddressingColumns()
{
    AddressingMapping none;
    none.fill(-1);
    return none;
}

ImportResult importLines(Database& db, const std::vector<QStringList>& lines, int firstLine,
                         const ImportMapping& mapping, const AddressingMapping& addressing,
                         const std::function<void(int line, bool stored)>& progress)
{
    ImportResult result;
    db.setCache(Database::Cache::Bulk);
    const auto usualCache = qScopeGuard([&db] { db.setCache(Database::Cache::Usual); });
    Transaction tx(db);
    for (int line = firstLine; line < int(lines.size()); ++line) {
        const QStringList& fields = lines[size_t(line)];
        std::array<QString, Field::Count> record;
        for (const ImportFieldName& f : importFields)
            record[size_t(f.rosterField)] = fields.value(mapping[f.field]);
        const bool named = !record[Field::Surname].isEmpty() || !record[Field::GivenName].isEmpty();
        if (named) {
            const qint64 id = insertImportedRecord(db, record);
            if (const Addressing a = addressingOf(fields, addressing); !a.isEmpty())
                saveAddressing(db, id, a);
            ++result.stored;
        } else {
            result.skippedLines.push_back(line + 1);
        }
        progress(line, named);
    }
    updateReadingOrder(db);  // the new records' sort keys, in the same transaction
    tx.commit();
    return result;
}
