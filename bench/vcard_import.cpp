// Importing 10,000 people from a phone's vCard export against the same people
// in a CSV file (code page 932): reading the file and storing every record in
// one transaction, each into a fresh roster (target: vCard ≤ 1.5× the CSV).

#include "BenchSupport.h"
#include "csv/CodePage.h"
#include "csv/CsvImport.h"
#include "csv/CsvText.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int people = 10000;

// One person's fields, shared by both files so the CSV and the vCard carry the same data.
struct Person {
    QString family, given, reading, zip, address, building, phone, mobile, mail, mobileMail;
};

// Deterministic in i. i % 4 picks a family name and its matching reading, and the numbers are
// padded to four digits: i = 42 gives 100-0042 and 03-1234-0042.
Person person(int i)
{
    static const QString families[] = {u"山田"_s, u"佐々木"_s, u"長谷川"_s, u"五十嵐"_s};
    static const QString readings[] = {u"やまだ"_s, u"ささき"_s, u"はせがわ"_s, u"いがらし"_s};
    return {families[i % 4], u"太郎%1"_s.arg(i), readings[i % 4] + u" たろう"_s, u"100-%1"_s.arg(i % 10000, 4, 10, QChar(u'0')),
            u"東京都千代田区丸の内%1丁目%2番%3号"_s.arg(i % 3 + 1).arg(i % 20 + 1).arg(i % 9 + 1),
            u"グランドメゾン丸の内第二ビル%1号室"_s.arg(100 + i % 900), u"03-1234-%1"_s.arg(i % 10000, 4, 10, QChar(u'0')),
            u"090-1234-%1"_s.arg(i % 10000, 4, 10, QChar(u'0')), u"user%1@example.jp"_s.arg(i), u"user%1@docomo.ne.jp"_s.arg(i)};
}

void write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}

// No header line is written; the column order is the one csvColumns in main maps.
QByteArray csvFile()
{
    QString text;
    for (int i = 0; i < people; ++i) {
        const Person p = person(i);
        text += csvLine({p.family, p.given, p.reading, p.zip, p.address, p.building, p.phone, p.mobile, p.mail, p.mobileMail}) + u"\r\n"_s;
    }
    // The whole text is encoded to code page 932 at once.
    return toCp932(text);
}

QByteArray vCardFile()
{
    QString text;
    for (int i = 0; i < people; ++i) {
        const Person p = person(i);
        // In ADR the building goes in the extended-address slot and the address in the street
        // slot, then the postal code and the country. The phonetic last name is the reading's part
        // before the space. The mobile mail is appended separately, after the nine substituted
        // strings.
        text += u"BEGIN:VCARD\r\nVERSION:3.0\r\nPRODID:-//Apple Inc.//iPhone OS 17.0//EN\r\nN:%1;%2;;;\r\nFN:%1 %2\r\n"
                u"X-PHONETIC-LAST-NAME:%3\r\nX-PHONETIC-FIRST-NAME:たろう\r\n"
                u"item1.ADR;type=HOME;type=pref:;%4;%5;;;%6;日本\r\nTEL;type=HOME;type=VOICE:%7\r\n"
                u"TEL;type=CELL;type=VOICE;type=pref:%8\r\nEMAIL;type=INTERNET;type=HOME:%9\r\n"_s
                    .arg(p.family, p.given, p.reading.section(u' ', 0, 0), p.building, p.address, p.zip, p.phone, p.mobile, p.mail)
                + u"EMAIL;type=INTERNET:%1\r\nEND:VCARD\r\n"_s.arg(p.mobileMail);
    }
    // The vCard stays in UTF-8, unlike the CSV.
    return text.toUtf8();
}

// Reading the file and storing its people, as the import window does.
double importMs(const QString& path, const ImportMapping& mapping)
{
    return medianMs(3, [&] {
        // A fresh roster for each of the three runs, so no import lands on an earlier one's
        // records.
        TestDatabase roster;
        const CsvFileContent content = readCsvFile(path, roster.path());
        // A file read with a header uses the suggested mapping, else the one given. main passes an
        // empty mapping for the vCard, so it relies on the first branch.
        const ImportMapping used = content.header ? content.suggested : mapping;
        importLines(roster.db(), content.lines, content.header ? 1 : 0, used, noAddressingColumns(), [](int, bool) {});
    });
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QTemporaryDir dir;
    write(dir.filePath(u"people.csv"_s), csvFile());
    write(dir.filePath(u"people.vcf"_s), vCardFile());
    using enum ImportField;
    // Field-to-column indices matching the order csvFile writes each line in.
    const ImportMapping csvColumns{{Surname, 0}, {GivenName, 1}, {Reading, 2}, {Mail, 8}, {Mobile, 7}, {MobileMail, 9},
                                   {Zip, 3}, {Address1, 4}, {Address2, 5}, {Tel, 6}};
    const double csv = importMs(dir.filePath(u"people.csv"_s), csvColumns);
    const double vcard = importMs(dir.filePath(u"people.vcf"_s), {});
    std::printf("import of 10,000 people: CSV %.0f ms, vCard %.0f ms: %.2f× (target 1.5×)\n", csv, vcard, vcard / csv);
    return 0;
}
