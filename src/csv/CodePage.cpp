/*
 * Converts between Qt text and code page 932 bytes through iconv, with UTF-8 on the iconv side.
 * Encoding puts a marker in place of each character the code page lacks, while decoding fails
 * outright on the first bad byte sequence.
 */
#include "csv/CodePage.h"

#include <QScopeGuard>

#include <cerrno>
#include <iconv.h>

namespace {

// 〓 in code page 932.
const QByteArray geta("\x81\xac", 2);

// The length of the UTF-8 sequence that starts with this byte.
int sequenceLength(unsigned char lead)
{
    // A lead byte of 0xF0 or above starts 4 bytes, 0xE0 or above 3, and any other non-ASCII byte
    // 2.
    return lead < 0x80 ? 1 : lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : 2;
}

} // namespace

Cp932Encoder::Cp932Encoder() : cd(iconv_open("CP932", "UTF-8")) {}

Cp932Encoder::~Cp932Encoder()
{
    iconv_close(static_cast<iconv_t>(cd));
}

void Cp932Encoder::append(const QString& text, QByteArray& out, bool* unencodable)
{
    if (unencodable)
        *unencodable = false;
    utf8 = text.toUtf8();
    const qsizetype start = out.size();
    out.resize(start + utf8.size() * 2 + 16);  // never more than 2 bytes per input byte
    char* src = utf8.data();
    size_t srcLeft = size_t(utf8.size());
    char* dst = out.data() + start;
    size_t dstLeft = size_t(out.size() - start);
    while (srcLeft > 0) {
        if (iconv(static_cast<iconv_t>(cd), &src, &srcLeft, &dst, &dstLeft) != size_t(-1))
            break;
        // EILSEQ: a character the code page lacks.
        const int skip = std::min<int>(sequenceLength(static_cast<unsigned char>(*src)), int(srcLeft));
        src += skip;
        srcLeft -= size_t(skip);
        *dst++ = geta[0];
        *dst++ = geta[1];
        dstLeft -= 2;
        if (unencodable)
            *unencodable = true;
    }
    // Drops the unused tail of the buffer reserved above.
    out.truncate(out.size() - qsizetype(dstLeft));
}

QByteArray toCp932(const QString& text, bool* unencodable)
{
    QByteArray out;
    Cp932Encoder().append(text, out, unencodable);
    return out;
}

std::optional<QString> fromCp932(const QByteArray& bytes, qsizetype* badOffset)
{
    // A copy, since iconv advances a non-const input pointer.
    QByteArray in = bytes;
    iconv_t cd = iconv_open("UTF-8", "CP932");
    const auto close = qScopeGuard([cd] { iconv_close(cd); });
    QByteArray out(in.size() * 3 + 16, Qt::Uninitialized);
    char* src = in.data();
    size_t srcLeft = size_t(in.size());
    char* dst = out.data();
    size_t dstLeft = size_t(out.size());
    if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) == size_t(-1)) {
        // iconv leaves src at the start of the sequence it could not convert.
        if (badOffset)
            *badOffset = src - in.data();
        return std::nullopt;
    }
    out.truncate(out.size() - qsizetype(dstLeft));
    return QString::fromUtf8(out.constData(), out.size());  // NUL bytes included
}
