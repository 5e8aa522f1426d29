#include "postal/JapanPostFiles.h"

#include <QStringDecoder>
#include <QStringList>
#include <optional>

#include <cerrno>
#include <iconv.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int areaColumns = 15, businessColumns = 13;

std::optional<QString> fromCp932(const QByteArray& bytes)
{
    iconv_t cd = iconv_open("UTF-8", "CP932");
    if (cd == iconv_t(-1))
        return std::nullopt;
    QByteArray in = bytes;
    QByteArray out(in.size() * 2 + 16, Qt::Uninitialized);
    char* src = in.data();
    size_t srcLeft = size_t(in.size());
    char* dst = out.data();
    size_t dstLeft = size_t(out.size());
    const bool ok = iconv(cd, &src, &srcLeft, &dst, &dstLeft) != size_t(-1);
    iconv_close(cd);
    if (!ok)
        return std::nullopt;
    out.truncate(out.size() - qsizetype(dstLeft));
    return QString::fromUtf8(out);
}

// The file's text: UTF-8 when it is valid UTF-8 (a byte order mark dropped), else code page 932.
std::optional<QString> decoded(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text.startsWith(QChar(0xFEFF)) ? text.mid(1) : text;
    return fromCp932(bytes);
}

// The fields of a line: split at commas, a field in double quotes taken without them.
std::optional<QStringList> fieldsOf(QStringView line)
{
    QStringList fields;
    for (QStringView field : line.split(u',')) {
        if (field.startsWith(u'"')) {
            if (field.size() < 2 || !field.endsWith(u'"'))
                return std::nullopt;
            field = field.mid(1, field.size() - 2);
        }
        if (field.contains(u'"'))
            return std::nullopt;
        fields << field.toString();
    }
    return fields;
}

bool isCode(const QString& code)
{
    if (code.size() != 7)
        return false;
    for (const QChar c : code) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

bool areNumbers(const QStringList& fields, int first, int last)
{
    for (int i = first; i <= last; ++i) {
        bool ok = false;
        fields[i].toInt(&ok);
        if (!ok)
            return false;
    }
    return true;
}

// Reads the lines into entries; a town still open in parentheses continues on
// the next line of the same code.
class Reader {
public:
    explicit Reader(PostalFileRead& r) : read(r) {}

    bool line(int number, const QStringList& f)
    {
        if (read.lines++ == 0)
            read.kind = f.size() == businessColumns ? PostalFileKind::Business : PostalFileKind::Area;
        const int columns = read.kind == PostalFileKind::Area ? areaColumns : businessColumns;
        if (f.size() != columns)
            return fail(number, u"列の数が %1 です（%2 のはずです）"_s.arg(f.size()).arg(columns));
        return read.kind == PostalFileKind::Area ? area(number, f) : business(number, f);
    }

    bool finish(int lines)
    {
        if (open)
            return fail(lines, u"町域名の括弧が閉じないまま終わっています"_s);
        return true;
    }

private:
    bool area(int number, const QStringList& f)
    {
        if (!isCode(f[2]) || !areNumbers(f, 9, 14))
            return fail(number, u"郵便番号か表示の欄が正しくありません"_s);
        if (open && f[2] == open->code && f[6] + f[7] == openPlace) {
            openTown += f[8];
        } else {
            if (open)
                return fail(number - 1, u"町域名の括弧が閉じていません"_s);
            open = PostalEntry{f[2], {}, {}};
            openPlace = f[6] + f[7];
            openTown = f[8];
        }
        if (openTown.count(u'（') > openTown.count(u'）'))
            return true;
        read.entries.push_back({open->code, openPlace + townAsWritten(openTown), {}});
        open.reset();
        return true;
    }

    bool business(int number, const QStringList& f)
    {
        if (!isCode(f[7]) || !areNumbers(f, 10, 12))
            return fail(number, u"郵便番号か表示の欄が正しくありません"_s);
        read.entries.push_back({f[7], f[3] + f[4] + f[5] + f[6], f[2]});
        return true;
    }

    bool fail(int number, const QString& why)
    {
        read.error = u"%1 行目: %2。"_s.arg(number).arg(why);
        return false;
    }

    PostalFileRead& read;
    std::optional<PostalEntry> open;  // an area line whose town continues
    QString openPlace, openTown;
};

} // namespace

QString townAsWritten(const QString& town)
{
    QString t = town;
    if (t == u"以下に掲載がない場合"_s || t.endsWith(u"の次に番地がくる場合"_s) || (t.endsWith(u"一円"_s) && t != u"一円"_s))
        return {};
    for (qsizetype open = t.indexOf(u'（'); open >= 0; open = t.indexOf(u'（')) {
        const qsizetype close = t.indexOf(u'）', open);
        t.remove(open, close > open ? close - open + 1 : t.size() - open);
    }
    return t;
}

PostalFileRead readJapanPostFile(const QByteArray& bytes)
{
    PostalFileRead read;
    const std::optional<QString> text = decoded(bytes);
    if (!text)
        return {PostalFileKind::Area, {}, 0, u"UTF-8 でもシフトJIS（コードページ 932）でも読めません。"_s};
    if (text->isEmpty())
        return {PostalFileKind::Area, {}, 0, u"空のファイルです。"_s};
    if (!text->endsWith(u'\n'))
        return {PostalFileKind::Area, {}, 0, u"最後の行が途中で切れています（ファイルが途中までしかありません）。"_s};
    Reader reader(read);
    int number = 0;
    for (QStringView line : QStringView(*text).split(u'\n')) {
        ++number;
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        const std::optional<QStringList> fields = fieldsOf(line);
        if (!fields) {
            read.error = u"%1 行目: 引用符の使い方が正しくありません。"_s.arg(number);
            return read;
        }
        if (!reader.line(number, *fields))
            return read;
    }
    if (read.lines == 0)
        read.error = u"郵便番号の行がありません。"_s;
    else
        reader.finish(number - 1);
    return read;
}
