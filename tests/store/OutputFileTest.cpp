#include "store/Backups.h"
#include "store/OutputFile.h"
#include "store/RosterPaths.h"
#include "store/WholeFile.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes the bytes through an OutputFile; the error's message, or empty.
QString writeOut(const QString& target, const QString& roster, const QByteArray& bytes)
{
    try {
        OutputFile file(target, roster);
        file.begin();
        file.write(bytes);
        file.commit();
        return {};
    } catch (const OutputError& e) {
        return e.message();
    }
}

TEST(OutputFile, WrittenWholeOwnerOnlyOverAnOldFile)
{
    TestDatabase t;
    const QString target = t.folder() + u"/out.csv"_s;
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    ::chmod(QFile::encodeName(target).constData(), 0644);

    EXPECT_EQ(writeOut(target, t.path(), "new contents"), QString());
    EXPECT_EQ(contents(target), "new contents");
    struct stat status {};
    ASSERT_EQ(stat(QFile::encodeName(target).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_FALSE(QDir(t.folder()).entryList(QDir::Files | QDir::Hidden).join(u' ').contains(u".out.csv"_s))
        << "no temporary file left";
}

// A symbolic link is written through: the file it leads to gets the new
// contents (a link to nowhere, the file it names) and the link stays; one that
// leads to the roster is refused as the roster is.
TEST(OutputFile, ASymbolicLinkIsWrittenThroughAndStaysALink)
{
    TestDatabase t;
    const QDir folder(t.folder());
    folder.mkdir(u"real"_s);
    const QString real = folder.filePath(u"real/list.csv"_s);
    QFile old(real);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    const struct {
        QString link, leadsTo;
    } links[] = {
        {folder.filePath(u"list.csv"_s), u"real/list.csv"_s},
        {folder.filePath(u"chain.csv"_s), folder.filePath(u"list.csv"_s)},
        {folder.filePath(u"new.csv"_s), u"real/new.csv"_s},
    };
    for (const auto& l : links) {
        ASSERT_TRUE(QFile::link(l.leadsTo, l.link));
        EXPECT_EQ(writeOut(l.link, t.path(), "through " + QFile::encodeName(l.link)), QString());
        EXPECT_TRUE(QFileInfo(l.link).isSymLink()) << l.link.toStdString();
        EXPECT_EQ(contents(l.link), "through " + QFile::encodeName(l.link));
    }
    EXPECT_EQ(contents(real), "through " + QFile::encodeName(folder.filePath(u"chain.csv"_s)));
    EXPECT_TRUE(QFileInfo(folder.filePath(u"real/new.csv"_s)).isFile());

    const QString toRoster = folder.filePath(u"roster.csv"_s);
    ASSERT_TRUE(QFile::link(t.path(), toRoster));
    EXPECT_TRUE(writeOut(toRoster, t.path(), "x").contains(u"名簿ファイル"_s));
    EXPECT_EQ(t.db().query("SELECT count(*) FROM 名簿").size(), 1) << "the roster untouched";
}

TEST(OutputFile, TheRostersOwnFilesAndImpossibleTargetsAreRefusedWithTheirCause)
{
    TestDatabase t;
    const QString backup = makeBackup(t.db());
    const QString folder = t.folder();
    QFile::link(t.path(), folder + u"/link.mdb"_s);
    QFile::link(backup, folder + u"/link-backup.mdb"_s);
    QDir().mkpath(folder + u"/sub"_s);
    const QString pipe = folder + u"/pipe"_s;
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString roster = u"名簿ファイル、その作業用のファイルやバックアップには書き出せません"_s;
    const struct {
        QString target;
        QString cause;
    } cases[] = {
        {t.path(), roster},
        {t.path() + u"-wal"_s, roster},
        {t.path() + u"-shm"_s, roster},
        {t.path() + u".lock"_s, roster},
        {backup, roster},
        {backupFolder(t.path()).filePath(u"new.pdf"_s), roster},
        {folder + u"/link.mdb"_s, roster},
        {folder + u"/link-backup.mdb"_s, roster},
        {folder + u"/sub/../data.mdb"_s, roster},
        {folder + u"/missing/out.pdf"_s, u"フォルダがありません"_s},
        {folder + u"/sub"_s, u"フォルダの名前です"_s},
        {QString(), u"ファイルの名前がありません"_s},
        {pipe, u"通常のファイルではありません"_s},
        {u"/dev/null"_s, u"通常のファイルではありません"_s},
    };
    const QByteArray rosterBytes = contents(t.path());
    for (const auto& c : cases) {
        const QString error = writeOut(c.target, t.path(), "%PDF");
        EXPECT_TRUE(error.contains(c.cause)) << c.target.toStdString() << ": " << error.toStdString();
    }
    EXPECT_EQ(contents(t.path()), rosterBytes);
    EXPECT_EQ(contents(backup).left(4) == "%PDF", false);
    struct stat status {};
    EXPECT_TRUE(stat(QFile::encodeName(pipe).constData(), &status) == 0 && S_ISFIFO(status.st_mode)) << "the pipe stays";
    EXPECT_TRUE(stat("/dev/null", &status) == 0 && S_ISCHR(status.st_mode));
}

// A temporary whose writer is gone (a killed print) is removed by the next
// writer in its folder, with the engine's journal beside it; one still being
// written, and files that only look alike, stay.
TEST(OutputFile, LeftoversOfEndedWritersAreRemovedByTheNext)
{
    TestDatabase t;
    const QString folder = t.folder();
    const auto place = [&folder](const QString& name) {
        QFile f(folder + u'/' + name);
        f.open(QIODevice::WriteOnly);
        f.write("x");
        return f.fileName();
    };
    const QStringList gone{place(u".cards.pdf.rostera-Q1w2E3"_s), place(u".cards.pdf.rostera-Q1w2E3-journal"_s),
                           place(u".old.csv.rostera-zzzzzz-journal"_s)};
    const QStringList kept{place(u".cards.pdf.rostera-short"_s), place(u".notes.rostera-Q1w2E3.txt"_s),
                           place(u"cards.pdf.rostera-Q1w2E3"_s)};
    WholeFile running(folder + u"/running.csv"_s);
    ASSERT_EQ(running.create(), 0);

    EXPECT_EQ(writeOut(folder + u"/list.pdf"_s, t.path(), "%PDF"), QString());
    for (const QString& file : gone)
        EXPECT_FALSE(QFile::exists(file)) << file.toStdString();
    for (const QString& file : kept + QStringList{running.temporaryPath()})
        EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
}

TEST(OutputFile, AWriteThatFailsLeavesNothingAndSaysWhy)
{
    TestDatabase t;
    const QString target = t.folder() + u"/big.pdf"_s;
    // A file-size limit fails the write the way a full disk does (EFBIG in place of ENOSPC).
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit before {};
    getrlimit(RLIMIT_FSIZE, &before);
    rlimit small = before;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const QString error = writeOut(target, t.path(), QByteArray(100000, 'x'));
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, SIG_DFL);

    EXPECT_TRUE(error.contains(u"大きすぎます"_s)) << error.toStdString();
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_EQ(QDir(t.folder()).entryList({u".big.pdf*"_s}, QDir::Files | QDir::Hidden), QStringList());
}

} // namespace
