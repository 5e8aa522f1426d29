// Building Rostera's postal data from Japan Post's files at their full size
// (about 124,000 area lines, KEN_ALL.CSV in code page 932, and 22,000 business
// lines, JIGYOSYO.CSV; made here from Debian's dictionaries in the same
// formats): the update's CPU time (target ≤ 10 s), then the index built from
// the new data against Debian's (CPU) and a later lookup, as fast as today.

#include "csv/CodePage.h"
#include "postal/AddressFolding.h"
#include "postal/PostalIndex.h"
#include "postal/PostalUpdate.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

double cpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec * 1e3 + usage.ru_utime.tv_usec / 1e3 + usage.ru_stime.tv_sec * 1e3 + usage.ru_stime.tv_usec / 1e3;
}

QString decodedDictionary(const QString& path)
{
    QProcess iconv;
    iconv.start(u"iconv"_s, {u"-f"_s, u"EUC-JISX0213"_s, u"-t"_s, u"UTF-8"_s, path});
    iconv.waitForFinished(60000);
    return QString::fromUtf8(iconv.readAllStandardOutput());
}

// Debian's entries as Japan Post writes them: the area file with its long towns
// continued over lines of 38 characters, the business file one line each.
void writeJapanPostFiles(const QString& area, const QString& business)
{
    QString ken, jigyosyo;
    const QString areas = decodedDictionary(u"/usr/share/skk/SKK-JISYO.zipcode"_s);
    const QString businesses = decodedDictionary(u"/usr/share/skk/SKK-JISYO.office.zipcode"_s);
    for (QStringView line : QStringView(areas).split(u'\n')) {
        if (line.size() < 10 || line.startsWith(u";;"))
            continue;
        const QString code = line.left(7).toString();
        for (QStringView candidate : line.mid(8).split(u'/', Qt::SkipEmptyParts)) {
            const QString address = candidate.toString();
            const QString prefecture = prefectureOf(address);
            const QString city = municipalityOf(address.mid(prefecture.size()));
            QString town = address.mid(prefecture.size() + city.size()) + u"（その他の番地・地階・階層不明を除く長い注記の例）"_s;
            do {
                ken += u"13101,\"%1\",\"%2\",\"ｶﾅ\",\"ｶﾅ\",\"ｶﾅ\",\"%3\",\"%4\",\"%5\",0,0,0,0,0,0\r\n"_s.arg(code.left(3), code, prefecture, city, town.left(38));
                town = town.mid(38);
            } while (!town.isEmpty());
        }
    }
    for (QStringView line : QStringView(businesses).split(u'\n')) {
        if (line.size() < 10 || line.startsWith(u";;"))
            continue;
        const QString candidate = line.mid(9).chopped(1).toString();
        const QString name = candidate.section(u" @ "_s, 0, 0), address = candidate.section(u" @ "_s, 1);
        const QString prefecture = prefectureOf(address);
        jigyosyo += u"13101,\"ｶﾅ\",\"%1\",\"%2\",\"%3\",\"\",\"\",\"%4\",\"100  \",\"局\",0,0,0\r\n"_s.arg(name, prefecture, address.mid(prefecture.size()), line.left(7));
    }
    for (const auto& [path, text] : {std::pair{area, ken}, {business, jigyosyo}}) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(toCp932(text));
    }
}

double indexMs(const QString& folder, int* codes)
{
    PostalIndex index(folder);
    const double start = cpuMs();
    index.available();
    const double ms = cpuMs() - start;
    *codes = int(index.lookup(u"1000005"_s).size());
    return ms;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QTemporaryDir dir;
    qputenv("XDG_DATA_HOME", dir.filePath(u"data"_s).toUtf8());
    qputenv("ROSTERA_POSTAL_DIR", "/usr/share/skk");
    const QString area = dir.filePath(u"KEN_ALL.CSV"_s), business = dir.filePath(u"JIGYOSYO.CSV"_s);
    writeJapanPostFiles(area, business);
    const double start = cpuMs();
    const PostalUpdate done = updatePostalData({area, business}, dir.filePath(u"data.mdb"_s));
    std::printf("postal update, %d area and %d business codes   %7.0f ms CPU (target 10,000)\n", done.areaCodes,
                done.businessCodes, cpuMs() - start);
    int found = 0;
    std::printf("index from Debian's dictionaries          %7.0f ms CPU\n", indexMs(u"/usr/share/skk"_s, &found));
    std::printf("index from the updated data               %7.0f ms CPU (1000005: %d candidate)\n", indexMs(done.folder, &found), found);
    return 0;
}
