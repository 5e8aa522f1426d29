#include "postal/PostalIndex.h"

#include <QFile>
#include <QRegularExpression>

#include <iconv.h>

using namespace Qt::StringLiterals;

namespace {

const std::vector<PostalCandidate> none;

// The dictionaries are in EUC-JIS-2004, which Qt's codecs do not read.
QString fromEucJis2004(const QByteArray& bytes)
{
    iconv_t cd = iconv_open("UTF-8", "EUC-JISX0213");
    if (cd == iconv_t(-1))
        return {};
    QByteArray in = bytes;
    QByteArray out(in.size() * 2 + 16, Qt::Uninitialized);
    char* src = in.data();
    size_t srcLeft = size_t(in.size());
    char* dst = out.data();
    size_t dstLeft = size_t(out.size());
    while (srcLeft > 0 && iconv(cd, &src, &srcLeft, &dst, &dstLeft) == size_t(-1)) {
        ++src;  // a byte the code page lacks: skip it
        --srcLeft;
    }
    iconv_close(cd);
    out.truncate(out.size() - qsizetype(dstLeft));
    return QString::fromUtf8(out);
}

const QString prefectureEnd = u"都道府県"_s;

// The prefecture an address starts with ("東京都", "北海道", "大阪府", "神奈川県"), or empty.
qsizetype prefectureLength(const QString& folded)
{
    if (folded.startsWith(u"北海道"_s))
        return 3;
    for (qsizetype i = 1; i < std::min<qsizetype>(4, folded.size()); ++i) {
        if (prefectureEnd.contains(folded[i]) && (folded[i] != u'都' || i == 2))
            return i + 1;
    }
    return 0;
}

// A candidate's prefecture, city and town, without the block and house numbers
// of a business address, and without the prefecture when the address has none.
QString areaOf(QString folded, bool withPrefecture)
{
    static const QRegularExpression houseNumbers(u"\\d+(丁目|番地|番|号|-).*$"_s);
    folded.remove(houseNumbers);
    if (!withPrefecture)
        folded.remove(0, prefectureLength(folded));
    return folded;
}

int kanjiDigit(QChar c)
{
    static const QString digits = u"〇一二三四五六七八九"_s;
    return int(digits.indexOf(c));
}

// Runs of kanji numerals (with 十, 百, 千) as Arabic digits.
QString arabicNumerals(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size();) {
        if (kanjiDigit(text[i]) < 0 && text[i] != u'十' && text[i] != u'百' && text[i] != u'千') {
            out += text[i++];
            continue;
        }
        int total = 0, current = 0;
        bool positional = true;
        qsizetype j = i;
        for (; j < text.size(); ++j) {
            const QChar c = text[j];
            const int d = kanjiDigit(c);
            if (d >= 0) {
                current = positional ? current * 10 + d : d;
                positional = true;
            } else if (c == u'十' || c == u'百' || c == u'千') {
                const int unit = c == u'十' ? 10 : c == u'百' ? 100 : 1000;
                total += (current == 0 ? 1 : current) * unit;
                current = 0;
                positional = false;
            } else {
                break;
            }
        }
        out += QString::number(total + current);
        i = j;
    }
    return out;
}

} // namespace

std::optional<QString> normaliseCode(const QString& typed)
{
    QString digits;
    for (const QChar c : typed.normalized(QString::NormalizationForm_KC)) {
        if (c.isDigit())
            digits += QChar(u'0' + c.digitValue());
        else if (c != u'〒' && c != u'-' && c != u'−' && c != u'ー' && !c.isSpace())
            return std::nullopt;
    }
    if (digits.size() != 7)
        return std::nullopt;
    return digits;
}

bool isMalformedCode(const QString& typed)
{
    return !typed.trimmed().isEmpty() && !normaliseCode(typed);
}

QString foldAddress(const QString& address)
{
    QString folded = address.normalized(QString::NormalizationForm_KC);
    folded.remove(QRegularExpression(u"\\s"_s));
    folded.remove(u"大字"_s);
    folded.remove(u'字');
    for (const QChar small : {u'ヶ', u'ヵ', u'が', u'ケ'})
        folded.replace(small, u'ケ');
    return arabicNumerals(folded);
}

QString verdictNote(PostalVerdict verdict)
{
    switch (verdict) {
    case PostalVerdict::Disagrees: return u"郵便番号と住所が一致しません"_s;
    case PostalVerdict::UnknownCode: return u"この郵便番号は見つかりません"_s;
    case PostalVerdict::Malformed: return u"郵便番号は7桁の数字です"_s;
    case PostalVerdict::Missing: return u"郵便番号がありません"_s;
    case PostalVerdict::Agrees:
    case PostalVerdict::CannotSay: break;
    }
    return {};
}

PostalIndex::PostalIndex(QString dictionaryFolder) : folder(std::move(dictionaryFolder)) {}

QString PostalIndex::defaultFolder()
{
    const QString set = qEnvironmentVariable("ROSTERA_POSTAL_DIR");
    return set.isEmpty() ? u"/usr/share/skk"_s : set;
}

// Lines "NNNNNNN /candidate/candidate/"; a business candidate reads "name @ address".
void PostalIndex::load()
{
    if (loaded)
        return;
    loaded = true;
    for (const char16_t* name : {u"SKK-JISYO.zipcode", u"SKK-JISYO.office.zipcode"}) {
        QFile file(folder + u'/' + QString::fromUtf16(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = fromEucJis2004(file.readAll());
        for (QStringView line : QStringView(text).split(u'\n')) {
            if (line.startsWith(u";;")) {
                if (const qsizetype at = line.indexOf(u"Time-stamp: <"); at >= 0 && stamp.isEmpty())
                    stamp = line.mid(at + 13).chopped(1).toString();
                continue;
            }
            if (line.size() < 10 || line[7] != u' ')
                continue;
            bool ok = false;
            const int code = line.left(7).toInt(&ok);
            if (!ok)
                continue;
            auto& entries = codes[code];
            for (QStringView candidate : line.mid(8).split(u'/', Qt::SkipEmptyParts)) {
                const qsizetype at = candidate.indexOf(u" @ ");
                if (at >= 0)
                    entries.push_back({candidate.mid(at + 3).toString(), candidate.left(at).toString()});
                else if (!candidate.trimmed().isEmpty())
                    entries.push_back({candidate.toString(), QString()});
            }
        }
    }
}

bool PostalIndex::available()
{
    load();
    return !codes.empty();
}

const std::vector<PostalCandidate>& PostalIndex::lookup(const QString& code)
{
    load();
    const auto found = codes.find(code.toInt());
    return found == codes.end() || code.size() != 7 ? none : found->second;
}

QString PostalIndex::date()
{
    load();
    return stamp;
}

PostalVerdict PostalIndex::judge(const QString& typedCode, const QString& address)
{
    if (!available())
        return PostalVerdict::CannotSay;
    if (typedCode.trimmed().isEmpty())
        return PostalVerdict::Missing;
    const auto code = normaliseCode(typedCode);
    if (!code)
        return PostalVerdict::Malformed;
    const auto& candidates = lookup(*code);
    if (candidates.empty())
        return PostalVerdict::UnknownCode;
    const QString a = foldAddress(address);
    if (a.isEmpty())
        return PostalVerdict::CannotSay;
    const bool withPrefecture = prefectureLength(a) > 0;
    for (const PostalCandidate& candidate : candidates) {
        const QString area = areaOf(foldAddress(candidate.address), withPrefecture);
        if (a.startsWith(area) || area.startsWith(a))
            return PostalVerdict::Agrees;
    }
    return PostalVerdict::Disagrees;
}
