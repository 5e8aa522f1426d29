#include "csv/CsvText.h"

using namespace Qt::StringLiterals;

namespace {

QString csvField(const QString& value)
{
    if (!value.contains(u',') && !value.contains(u'"') && !value.contains(u'\n') && !value.contains(u'\r'))
        return value;
    QString quoted = value;
    quoted.replace(u"\""_s, u"\"\""_s);
    return u'"' + quoted + u'"';
}

// Reads a text field by field, counting the file's lines as it goes.
class CsvParser {
public:
    explicit CsvParser(QStringView csv) : text(csv) {}
    CsvLines run();

private:
    struct Refused {
        QString why;
    };
    bool atLineEnd() const { return text[i] == u'\n' || text[i] == u'\r'; }
    void passLineEnd();
    QString quotedField();
    void endField();
    void checkCharacter() const;

    QStringView text;
    qsizetype i = 0;
    int line = 1;  // the file's line at i
    QStringList fields;
    QString field;
};

// CR LF, LF or CR: one line end.
void CsvParser::passLineEnd()
{
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
        ++i;
    ++i;
    ++line;
}

void CsvParser::checkCharacter() const
{
    if (text[i] == u'\0')
        throw Refused{u"%1 行目に NUL 文字があります。文字のファイル（CSV）ではないようです。"_s.arg(line)};
}

// Reads a field enclosed in quotes from text[i] == '"'; i ends after the closing quote.
QString CsvParser::quotedField()
{
    const int started = line;
    QString value;
    for (++i; i < text.size();) {
        checkCharacter();
        if (atLineEnd()) {
            const qsizetype from = i;
            passLineEnd();
            value += text.mid(from, i - from);
        } else if (text[i] != u'"') {
            value += text[i++];
        } else if (i + 1 < text.size() && text[i + 1] == u'"') {
            value += u'"';
            i += 2;
        } else {
            ++i;
            return value;
        }
    }
    throw Refused{u"%1 行目で「\"」から始まる項目が、ファイルの終わりまで閉じられていません。"_s.arg(started)};
}

void CsvParser::endField()
{
    if (fields.size() == maxCsvFields)
        throw Refused{u"%1 行目の項目が多すぎます（%2 を超えています）。"_s.arg(line).arg(maxCsvFields)};
    fields << field;
    field.clear();
}

CsvLines CsvParser::run()
{
    CsvLines result;
    try {
        while (i < text.size()) {
            checkCharacter();
            if (field.isEmpty() && text[i] == u'"') {
                field = quotedField();
                continue;  // what follows the closing quote up to the comma stays part of the field
            }
            if (text[i] == u',') {
                endField();
                ++i;
            } else if (atLineEnd()) {
                endField();
                result.lines.push_back(std::exchange(fields, {}));
                passLineEnd();
            } else {
                field += text[i++];
            }
        }
        if (!field.isEmpty() || !fields.isEmpty()) {
            endField();
            result.lines.push_back(fields);
        }
    } catch (const Refused& r) {
        return {{}, r.why};
    }
    return result;
}

} // namespace

QString withSuffix(const QString& path, const QString& suffix)
{
    return path.contains(suffix) ? path : path + suffix;
}

QString withCsvSuffix(const QString& path)
{
    return withSuffix(path, u".csv"_s);
}

QString csvLine(const QStringList& fields)
{
    QString line;
    for (const QString& f : fields)
        line += csvField(f) + u',';
    return line;
}

CsvLines parseCsv(QStringView text)
{
    return CsvParser(text).run();
}
