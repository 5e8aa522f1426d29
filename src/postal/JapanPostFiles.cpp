#include "postal/JapanPostFiles.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringList>
#include <optional>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int areaColumns = 15, businessColumns = 13;
constexpr qint64 longestLine = 64 * 1024;  // Japan Post's lines are a few hundred bytes

QString tooLarge(qint64 bytes)
{
    return u"%1 MB あります。日本郵便のファイルは 20 MB ほどで、%2 MB を超えるファイルは読み込みません。"_s
        .arg((bytes + 999999) / 1000000)
        .arg(largestPostalFile / 1000000);
}

// The lines' text in the file's one encoding: UTF-8 once a line that is not
// plain ASCII is valid UTF-8, code page 932 once one is not.
class LineDecoder {
public:
    LineDecoder() = default;
    ~LineDecoder()
    {
        if (cd != iconv_t(-1))
            iconv_close(cd);
    }
    LineDecoder(const LineDecoder&) = delete;
    LineDecoder& operator=(const LineDecoder&) = delete;

    std::optional<QString> decode(const QByteArray& line)
    {
        if (encoding != Encoding::Cp932) {
            QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            QString text = utf8.decode(line);
            if (!utf8.hasError()) {
                if (text.size() != line.size())
                    encoding = Encoding::Utf8;
                return text;
            }
            if (encoding == Encoding::Utf8)
                return std::nullopt;
        }
        std::optional<QString> text = fromCp932(line);
        if (text)
            encoding = Encoding::Cp932;
        return text;
    }

    // What a line that did not decode was read as.
    QString readAs() const
    {
        switch (encoding) {
        case Encoding::Utf8: return u"UTF-8 として"_s;
        case Encoding::Cp932: return u"シフトJIS（コードページ 932）として"_s;
        default: return u"UTF-8 としてもシフトJIS（コードページ 932）としても"_s;
        }
    }

private:
    std::optional<QString> fromCp932(const QByteArray& line)
    {
        if (cd == iconv_t(-1))
            cd = iconv_open("UTF-8", "CP932");
        if (cd == iconv_t(-1))
            return std::nullopt;
        QByteArray in = line;
        QByteArray out(in.size() * 3, Qt::Uninitialized);  // a half-width katakana: 1 byte in, 3 out
        char* src = in.data();
        size_t srcLeft = size_t(in.size());
        char* dst = out.data();
        size_t dstLeft = size_t(out.size());
        if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) == size_t(-1))
            return std::nullopt;  // a byte sequence the code page lacks, or one cut short
        out.truncate(out.size() - qsizetype(dstLeft));
        return QString::fromUtf8(out);
    }

    enum class Encoding { Unknown, Utf8, Cp932 } encoding = Encoding::Unknown;
    iconv_t cd = iconv_t(-1);
};

// The file's lines one at a time, without their line ends, within the size limits.
class Lines {
public:
    explicit Lines(QIODevice& device) : in(device) {}

    // The next line; nothing at the end or when the file is refused (error says why).
    std::optional<QByteArray> next()
    {
        if (in.atEnd())
            return std::nullopt;
        QByteArray line = in.readLine(longestLine + 1);
        ++number;
        total += line.size();
        if (line.isEmpty())
            error = u"読み込めません（%1）。"_s.arg(in.errorString());
        else if (total > largestPostalFile)
            error = tooLarge(total);
        else if (!line.endsWith('\n') && in.atEnd())
            error = u"最後の行が途中で切れています（ファイルが途中までしかありません）。"_s;
        else if (!line.endsWith('\n'))
            error = u"%1 行目: 行が長すぎます（%2 バイトを超えています）。"_s.arg(number).arg(longestLine);
        if (!error.isEmpty())
            return std::nullopt;
        line.chop(line.endsWith("\r\n") ? 2 : 1);
        if (number == 1 && line.startsWith("\xEF\xBB\xBF"))
            line.remove(0, 3);  // UTF-8's byte order mark
        return line;
    }

    int number = 0;
    QString error;

private:
    QIODevice& in;
    qint64 total = 0;
};

// The first control character of a line (NUL, TAB, CR, DEL, C1), or -1.
qsizetype controlAt(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].category() == QChar::Other_Control)
            return i;
    }
    return -1;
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

PostalFileRead refused(PostalFileRead& read, const QString& why)
{
    read.error = why;
    return std::move(read);
}

PostalFileRead readLines(QIODevice& in)
{
    PostalFileRead read;
    Reader reader(read);
    Lines lines(in);
    LineDecoder decoder;
    while (const std::optional<QByteArray> bytes = lines.next()) {
        if (bytes->isEmpty())
            continue;
        const std::optional<QString> text = decoder.decode(*bytes);
        if (!text)
            return refused(read, u"%1 行目: %2読めません。"_s.arg(lines.number).arg(decoder.readAs()));
        if (const qsizetype at = controlAt(*text); at >= 0) {
            const QString code = QString::number((*text)[at].unicode(), 16).toUpper().rightJustified(4, u'0');
            return refused(read, u"%1 行目: 制御文字（U+%2）が入っています。"_s.arg(lines.number).arg(code));
        }
        const std::optional<QStringList> fields = fieldsOf(*text);
        if (!fields)
            return refused(read, u"%1 行目: 引用符の使い方が正しくありません。"_s.arg(lines.number));
        if (!reader.line(lines.number, *fields))
            return read;
    }
    if (!lines.error.isEmpty())
        return refused(read, lines.error);
    if (lines.number == 0)
        return refused(read, u"空のファイルです。"_s);
    if (read.lines == 0)
        return refused(read, u"郵便番号の行がありません。"_s);
    reader.finish(lines.number);
    return read;
}

// Opened only when it is a regular file of a plausible size: a pipe would wait
// for a writer, a device never end. The refusal, or nothing.
QString openRegularFile(const QString& path, QFile& file)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return u"開けません（%1）。"_s.arg(QString::fromLocal8Bit(std::strerror(errno)));
    struct stat status {};
    QString refusal;
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        refusal = u"通常のファイルではありません（フォルダ、名前付きパイプや装置など）。"_s;
    else if (status.st_size > largestPostalFile)
        refusal = tooLarge(status.st_size);
    if (refusal.isEmpty() && fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) == 0
        && file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return {};
    ::close(fd);
    return refusal.isEmpty() ? u"開けません。"_s : refusal;
}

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

PostalFileRead readJapanPostFile(const QString& path)
{
    QFile file;
    if (const QString refusal = openRegularFile(path, file); !refusal.isEmpty())
        return {PostalFileKind::Area, {}, 0, refusal};
    return readLines(file);
}
