/*
 * Runs three commands with the runtime folder and every display variable removed, and expects each
 * to exit 0 with an empty standard error. Any warning printed in that setting therefore fails the
 * case.
 */
#include "layouts/PrintValues.h"
#include "support/TestDatabase.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Commands run where there is no display and no runtime folder: their standard
// error holds nothing they did not mean to say.
TEST(QuietCommands, SayNothingOnStandardErrorWhenAllGoesWell)
{
    TestDatabase t;
    t.addGroup(u"会員"_s);
    t.addMember(u"会員"_s, t.addRecord({{"姓", u"山田"_s}, {"郵便番号", u"100-0001"_s}, {"住所１", u"東京都千代田区千代田"_s}}));
    t.close();
    QTemporaryDir dir;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Only these are removed from a copy of the system environment, so everything else the host
    // sets still reaches the child.
    for (const QString& name : {u"XDG_RUNTIME_DIR"_s, u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
        env.remove(name);
    env.insert(u"ROSTERA_DB"_s, t.path());
    env.insert(u"ROSTERA_DB_KEY"_s, QString::fromLatin1(TestDatabase::key));
    const QStringList commands[] = {
        {u"print"_s, u"--group"_s, u"会員"_s, u"--type"_s, u"postcard"_s, u"--pdf"_s, dir.filePath(u"cards.pdf"_s)},
        {u"check"_s, u"--fit"_s, u"--group"_s, u"会員"_s},
        {u"--version"_s},
    };
    for (const QStringList& arguments : commands) {
        QProcess rostera;
        rostera.setProcessEnvironment(env);
        rostera.start(QString::fromUtf8(ROSTERA_PATH), arguments);
        // A command still running after 60 seconds stops the case here, instead of its output
        // being read from an unfinished process.
        ASSERT_TRUE(rostera.waitForFinished(60000));
        EXPECT_EQ(rostera.exitCode(), 0) << arguments.join(u' ').toStdString();
        EXPECT_EQ(rostera.readAllStandardError(), QByteArray()) << arguments.join(u' ').toStdString();
    }
}

} // namespace
