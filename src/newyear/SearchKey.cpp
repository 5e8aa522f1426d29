#include "newyear/SearchKey.h"

namespace {

// ァ..ヶ and ヽヾ lie 0x60 above ぁ..ゖ and ゝゞ.
constexpr char16_t kanaOffset = 0x60;

bool hasHiraganaTwin(char16_t c)
{
    return (c >= u'ァ' && c <= u'ヶ') || c == u'ヽ' || c == u'ヾ';
}

} // namespace

QString searchKey(const QString& text)
{
    const QString folded = text.normalized(QString::NormalizationForm_KC).toCaseFolded();
    QString key;
    key.reserve(folded.size());
    for (const QChar c : folded) {
        if (c.isSpace())
            continue;
        key += hasHiraganaTwin(c.unicode()) ? QChar(char16_t(c.unicode() - kanaOffset)) : c;
    }
    return key;
}
