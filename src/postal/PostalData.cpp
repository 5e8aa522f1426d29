#include "postal/PostalData.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>

#include <cerrno>
#include <iconv.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

const QString postalDataFileName = u"postal-codes.skk"_s;

namespace {

const QString areaFileName = u"SKK-JISYO.zipcode"_s;
const QString businessFileName = u"SKK-JISYO.office.zipcode"_s;
// The first line of dictionaries Rostera builds; Debian's are in EUC-JIS-2004.
constexpr char utf8Coding[] = ";; -*- coding: utf-8 -*-";
const QString areaMark = u";; area codes\n"_s;
const QString businessMark = u";; business codes\n"_s;

// Qt's codecs do not read EUC-JIS-2004: iconv writes UTF-16 straight into the text.
QString fromEucJis2004(const QByteArray& bytes)
{
    iconv_t cd = iconv_open(QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "UTF-16LE" : "UTF-16BE", "EUC-JISX0213");
    if (cd == iconv_t(-1))
        return {};
    QByteArray in = bytes;
    QString out(in.size() + 16, Qt::Uninitialized);  // never more UTF-16 units than input bytes
    char* src = in.data();
    size_t srcLeft = size_t(in.size());
    char* dst = reinterpret_cast<char*>(out.data());
    size_t dstLeft = size_t(out.size()) * 2;
    while (srcLeft > 0 && iconv(cd, &src, &srcLeft, &dst, &dstLeft) == size_t(-1)) {
        if (errno == E2BIG)
            break;
        ++src;  // a byte the code page lacks: skip it
        --srcLeft;
    }
    iconv_close(cd);
    out.truncate(out.size() - qsizetype(dstLeft / 2));
    return out;
}

QString dictionaryText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    return bytes.startsWith(utf8Coding) ? QString::fromUtf8(bytes) : fromEucJis2004(bytes);
}

QString stampIn(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    for (int line = 0; line < 20 && !file.atEnd(); ++line) {
        const QByteArray header = file.readLine();
        if (const qsizetype at = header.indexOf("Time-stamp: <"); at >= 0)
            return QString::fromLatin1(header.mid(at + 13, header.indexOf('>', at) - at - 13));
    }
    return {};
}

} // namespace

PostalDictionaries readPostalDictionaries(const QString& folder)
{
    const QDir dir(folder);
    if (!QFile::exists(dir.filePath(postalDataFileName)))
        return {dictionaryText(dir.filePath(areaFileName)), dictionaryText(dir.filePath(businessFileName))};
    const QString text = dictionaryText(dir.filePath(postalDataFileName));
    const qsizetype business = text.indexOf(u'\n' + businessMark);
    if (business < 0)
        return {text, {}};
    return {text.left(business + 1), text.mid(business + 1)};
}

QByteArray postalDataText(const QString& area, const QString& business, const QString& sources, const QString& date)
{
    const QString header = u"\n;; Rostera's postal data, built from Japan Post's %1\n;; Time-stamp: <%2>\n"_s.arg(sources, date);
    return utf8Coding + (header + areaMark + area + businessMark + business).toUtf8();
}

QString postalDataDate(const QString& folder)
{
    const QDir dir(folder);
    if (QFile::exists(dir.filePath(postalDataFileName)))
        return stampIn(dir.filePath(postalDataFileName));
    const QString area = stampIn(dir.filePath(areaFileName));
    return area.isEmpty() ? stampIn(dir.filePath(businessFileName)) : area;
}

bool holdsPostalData(const QString& folder)
{
    const QDir dir(folder);
    return QFile::exists(dir.filePath(postalDataFileName)) || QFile::exists(dir.filePath(areaFileName))
        || QFile::exists(dir.filePath(businessFileName));
}

void removeEarlierLayout(const QString& folder)
{
    const QDir dir(folder);
    for (const QString& name : {areaFileName, businessFileName})
        ::unlink(QFile::encodeName(dir.filePath(name)).constData());
}
