#include "csv/VCardExport.h"

#include "roster/RosterList.h"
#include "store/Database.h"
#include "store/OutputFile.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

QString field(const QString& cell)
{
    return cell.trimmed();
}

// A text value with vCard's escapes: backslash, comma, semicolon, line break.
QString escaped(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        if (c == u'\\' || c == u',' || c == u';')
            out += u'\\';
        if (c == u'\n')
            out += u"\\n"_s;
        else if (c != u'\r')
            out += c;
    }
    return out;
}

// A content line folded so no line has more than 75 bytes, never inside a character.
QByteArray folded(const QString& line)
{
    QByteArray out;
    int width = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const qsizetype length = line[i].isHighSurrogate() && i + 1 < line.size() ? 2 : 1;
        const QByteArray bytes = line.mid(i, length).toUtf8();
        if (width + bytes.size() > 75) {
            out += "\r\n ";
            width = 1;
        }
        out += bytes;
        width += int(bytes.size());
        i += length - 1;
    }
    return out + "\r\n";
}

} // namespace

QByteArray vCardOf(const RosterRow& row)
{
    using C = RosterRow;
    const auto& c = row.cells;
    const QString reading = field(c[C::Reading]);
    const QString readingFamily = reading.section(QRegularExpression(u"[ \u3000]"_s), 0, 0);
    const QString readingGiven = reading.section(QRegularExpression(u"[ \u3000]"_s), 1).trimmed();
    QStringList lines{u"BEGIN:VCARD"_s, u"VERSION:4.0"_s};
    lines << u"FN:"_s + escaped((field(row.surname) + u' ' + field(row.givenName)).trimmed());
    QString n = u"N"_s;
    if (!reading.isEmpty())
        n += u";SORT-AS=\"%1,%2\""_s.arg(QString(readingFamily).remove(u'"'), QString(readingGiven).remove(u'"'));
    lines << n + u':' + escaped(field(row.surname)) + u';' + escaped(field(row.givenName)) + u";;;"_s;
    if (!readingFamily.isEmpty())
        lines << u"X-PHONETIC-LAST-NAME:"_s + escaped(readingFamily);
    if (!readingGiven.isEmpty())
        lines << u"X-PHONETIC-FIRST-NAME:"_s + escaped(readingGiven);
    if (!field(c[C::Zip]).isEmpty() || !field(c[C::Address1]).isEmpty() || !field(c[C::Address2]).isEmpty()) {
        lines << u"ADR;TYPE=home:;%1;%2;;;%3;"_s.arg(escaped(field(c[C::Address2])), escaped(field(c[C::Address1])),
                                                     escaped(field(c[C::Zip])));
    }
    const std::pair<int, const char16_t*> phones[] = {{C::Tel, u"home"}, {C::Mobile, u"cell"}, {C::Fax, u"fax"}};
    for (const auto& [cell, type] : phones) {
        if (!field(c[cell]).isEmpty())
            lines << u"TEL;TYPE=%1:%2"_s.arg(QString::fromUtf16(type), escaped(field(c[cell])));
    }
    for (const int cell : {int(C::Mail), int(C::MobileMail)}) {
        if (!field(c[cell]).isEmpty())
            lines << u"EMAIL:"_s + escaped(field(c[cell]));
    }
    if (!field(c[C::CircleName]).isEmpty())
        lines << u"NOTE:"_s + escaped(field(c[C::CircleName]));
    lines << u"END:VCARD"_s;
    QByteArray card;
    for (const QString& line : lines)
        card += folded(line);
    return card;
}

void exportVCards(Database& db, const QString& path, const QString& group)
{
    OutputFile file(path, db.path());
    file.begin();
    QByteArray bytes;
    forEachListed(db, group, [&](const RosterRow& row) {
        bytes += vCardOf(row);
        if (bytes.size() >= (1 << 16)) {
            file.write(bytes);
            bytes.clear();
        }
    });
    file.write(bytes);
    file.commit();
}
