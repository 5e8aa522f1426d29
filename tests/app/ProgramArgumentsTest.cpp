#include "roster/FontList.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct ProgramRun {
    int status;
    QString output, errors;
};

// A program run from an empty folder on a roster named there but not made;
// without extra, on no display.
ProgramRun runIn(const QString& folder, const char* program, const QStringList& arguments, const QProcessEnvironment& extra = {})
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
        env.remove(name);
    env.insert(u"ROSTERA_DB"_s, QDir(folder).filePath(u"data.mdb"_s));
    env.insert(extra);
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder);
    process.start(QString::fromUtf8(program), arguments);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

// Every program answers --help and --version, and refuses an option it does
// not know with exit 2, before touching any file and without a display.
TEST(ProgramArguments, HelpVersionAndUnknownOptionsTouchNoFile)
{
    const struct {
        const char* program;
        const char* name;
    } programs[] = {{ROSTERA_PATH, "rostera"}, {INITDB_PATH, "rostera-initdb"}, {TYPEROLL_PATH, "typeroll"}};
    const struct {
        QStringList arguments;
        int status;
        QString said;
    } cases[] = {
        {{u"--help"_s}, 0, u"使い方"_s},
        {{u"--version"_s}, 0, QStringLiteral(ROSTERA_VERSION)},
        {{u"--no-such-option"_s}, 2, u"使えない引数です: --no-such-option"_s},
    };
    for (const auto& p : programs) {
        for (const auto& c : cases) {
            QTemporaryDir folder;
            const ProgramRun run = runIn(folder.path(), p.program, c.arguments);
            const std::string shown = std::string(p.name) + " " + c.arguments.join(u' ').toStdString();
            EXPECT_EQ(run.status, c.status) << shown << "\n" << run.errors.toStdString();
            EXPECT_TRUE((c.status == 0 ? run.output : run.errors).contains(c.said)) << shown << "\n"
                                                                                   << (run.output + run.errors).toStdString();
            EXPECT_TRUE(QDir(folder.path()).isEmpty()) << shown << ": a file was made";
        }
    }
}

// Without a display the window says so and ends; TypeRoll needs none and does
// its work.
TEST(ProgramArguments, WithoutADisplayTheWindowSaysSoAndTypeRollWorks)
{
    QTemporaryDir folder;
    const ProgramRun window = runIn(folder.path(), ROSTERA_PATH, {});
    EXPECT_EQ(window.status, 1);
    EXPECT_TRUE(window.errors.contains(u"ディスプレイが必要です"_s)) << window.errors.toStdString();

    TestDatabase t;
    t.close();
    QProcessEnvironment env;
    env.insert(u"ROSTERA_DB"_s, t.path());
    env.insert(u"ROSTERA_DB_KEY"_s, QString::fromUtf8(TestDatabase::key));
    const ProgramRun typeroll = runIn(folder.path(), TYPEROLL_PATH, {}, env);
    EXPECT_EQ(typeroll.status, 0) << typeroll.errors.toStdString();
    Database db(t.path(), TestDatabase::key);
    EXPECT_FALSE(fontNames(db).isEmpty());
}

} // namespace
