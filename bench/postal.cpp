// The postal dictionaries: the first lookup (building the index from both files;
// target ≤ 300 ms), later lookups (≤ 10 µs each), the memory the index takes
// (≤ 40 MB), and `rostera check` over 10,000 records (≤ 1 s).

#include "BenchSupport.h"
#include "postal/PostalIndex.h"
#include "store/Transaction.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// Resident memory of this process, kB.
long residentKb()
{
    QFile status(u"/proc/self/status"_s);
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    PostalIndex index;
    const long before = residentKb();
    QElapsedTimer timer;
    timer.start();
    const bool available = index.available();
    const double firstMs = timer.nsecsElapsed() / 1e6;
    const long after = residentKb();
    if (!available) {
        std::printf("no postal dictionaries in %s\n", qPrintable(PostalIndex::defaultFolder()));
        return 1;
    }
    QStringList codes;
    for (int i = 0; i < 100000; ++i)
        codes << u"%1"_s.arg(1000000 + (i * 7919) % 8999999, 7, 10, QChar(u'0'));
    timer.restart();
    size_t found = 0;
    for (const QString& code : codes)
        found += index.lookup(code).size();
    const double lookupUs = timer.nsecsElapsed() / 1e3 / double(codes.size());

    TestDatabase store;
    {
        Transaction tx(store.db());
        for (int i = 0; i < 10000; ++i) {
            store.addRecord({{"姓", u"山田%1"_s.arg(i)}, {"ふりがな", u"やまだ%1"_s.arg(i)},
                             {"郵便番号", i % 10 ? u"530-0001"_s : u"100-0013"_s},
                             {"住所１", i % 7 ? u"大阪府大阪市北区梅田%1-1"_s.arg(i % 9 + 1) : u"東京都港区六本木1"_s}});
        }
        tx.commit();
    }
    std::vector<double> checks;
    for (int run = 0; run < 3; ++run) {
        QProcess rostera;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"ROSTERA_DB"_s, store.path());
        env.insert(u"ROSTERA_DB_KEY"_s, QString::fromLatin1(TestDatabase::key));
        rostera.setProcessEnvironment(env);
        rostera.setStandardOutputFile(QProcess::nullDevice());
        timer.restart();
        rostera.start(QString::fromUtf8(ROSTERA_PATH), {u"check"_s});
        rostera.waitForFinished(60000);
        checks.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::printf("first lookup (index of both files)  %.0f ms\n", firstMs);
    std::printf("later lookup                        %.3f µs (%zu candidates in 100,000 lookups)\n", lookupUs, found);
    std::printf("index memory                        %.1f MB\n", (after - before) / 1024.0);
    std::printf("rostera check, 10,000 records       %.0f ms (median of 3)\n", median(checks));
    return 0;
}
