#include "postal/PostalUpdate.h"

#include "postal/JapanPostFiles.h"
#include "postal/PostalData.h"
#include "postal/PostalIndex.h"
#include "store/OutputFile.h"
#include "store/PrivateFolder.h"
#include "store/RosterPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <map>
#include <optional>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

const QString unchanged = u"郵便番号のデータは変えていません。"_s;

struct Kind {
    std::vector<PostalEntry> entries;
    QStringList sources;
};

struct FilesRead {
    Kind area, business;
    QDateTime newest;
};

// Every file read and checked before anything is written.
FilesRead readFiles(const QStringList& files, const QString& rosterPath)
{
    FilesRead done;
    for (const QString& path : files) {
        if (belongsToRoster(rosterPath, path))  // opened beside the engine, it would drop the engine's locks
            throw PostalUpdateError{u"名簿のファイルとその控えは、郵便番号のデータとして読み込めません。"_s};
        PostalFileRead read = readJapanPostFile(path);
        const QString name = QFileInfo(path).fileName();
        if (!read.error.isEmpty())
            throw PostalUpdateError{u"%1 は使えません。%2%3"_s.arg(name, read.error, unchanged)};
        Kind& kind = read.kind == PostalFileKind::Area ? done.area : done.business;
        kind.entries.insert(kind.entries.end(), read.entries.begin(), read.entries.end());
        kind.sources << name;
        done.newest = std::max(done.newest, QFileInfo(path).lastModified());
    }
    return done;
}

// The lookup's dictionary lines: "NNNNNNN /candidate/candidate/", a business
// candidate "name @ address".
QString dictionaryLines(const std::vector<PostalEntry>& entries)
{
    std::map<QString, QStringList> byCode;
    for (const PostalEntry& e : entries) {
        QString candidate = e.office.isEmpty() ? e.address : e.office + u" @ "_s + e.address;
        candidate.replace(u'/', u'／');
        QStringList& list = byCode[e.code];
        if (!list.contains(candidate))
            list << candidate;
    }
    QString text;
    for (const auto& [code, candidates] : byCode)
        text += code + u" /"_s + candidates.join(u'/') + u"/\n"_s;
    return text;
}

// A kind's lines as the data in use holds them, without its comments.
QString keptLines(const QString& dictionary)
{
    QString text;
    for (QStringView line : QStringView(dictionary).split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(u";;"))
            continue;
        text += line;
        text += u'\n';
    }
    return text;
}

std::optional<std::pair<dev_t, ino_t>> identityOf(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return std::pair{status.st_dev, status.st_ino};
}

// Whole or not at all; a failure says whether the data in use changed (only
// a folder that could not be synced after the rename leaves the new data).
void writeWhole(const QString& path, const QByteArray& bytes, const QString& rosterPath)
{
    const auto before = identityOf(path);
    try {
        OutputFile file(path, rosterPath);
        file.begin();
        file.write(bytes);
        file.commit();
    } catch (const OutputError& e) {
        const bool kept = identityOf(path) == before;
        throw PostalUpdateError{e.message() + u'\n'
                                + (kept ? unchanged : u"新しいデータに置き換えましたが、ディスクに書き込まれたことを確かめられませんでした。"_s)};
    }
}

} // namespace

QString updatedPostalFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(u"Rostera/postal"_s);
}

PostalUpdate updatePostalData(const QStringList& files, const QString& rosterPath)
{
    const FilesRead read = readFiles(files, rosterPath);
    const QString folder = updatedPostalFolder();
    if (const int error = makePrivateFolder(folder))
        throw PostalUpdateError{u"フォルダを作れません: %1（%2）。%3"_s.arg(
            QDir::toNativeSeparators(folder), QString::fromLocal8Bit(std::strerror(error)), unchanged)};
    // A kind not given is kept from the data in use, which may be this folder's own.
    const bool keeping = read.area.sources.isEmpty() || read.business.sources.isEmpty();
    const PostalDictionaries inUse = keeping ? readPostalDictionaries(PostalIndex::defaultFolder()) : PostalDictionaries{};
    const QString area = read.area.sources.isEmpty() ? keptLines(inUse.area) : dictionaryLines(read.area.entries);
    const QString business = read.business.sources.isEmpty() ? keptLines(inUse.business) : dictionaryLines(read.business.entries);
    const QString date = QLocale::c().toString(read.newest.date(), u"dd MMM yyyy"_s);
    const QString sources = (read.area.sources + read.business.sources).join(u", "_s);
    // Both kinds in one file: one rename replaces them together.
    writeWhole(QDir(folder).filePath(postalDataFileName), postalDataText(area, business, sources, date), rosterPath);
    removeEarlierLayout(folder);
    return {folder, int(read.area.entries.size()), int(read.business.entries.size()), date};
}
