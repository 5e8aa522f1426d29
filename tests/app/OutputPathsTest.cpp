/*
 * Checks that print --pdf and check --csv refuse each output target they cannot write whole, state
 * the cause, and leave the roster, its backup and its folder untouched. The test builds a roster
 * with a backup, symbolic links to both, a folder named like a PDF, and a full disk when a tmpfs
 * can be mounted. namesIn and hashOf snapshot the folder listing and file contents before the
 * runs, and every refused run is judged against those snapshots. A last run checks that an empty
 * group writes nothing.
 */
#include "store/Backups.h"
#include "support/PostalFixture.h"
#include "support/RosteraCommand.h"
#include "support/TestDatabase.h"
#include "support/TmpfsMount.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The names in a folder, the engine's working files of a reader left out.
QStringList namesIn(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    names.removeIf([](const QString& name) { return name.endsWith(u"-wal"_s) || name.endsWith(u"-shm"_s); });
    return names;
}

// SHA-256 of the file's bytes; an unreadable file hashes as empty data, the same each time.
QByteArray hashOf(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// A file system with no room left.
void fill(const TmpfsMount& disk)
{
    // Writes unbuffered 4096-byte blocks until a write comes back short, so the file system has no
    // free block left for any output.
    QFile filler(disk.filePath(u"filler"_s));
    filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size()) {
    }
}

// rostera print --pdf and rostera check --csv refuse every output they cannot
// write whole, say why, leave no file, and never touch the roster or its backups.
TEST(OutputPaths, EveryOutputTheCommandsCannotWriteIsRefusedWithItsCause)
{
    PostalFixture dictionaries;
    TestDatabase t;
    t.addGroup(u"会員"_s);
    t.addMember(u"会員"_s, t.addRecord({{"姓", u"山田"_s}, {"名", u"一"_s}, {"ふりがな", u"やまだ"_s},
                                        {"郵便番号", u"9999999"_s}, {"住所１", u"大阪府大阪市北区梅田"_s}}));
    t.addGroup(u"空"_s);
    const QString backup = makeBackup(t.db());
    t.close();
    const QString folder = t.folder();
    // Links to the roster and its backup must be refused like the files they point to.
    QFile::link(t.path(), folder + u"/link.mdb"_s);
    QFile::link(backup, folder + u"/link-backup.pdf"_s);
    // A folder whose name ends in .pdf, a target that is not a file.
    QDir(folder).mkdir(u"folder.pdf"_s);
    // A 64 KiB tmpfs; when it cannot be mounted, the full-disk case is not added.
    TmpfsMount disk("size=64k");
    if (disk.mounted())
        fill(disk);

    const QString roster = u"名簿ファイル、その作業用のファイルやバックアップには書き出せません"_s;
    struct Case {
        QString target, cause;
    };
    // Each target paired with text its refusal must contain. The roster's -wal companion counts as
    // a roster file, and an empty target is refused for having no file name.
    std::vector<Case> cases{
        {t.path(), roster},
        {t.path() + u"-wal"_s, roster},
        {backup, roster},
        {folder + u"/link.mdb"_s, roster},
        {folder + u"/link-backup.pdf"_s, roster},
        {folder + u"/missing/out.pdf"_s, u"フォルダがありません"_s},
        {folder + u"/folder.pdf"_s, u"フォルダの名前です"_s},
        {QString(), u"ファイルの名前がありません"_s},
    };
    if (disk.mounted())
        cases.push_back({disk.filePath(u"out.pdf"_s), u"ディスクに空きがありません"_s});
    const QByteArray rosterBefore = hashOf(t.path());
    const QByteArray backupBefore = hashOf(backup);
    const QStringList folderBefore = namesIn(folder);
    QProcessEnvironment postal;
    postal.insert(u"ROSTERA_POSTAL_DIR"_s, dictionaries.folder());
    // Both commands run on every target; check also gets the postal dictionary folder in its
    // environment.
    for (const Case& c : cases) {
        const CommandRun runs[] = {
            runRostera(t.path(), TestDatabase::key,
                       {u"print"_s, u"--group"_s, u"会員"_s, u"--type"_s, u"postcard"_s, u"--pdf"_s, c.target}),
            runRostera(t.path(), TestDatabase::key, {u"check"_s, u"--csv"_s, c.target}, postal),
        };
        for (const CommandRun& run : runs) {
            EXPECT_NE(run.status, 0) << c.target.toStdString();
            EXPECT_TRUE(run.errors.contains(c.cause)) << c.target.toStdString() << ": " << run.errors.toStdString();
        }
    }
    EXPECT_EQ(hashOf(t.path()), rosterBefore);
    EXPECT_EQ(hashOf(backup), backupBefore);
    EXPECT_EQ(namesIn(folder), folderBefore)
        << "no output and no temporary file left";
    if (disk.mounted())
        EXPECT_EQ(QDir(disk.filePath(QString())).entryList(QDir::Files | QDir::Hidden), QStringList{u"filler"_s});

    const QString empty = folder + u"/empty.pdf"_s;
    const CommandRun emptyGroup = runRostera(t.path(), TestDatabase::key,
                                             {u"print"_s, u"--group"_s, u"空"_s, u"--type"_s, u"list"_s, u"--pdf"_s, empty});
    // A group with no members exits 1 with its own message and creates no PDF.
    EXPECT_EQ(emptyGroup.status, 1);
    EXPECT_TRUE(emptyGroup.errors.contains(u"グループ「空」には名簿データがありません"_s)) << emptyGroup.errors.toStdString();
    EXPECT_FALSE(QFile::exists(empty));
}

} // namespace
