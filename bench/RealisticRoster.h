#pragma once

// A roster as a real association's: long addresses with a building line, a
// sender block, one member in five with a partner in the group 年賀.

#include "store/Parameters.h"
#include "store/Transaction.h"
#include "BenchSupport.h"
#include "support/TestDatabase.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>

namespace realistic {

using namespace Qt::StringLiterals;

const QString prefectures[] = {u"北海道札幌市中央区北一条西"_s, u"神奈川県横浜市保土ケ谷区常盤台"_s,
                               u"鹿児島県鹿児島市吉野町"_s, u"東京都世田谷区代田"_s, u"京都府京都市左京区下鴨泉川町"_s};
const QString surnames[] = {u"山田"_s, u"佐々木"_s, u"長谷川"_s, u"林"_s, u"五十嵐"_s, u"小笠原"_s, u"渡辺"_s};
const QString givenNames[] = {u"太郎"_s, u"花子"_s, u"健一郎"_s, u"美智子"_s, u"翔"_s, u"由紀"_s};

// A member of the group 年賀; every fifth has a partner in the group too.
inline void addMember(TestDatabase& t, int i)
{
    const QString address = prefectures[i % 5] + u"%1丁目%2番%3号"_s.arg(i % 20 + 1).arg(i % 30 + 1).arg(i % 12 + 1);
    const QString building = i % 3 ? u"グランドメゾン円山公園前第二ビル%1号室"_s.arg(100 + i % 900) : u" "_s;
    const QString zip = u"%1-%2"_s.arg(100 + i % 900).arg(i % 10000, 4, 10, QChar(u'0'));
    const QString reading = u"よみ%1"_s.arg((i * 7919) % 100000, 6, 10, QChar(u'0'));
    const auto person = [&](const QString& given, const QString& read, int flag) {
        return t.addRecord({{"姓", surnames[i % 7]}, {"名", given}, {"ふりがな", read}, {"郵便番号", zip},
                            {"住所１", address}, {"住所２", building}, {"配偶者フラグ", flag}});
    };
    const qint64 id = person(givenNames[i % 6], reading, 0);
    t.addMember(u"年賀"_s, id);
    if (i % 5 == 0) {
        const qint64 partner = person(givenNames[(i + 1) % 6], reading + u"ふ"_s, 1);
        t.db().exec("UPDATE 名簿 SET 配偶者 = ? WHERE ID = ?", {QString::number(partner), id});
        t.addMember(u"年賀"_s, partner);
    }
}

inline void fill(TestDatabase& t, int members)
{
    Transaction tx(t.db());
    t.addGroup(u"年賀"_s);
    for (int i = 0; i < members; ++i)
        addMember(t, i);
    for (const auto& [code, value] : {std::pair{u"敬称"_s, u"様"_s}, {u"差出郵便"_s, u"1500001"_s},
                                      {u"差出住１"_s, u"東京都渋谷区神宮前一丁目二番三号"_s},
                                      {u"差出住２"_s, u"原宿パークマンション五〇一"_s}, {u"差出氏名"_s, u"同窓会事務局"_s}})
        replaceParameter(t.db(), code, value);
    tx.commit();
}

// One `rostera print` of the group 年賀 into a PDF, as a user runs it: the
// median time of the runs and the file's size.
struct Run {
    double ms;
    qint64 bytes;
};

inline Run printRun(const TestDatabase& t, const QString& type, int runs, const QStringList& more = {})
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"out.pdf"_s);
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        QProcess rostera;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"ROSTERA_DB"_s, t.path());
        env.insert(u"ROSTERA_DB_KEY"_s, QString::fromLatin1(TestDatabase::key));
        rostera.setProcessEnvironment(env);
        QElapsedTimer timer;
        timer.start();
        rostera.start(QString::fromUtf8(ROSTERA_PATH), QStringList{u"print"_s, u"--group"_s, u"年賀"_s, u"--type"_s, type, u"--pdf"_s, pdf} + more);
        rostera.waitForFinished(600000);
        times.push_back(timer.nsecsElapsed() / 1e6);
        if (rostera.exitCode() != 0)
            std::printf("rostera print failed: %s\n", rostera.readAllStandardError().constData());
    }
    return {median(times), QFileInfo(pdf).size()};
}

} // namespace realistic
