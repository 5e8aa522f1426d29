#include "store/Backups.h"
#include "store/OutputFile.h"
#include "store/RosterPaths.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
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

TEST(OutputFile, TheRostersOwnFilesAndImpossibleTargetsAreRefusedWithTheirCause)
{
    TestDatabase t;
    const QString backup = makeBackup(t.db());
    const QString folder = t.folder();
    QFile::link(t.path(), folder + u"/link.mdb"_s);
    QFile::link(backup, folder + u"/link-backup.mdb"_s);
    QDir().mkpath(folder + u"/sub"_s);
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
    };
    const QByteArray rosterBytes = contents(t.path());
    for (const auto& c : cases) {
        const QString error = writeOut(c.target, t.path(), "%PDF");
        EXPECT_TRUE(error.contains(c.cause)) << c.target.toStdString() << ": " << error.toStdString();
    }
    EXPECT_EQ(contents(t.path()), rosterBytes);
    EXPECT_EQ(contents(backup).left(4) == "%PDF", false);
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
