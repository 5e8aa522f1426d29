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

bool isLineEnd(QStringView text, qsizetype i)
{
    return text[i] == u'\n' || (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n');
}

// Reads a field enclosed in quotes from text[i] == '"'; i ends after the closing quote.
QString quotedField(QStringView text, qsizetype& i)
{
    QString value;
    for (++i; i < text.size(); ++i) {
        if (text[i] != u'"') {
            value += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == u'"') {
            value += u'"';
            ++i;
        } else {
            ++i;
            break;
        }
    }
    return value;
}

} // namespace

QString withCsvSuffix(const QString& path)
{
    return path.contains(u".csv"_s) ? path : path + u".csv"_s;
}

QString csvLine(const QStringList& fields)
{
    QString line;
    for (const QString& f : fields)
        line += csvField(f) + u',';
    return line;
}

std::vector<QStringList> parseCsv(QStringView text)
{
    std::vector<QStringList> lines;
    QStringList fields;
    QString field;
    qsizetype i = 0;
    while (i < text.size()) {
        if (field.isEmpty() && text[i] == u'"') {
            field = quotedField(text, i);
            continue;  // what follows the closing quote up to the comma stays part of the field
        }
        if (text[i] == u',') {
            fields << field;
            field.clear();
            ++i;
        } else if (isLineEnd(text, i)) {
            fields << field;
            field.clear();
            lines.push_back(fields);
            fields.clear();
            i += text[i] == u'\r' ? 2 : 1;
        } else {
            field += text[i++];
        }
    }
    if (!field.isEmpty() || !fields.isEmpty())
        lines.push_back(fields << field);
    return lines;
}
