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
    return lead < 0x80 ? 1 : lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : 2;
}

} // namespace

QByteArray toCp932(const QString& text, bool* unencodable)
{
    if (unencodable)
        *unencodable = false;
    QByteArray in = text.toUtf8();
    iconv_t cd = iconv_open("CP932", "UTF-8");
    const auto close = qScopeGuard([cd] { iconv_close(cd); });
    QByteArray out(in.size() * 2 + 16, Qt::Uninitialized);
    char* src = in.data();
    size_t srcLeft = size_t(in.size());
    char* dst = out.data();
    size_t dstLeft = size_t(out.size());
    while (srcLeft > 0) {
        if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) != size_t(-1))
            break;
        // EILSEQ: a character the code page lacks; the output always has room (2 bytes per input byte).
        const int skip = std::min<int>(sequenceLength(static_cast<unsigned char>(*src)), int(srcLeft));
        src += skip;
        srcLeft -= size_t(skip);
        *dst++ = geta[0];
        *dst++ = geta[1];
        dstLeft -= 2;
        if (unencodable)
            *unencodable = true;
    }
    out.truncate(out.size() - qsizetype(dstLeft));
    return out;
}

std::optional<QString> fromCp932(const QByteArray& bytes, qsizetype* badOffset)
{
    QByteArray in = bytes;
    iconv_t cd = iconv_open("UTF-8", "CP932");
    const auto close = qScopeGuard([cd] { iconv_close(cd); });
    QByteArray out(in.size() * 3 + 16, Qt::Uninitialized);
    char* src = in.data();
    size_t srcLeft = size_t(in.size());
    char* dst = out.data();
    size_t dstLeft = size_t(out.size());
    if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) == size_t(-1)) {
        if (badOffset)
            *badOffset = src - in.data();
        return std::nullopt;
    }
    out.truncate(out.size() - qsizetype(dstLeft));
    return QString::fromUtf8(out.constData(), out.size());  // NUL bytes included
}
