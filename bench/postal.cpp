// The postal dictionaries: the index of both files (CPU time; target ≤ 250 ms),
// later lookups (≤ 10 µs each), the memory the index takes, `rostera --version`
// (≤ 0.3 s) and `rostera check` over 100,000 records (≤ 1.5 s).

#include "BenchSupport.h"
#include "postal/PostalIndex.h"
#include "store/Transaction.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <cstdio>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

// Resident memory of this process, kB.
long residentKb()
{
    // The VmRSS line reads like "VmRSS:   12345 kB". Dropping the six-character label, trimming
    // and taking the first space-separated field leaves the kB number. The function returns 0 when
    // no such line is read.
    QFile status(u"/proc/self/status"_s);
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return 0;
}

// CPU time of this process, ms.
double cpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // User plus system CPU time, with seconds scaled up and microseconds scaled down to
    // milliseconds.
    return usage.ru_utime.tv_sec * 1e3 + usage.ru_utime.tv_usec / 1e3 + usage.ru_stime.tv_sec * 1e3 + usage.ru_stime.tv_usec / 1e3;
}

// The median wall time of three runs of rostera with the arguments on the roster.
double rosteraMs(const TestDatabase& store, const QStringList& arguments)
{
    std::vector<double> runs;
    for (int run = 0; run < 3; ++run) {
        QProcess rostera;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Each child opens the benchmark's roster through these two variables, the path and its
        // key.
        env.insert(u"ROSTERA_DB"_s, store.path());
        env.insert(u"ROSTERA_DB_KEY"_s, QString::fromLatin1(TestDatabase::key));
        rostera.setProcessEnvironment(env);
        // Output is discarded, so nothing from the child collects in a pipe that is never read.
        rostera.setStandardOutputFile(QProcess::nullDevice());
        QElapsedTimer timer;
        timer.start();
        rostera.start(QString::fromUtf8(ROSTERA_PATH), arguments);
        // Waits at most 120 s; a run that times out still records the time it took.
        rostera.waitForFinished(120000);
        // Wall time of the whole run, process start-up included.
        runs.push_back(timer.nsecsElapsed() / 1e6);
    }
    return median(runs);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    PostalIndex index;
    const long before = residentKb();
    QElapsedTimer timer;
    timer.start();
    const double cpuBefore = cpuMs();
    // The first available() call is the one measured as building the index. Memory, wall and CPU
    // time are read on both sides of it.
    const bool available = index.available();
    const double firstMs = timer.nsecsElapsed() / 1e6, firstCpuMs = cpuMs() - cpuBefore;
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
    // Nanoseconds divided by 1e3 give µs, then divided by the 100,000 lookups.
    const double lookupUs = timer.nsecsElapsed() / 1e3 / double(codes.size());

    TestDatabase store;
    {
        Transaction tx(store.db());
        for (int i = 0; i < 100000; ++i) {
            // Nine in ten records carry 530-0001 and one in ten 100-0013. Six in seven addresses
            // are in 梅田 and one in seven in 六本木, so check meets codes and addresses that match and
            // that do not.
            store.addRecord({{"姓", u"山田%1"_s.arg(i)}, {"ふりがな", u"やまだ%1"_s.arg(i)},
                             {"郵便番号", i % 10 ? u"530-0001"_s : u"100-0013"_s},
                             {"住所１", i % 7 ? u"大阪府大阪市北区梅田%1-1"_s.arg(i % 9 + 1) : u"東京都港区六本木1"_s}});
        }
        tx.commit();
    }
    // Run only after the commit, so the child processes see all 100,000 records.
    const double versionMs = rosteraMs(store, {u"--version"_s});
    const double checkMs = rosteraMs(store, {u"check"_s});
    std::printf("index of both files                 %.0f ms CPU (%.0f ms wall)\n", firstCpuMs, firstMs);
    std::printf("later lookup                        %.3f µs (%zu candidates in 100,000 lookups)\n", lookupUs, found);
    std::printf("index memory                        %.1f MB\n", (after - before) / 1024.0);
    std::printf("rostera --version                   %.0f ms (median of 3)\n", versionMs);
    std::printf("rostera check, 100,000 records      %.0f ms (median of 3)\n", checkMs);
    return 0;
}
