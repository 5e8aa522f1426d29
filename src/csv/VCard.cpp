#include "csv/VCard.h"

#include "csv/CodePage.h"

#include <QStringDecoder>
#include <map>

using namespace Qt::StringLiterals;

namespace {

// The columns a card is read into.
enum Column { Family, Given, Reading, Zip, Address, Building, Home, Cell, Fax, Mail, MobileMail, Note, ColumnCount };

const QStringList columnNames{u"N 姓"_s, u"N 名"_s, u"よみ"_s, u"ADR 郵便番号"_s, u"ADR 住所"_s, u"ADR 建物"_s,
                              u"TEL 自宅"_s, u"TEL 携帯"_s, u"TEL FAX"_s, u"EMAIL"_s, u"EMAIL 携帯"_s, u"NOTE"_s};

// The field each column feeds.
constexpr ImportMapping cardMapping{
    {ImportField::Surname, Family}, {ImportField::GivenName, Given}, {ImportField::Reading, Reading},
    {ImportField::Mail, Mail},      {ImportField::Mobile, Cell},     {ImportField::MobileMail, MobileMail},
    {ImportField::Zip, Zip},        {ImportField::Address1, Address}, {ImportField::Address2, Building},
    {ImportField::Tel, Home},       {ImportField::Fax, Fax},         {ImportField::CircleName, Note},
};

// Mail domains of Japan's mobile carriers.
const QStringList carrierDomains{u"docomo.ne.jp"_s, u"ezweb.ne.jp"_s, u"au.com"_s, u"softbank.ne.jp"_s,
                                 u"i.softbank.jp"_s, u"ymobile.ne.jp"_s, u"y-mobile.ne.jp"_s, u"disney.ne.jp"_s,
                                 u"pdx.ne.jp"_s, u"willcom.com"_s, u"emnet.ne.jp"_s, u"vodafone.ne.jp"_s};

// A value in its charset: Shift_JIS when named so; else UTF-8, or code page 932 where it is not valid UTF-8.
QString decodedText(const QByteArray& bytes, const QString& charset)
{
    const QString name = charset.toUpper();
    if (name != u"SHIFT_JIS"_s && name != u"SJIS"_s && name != u"CP932"_s && name != u"WINDOWS-31J"_s) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = utf8.decode(bytes);
        if (!utf8.hasError() || !name.isEmpty())
            return text;
    }
    return fromCp932(bytes).value_or(QString::fromUtf8(bytes));
}

QByteArray quotedPrintable(const QByteArray& text)
{
    QByteArray out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '=' && i + 2 < text.size()) {
            bool ok = false;
            const int byte = text.mid(i + 1, 2).toInt(&ok, 16);
            if (ok) {
                out += char(byte);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// A property: its name, parameters (TYPE values gathered, upper case) and raw value.
struct Property {
    QString name;
    QStringList types;
    std::map<QString, QString> params;
    QByteArray value;
};

Property parseProperty(const QByteArray& line)
{
    Property p;
    const qsizetype colon = line.indexOf(':');
    const QList<QByteArray> head = line.left(colon).split(';');
    QString name = QString::fromLatin1(head.first()).toUpper();
    if (const qsizetype dot = name.indexOf(u'.'); dot >= 0)
        name = name.mid(dot + 1);  // item1.ADR
    p.name = name;
    for (qsizetype i = 1; i < head.size(); ++i) {
        const QString param = QString::fromUtf8(head[i]);
        const qsizetype eq = param.indexOf(u'=');
        const QString key = eq < 0 ? u"TYPE"_s : param.left(eq).toUpper();
        const QString value = eq < 0 ? param : param.mid(eq + 1);
        if (key == u"TYPE"_s) {
            for (const QString& t : value.split(u','))
                p.types << t.toUpper().remove(u'"');
        } else {
            p.params[key] = value;
        }
    }
    p.value = colon < 0 ? QByteArray() : line.mid(colon + 1);
    return p;
}

// The value's text: quoted-printable decoded, in its charset.
QString textOf(const Property& p)
{
    const auto encoding = p.params.find(u"ENCODING"_s);
    const bool qp = (encoding != p.params.end() && encoding->second.toUpper() == u"QUOTED-PRINTABLE"_s)
                    || p.types.contains(u"QUOTED-PRINTABLE"_s);
    const auto charset = p.params.find(u"CHARSET"_s);
    return decodedText(qp ? quotedPrintable(p.value) : p.value, charset == p.params.end() ? QString() : charset->second);
}

// A structured value's components, split at unescaped semicolons, escapes undone.
QStringList components(const QString& value)
{
    QStringList parts{QString()};
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == u'\\' && i + 1 < value.size()) {
            const QChar next = value[++i];
            parts.last() += (next == u'n' || next == u'N') ? QChar(u'\n') : next;
        } else if (c == u';') {
            parts << QString();
        } else {
            parts.last() += c;
        }
    }
    return parts;
}

QString part(const QStringList& parts, int index)
{
    return index < parts.size() ? parts[index].trimmed() : QString();
}

// A reading as the roster keeps it: hiragana, full width.
QString hiragana(const QString& reading)
{
    QString out = reading.normalized(QString::NormalizationForm_KC);
    for (QChar& c : out) {
        if ((c >= u'ァ' && c <= u'ヶ') || c == u'ヽ' || c == u'ヾ')
            c = QChar(char16_t(c.unicode() - 0x60));
    }
    return out.trimmed();
}

QString joined(const QString& a, const QString& b)
{
    return a.isEmpty() ? b : b.isEmpty() ? a : a + u' ' + b;
}

bool isCarrierMail(const QString& address)
{
    const QString domain = address.section(u'@', 1).toLower();
    for (const QString& carrier : carrierDomains) {
        if (domain == carrier || domain.endsWith(u'.' + carrier))
            return true;
    }
    return false;
}

// One card's columns, filled as its properties come.
class Card {
public:
    void take(const Property& p)
    {
        const QString text = textOf(p);
        if (p.name == u"N"_s) {
            const QStringList n = components(text);
            set(Family, part(n, 0));
            set(Given, part(n, 1));
            if (const auto sortAs = p.params.find(u"SORT-AS"_s); sortAs != p.params.end()) {
                const QStringList r = QString(sortAs->second).remove(u'"').split(u',');
                sortReading = joined(part(r, 0), part(r, 1));
            }
        } else if (p.name == u"X-PHONETIC-LAST-NAME"_s) {
            phoneticFamily = components(text).join(QString()).trimmed();
        } else if (p.name == u"X-PHONETIC-FIRST-NAME"_s) {
            phoneticGiven = components(text).join(QString()).trimmed();
        } else if (p.name == u"SOUND"_s && p.types.contains(u"X-IRMC-N"_s)) {
            const QStringList n = components(text);
            irmcReading = joined(part(n, 0), part(n, 1));
        } else if (p.name == u"SORT-STRING"_s) {
            sortString = components(text).join(QString()).trimmed();
        } else if (p.name == u"ADR"_s) {
            address(p, components(text));
        } else if (p.name == u"TEL"_s) {
            QString number = components(text).join(QString()).trimmed();
            if (number.startsWith(u"tel:"_s, Qt::CaseInsensitive))
                number = number.mid(4);  // 4.0's VALUE=uri
            phone(p, number);
        } else if (p.name == u"EMAIL"_s) {
            mail(p, components(text).join(QString()).trimmed());
        } else if (p.name == u"NOTE"_s) {
            set(Note, components(text).join(u';').trimmed());
        }
    }

    QStringList columns()
    {
        const QString reading = !phoneticFamily.isEmpty() || !phoneticGiven.isEmpty() ? joined(phoneticFamily, phoneticGiven)
                                : !irmcReading.isEmpty() ? irmcReading
                                : !sortReading.isEmpty() ? sortReading
                                                         : sortString;
        cells[Reading] = hiragana(reading);
        return QStringList(cells.begin(), cells.end());
    }

private:
    void set(Column column, const QString& value)
    {
        if (cells[column].isEmpty())
            cells[column] = value;
    }

    // PO box; extended; street; locality; region; postal code; country. A home address comes first.
    void address(const Property& p, const QStringList& a)
    {
        const bool home = p.types.contains(u"HOME"_s);
        if (addressTaken && !(home && !homeTaken))
            return;
        addressTaken = true;
        homeTaken = home;
        cells[Zip] = part(a, 5);
        cells[Address] = part(a, 4) + part(a, 3) + part(a, 2);
        cells[Building] = joined(part(a, 1), part(a, 0));
    }

    void phone(const Property& p, const QString& number)
    {
        if (p.types.contains(u"FAX"_s))
            set(Fax, number);
        else if (p.types.contains(u"CELL"_s))
            set(Cell, number);
        else
            set(Home, number);
    }

    void mail(const Property& p, const QString& address)
    {
        if (isCarrierMail(address) || p.types.contains(u"CELL"_s) || (!cells[Mail].isEmpty() && cells[MobileMail].isEmpty()))
            set(MobileMail, address);
        else
            set(Mail, address);
    }

    std::array<QString, ColumnCount> cells;
    QString phoneticFamily, phoneticGiven, irmcReading, sortReading, sortString;
    bool addressTaken = false, homeTaken = false;
};

// The file's logical lines: folded lines joined (a line end followed by a space
// or tab), and 2.1's quoted-printable soft breaks (a line ending in "=").
std::vector<std::pair<int, QByteArray>> unfolded(const QByteArray& bytes)
{
    std::vector<std::pair<int, QByteArray>> lines;
    int number = 0;
    bool softBreak = false;
    for (QByteArray line : bytes.split('\n')) {
        ++number;
        if (line.endsWith('\r'))
            line.chop(1);
        const bool folded = !line.isEmpty() && (line[0] == ' ' || line[0] == '\t');
        if (!lines.empty() && (softBreak || folded)) {
            lines.back().second += folded && !softBreak ? line.mid(1) : line;
        } else if (!line.isEmpty()) {
            lines.emplace_back(number, line);
        }
        softBreak = !lines.empty() && lines.back().second.endsWith('=')
                    && lines.back().second.toUpper().contains("QUOTED-PRINTABLE");
        if (softBreak)
            lines.back().second.chop(1);
    }
    return lines;
}

} // namespace

bool isVCard(const QByteArray& bytes)
{
    QByteArray start = bytes.left(64).trimmed().toUpper();
    if (start.startsWith("\xEF\xBB\xBF"))
        start = start.mid(3);
    return start.startsWith("BEGIN:VCARD");
}

VCardContent readVCards(const QByteArray& bytes)
{
    VCardContent content;
    content.lines.push_back(columnNames);
    content.mapping = cardMapping;
    std::optional<Card> card;
    int begun = 0;
    for (const auto& [number, line] : unfolded(bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes)) {
        const QByteArray bare = line.trimmed();
        if (bare.compare("BEGIN:VCARD", Qt::CaseInsensitive) == 0) {
            if (card)
                return {{}, {}, u"%1 行目: 前のカードが END:VCARD で終わっていません。"_s.arg(number)};
            card.emplace();
            begun = number;
        } else if (bare.compare("END:VCARD", Qt::CaseInsensitive) == 0) {
            if (!card)
                return {{}, {}, u"%1 行目: BEGIN:VCARD のない END:VCARD です。"_s.arg(number)};
            content.lines.push_back(card->columns());
            card.reset();
        } else if (card) {
            if (!line.contains(':'))
                return {{}, {}, u"%1 行目: 項目の形が正しくありません（「:」がありません）。"_s.arg(number)};
            card->take(parseProperty(line));
        } else {
            return {{}, {}, u"%1 行目: カードの外に行があります。"_s.arg(number)};
        }
    }
    if (card)
        return {{}, {}, u"%1 行目から始まるカードが END:VCARD で終わっていません。"_s.arg(begun)};
    if (content.lines.size() == 1)
        return {{}, {}, u"カードがありません。"_s};
    return content;
}
