#include "postal/PostalUpdate.h"

#include "postal/JapanPostFiles.h"
#include "postal/PostalIndex.h"
#include "store/OutputFile.h"
#include "store/RosterPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <map>

using namespace Qt::StringLiterals;

namespace {

const QString areaDictionary = u"SKK-JISYO.zipcode"_s;
const QString businessDictionary = u"SKK-JISYO.office.zipcode"_s;

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw PostalUpdateError{u"%1 を読めません: %2"_s.arg(QDir::toNativeSeparators(path), file.errorString())};
    return file.readAll();
}

// The lookup's dictionary format: "NNNNNNN /candidate/candidate/", a business
// candidate "name @ address"; in UTF-8, said in its first line.
QByteArray dictionary(const std::vector<PostalEntry>& entries, const QString& date, const QString& source)
{
    std::map<QString, QStringList> byCode;
    for (const PostalEntry& e : entries) {
        QString candidate = e.office.isEmpty() ? e.address : e.office + u" @ "_s + e.address;
        candidate.replace(u'/', u'／');
        QStringList& list = byCode[e.code];
        if (!list.contains(candidate))
            list << candidate;
    }
    QString text = u";; -*- coding: utf-8 -*-\n;; Rostera's postal data, built from Japan Post's %1\n;; Time-stamp: <%2>\n"_s
                       .arg(source, date);
    for (const auto& [code, candidates] : byCode)
        text += code + u" /"_s + candidates.join(u'/') + u"/\n"_s;
    return text.toUtf8();
}

void write(const QString& path, const QByteArray& bytes, const QString& rosterPath)
{
    try {
        OutputFile file(path, rosterPath);
        file.begin();
        file.write(bytes);
        file.commit();
    } catch (const OutputError& e) {
        throw PostalUpdateError{e.message()};
    }
}

struct Kind {
    std::vector<PostalEntry> entries;
    QStringList sources;
};

} // namespace

QString updatedPostalFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(u"Rostera/postal"_s);
}

PostalUpdate updatePostalData(const QStringList& files, const QString& rosterPath)
{
    Kind area, business;
    QDateTime newest;
    for (const QString& path : files) {
        if (belongsToRoster(rosterPath, path))  // opened beside the engine, it would drop the engine's locks
            throw PostalUpdateError{u"名簿のファイルとその控えは、郵便番号のデータとして読み込めません。"_s};
        PostalFileRead read = readJapanPostFile(path);
        const QString name = QFileInfo(path).fileName();
        if (!read.error.isEmpty())
            throw PostalUpdateError{u"%1 は使えません。%2郵便番号のデータは変えていません。"_s.arg(name, read.error)};
        Kind& kind = read.kind == PostalFileKind::Area ? area : business;
        kind.entries.insert(kind.entries.end(), read.entries.begin(), read.entries.end());
        kind.sources << name;
        newest = std::max(newest, QFileInfo(path).lastModified());
    }
    const QString inUse = PostalIndex::defaultFolder();
    const QString folder = updatedPostalFolder();
    if (!QDir().mkpath(folder))
        throw PostalUpdateError{u"フォルダを作れません: %1"_s.arg(QDir::toNativeSeparators(folder))};
    const QString date = QLocale::c().toString(newest.date(), u"dd MMM yyyy"_s);
    // Both dictionaries are read before either is written: the one not given may be the folder's own.
    std::map<QString, QByteArray> dictionaries;
    for (const auto& [name, kind] : {std::pair{areaDictionary, &area}, {businessDictionary, &business}}) {
        const QString kept = QDir(inUse).filePath(name);
        if (!kind->sources.isEmpty())
            dictionaries[name] = dictionary(kind->entries, date, kind->sources.join(u", "_s));
        else if (QFile::exists(kept))
            dictionaries[name] = contentsOf(kept);
    }
    for (const auto& [name, bytes] : dictionaries)
        write(QDir(folder).filePath(name), bytes, rosterPath);
    return {folder, int(area.entries.size()), int(business.entries.size()), date};
}
