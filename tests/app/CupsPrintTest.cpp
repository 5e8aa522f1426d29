#include "support/CupsScheduler.h"
#include "support/PdfText.h"
#include "support/RosteraCommand.h"
#include "support/StandardProfile.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QStringList mediaBoxes(const QByteArray& pdf)
{
    QStringList boxes;
    static const QRegularExpression box(u"/MediaBox \\[0 0 ([\\d.]+) ([\\d.]+)\\]"_s);
    for (auto it = box.globalMatch(QString::fromLatin1(pdf)); it.hasNext();)
        boxes << it.next().captured(0);
    return boxes;
}

// rostera print to a real scheduler: each run one job, postcards on postcard
// media, label sheets on A4, the default queue when none is named.
TEST(CupsPrint, ARunIsOneJobOnTheMediaOfItsPrintType)
{
    CupsScheduler cups;
    if (!cups.available())
        GTEST_SKIP() << "no CUPS scheduler for the test: " << cups.unavailableBecause().toStdString();
    TestDatabase t;
    t.addGroup(u"会員"_s);
    for (int i = 0; i < 3; ++i)
        t.addMember(u"会員"_s, t.addRecord({{"姓", u"会員"_s}, {"名", QString::number(i)}, {"ふりがな", u"か%1"_s.arg(i)},
                                            {"郵便番号", u"1000001"_s}, {"住所１", u"東京都千代田区千代田1-1"_s}}));
    t.close();
    QProcessEnvironment env;
    env.insert(u"CUPS_SERVER"_s, cups.socket());
    const struct {
        QStringList arguments;
        int pages;
        QString mediaBox, media;
    } runs[] = {
        {{u"--type"_s, u"newyear"_s, u"--printer"_s, u"rostera-test"_s}, 3, u"/MediaBox [0 0 284.000000 419.000000]"_s, u"media=Postcard"_s},
        {{u"--type"_s, u"label"_s}, 1, u"/MediaBox [0 0 595.000000 842.000000]"_s, u"media=A4"_s},
    };
    int job = 0;
    for (const auto& r : runs) {
        const CommandRun run = runRostera(t.path(), TestDatabase::key, QStringList{u"print"_s, u"--group"_s, u"会員"_s} + r.arguments, env);
        ASSERT_EQ(run.status, 0) << run.errors.toStdString();
        const QByteArray data = cups.job(++job);
        ASSERT_FALSE(data.isEmpty()) << "job " << job << " reached the queue's device";
        EXPECT_EQ(mediaBoxes(data), QStringList(r.pages, r.mediaBox)) << r.arguments.join(u' ').toStdString();
        const QRegularExpression options(u"\\[Job %1\\] argv\\[5\\]=\"([^\"]*)\""_s.arg(job));
        EXPECT_TRUE(options.match(cups.log()).captured(1).contains(r.media)) << options.match(cups.log()).captured(1).toStdString();
    }
    EXPECT_EQ(cups.jobCount(), 2) << "one job per run";
}

// The printer gets the run placed as the profile says: the postal digits of a
// card printed through the scheduler where their boxes × scale + offset put them.
TEST(CupsPrint, ThePrinterPlacesTheRunAsTheProfileSays)
{
    CupsScheduler cups;
    if (!cups.available())
        GTEST_SKIP() << "no CUPS scheduler for the test: " << cups.unavailableBecause().toStdString();
    TestDatabase t;
    t.addGroup(u"会員"_s);
    t.addMember(u"会員"_s, t.addRecord({{"姓", u"山田"_s}, {"郵便番号", u"5300001"_s}}));
    setStandardOffset(t.db(), {0, 0});
    const PrintProfile scaled{u"拡大"_s, {-3, 4}, 110, ProfilePaper::All, std::nullopt};
    saveProfile(t.db(), scaled);
    t.close();
    QProcessEnvironment env;
    env.insert(u"CUPS_SERVER"_s, cups.socket());
    QTemporaryDir dir;
    int job = 0;
    const auto printed = [&](const QString& profile) {
        const CommandRun run = runRostera(t.path(), TestDatabase::key, {u"print"_s, u"--group"_s, u"会員"_s, u"--type"_s, u"postcard"_s,
                                                                        u"--profile"_s, profile}, env);
        EXPECT_EQ(run.status, 0) << run.errors.toStdString();
        QFile file(dir.filePath(u"job%1.pdf"_s.arg(++job)));
        if (file.open(QIODevice::WriteOnly))
            file.write(cups.job(job));
        file.close();
        return pdfDigitCorners(file.fileName());
    };
    const QList<QPointF> boxes = printed(standardProfile);
    const QList<QPointF> digits = printed(scaled.name);
    ASSERT_EQ(boxes.size(), 7);
    ASSERT_EQ(digits.size(), 7);
    const double mm = 72 / 25.4;
    for (int i = 0; i < 7; ++i) {
        EXPECT_NEAR(digits[i].x(), boxes[i].x() * 1.1 - 3 * mm, 0.3) << i;
        EXPECT_NEAR(digits[i].y(), boxes[i].y() * 1.1 + 4 * mm, 0.3) << i;
    }
}

} // namespace
