#include "layouts/Columns.h"

#include "layouts/CharConvert.h"
#include "layouts/Target.h"

using namespace Qt::StringLiterals;

namespace {

const QString kanjiNumerals = u"〇一二三四五六七八九"_s;

constexpr int digitX[14] = {2430, 2830, 3230, 3660, 4040, 4420, 4800, 200, 430, 660, 930, 1160, 1390, 1620};

// The 0-based position of the first digit among the first limit characters, or -1.
qsizetype firstDigit(const QString& text, int limit)
{
    for (qsizetype i = 0; i < std::min<qsizetype>(limit, text.size()); ++i) {
        if (digitValue(text[i]) >= 0)
            return i;
    }
    return -1;
}

void alignNumberLed(QString& piece, int limit)
{
    if (!piece.isEmpty() && digitValue(piece.front()) >= 0 && piece.size() < limit)
        piece.prepend(QString(limit - piece.size(), u'\u3000'));
}

} // namespace

std::array<QString, 3> columnSplit(const QString& text, int limit)
{
    std::array<QString, 3> p;
    if (text.size() <= limit) {
        p[0] = text;
    } else if (const qsizetype k = firstDigit(text, limit); k >= 0) {
        p[0] = text.left(k);
        const QString rest = text.mid(k);
        p[1] = rest.left(limit);
        p[2] = rest.mid(limit);
    } else {
        p[0] = text.left(limit);
        const QString rest = text.mid(limit);
        const qsizetype m = rest.size() <= limit ? rest.size() : firstDigit(rest, limit);
        const qsizetype cut = m >= 0 ? m : limit;
        p[1] = rest.left(cut);
        p[2] = rest.mid(cut);
    }
    for (QString& piece : p)
        alignNumberLed(piece, limit);
    return p;
}

std::array<QString, 3> sepa(const QString& text, int limit)
{
    return columnSplit(text, limit);
}

int disp(Target& target, int points, int x, int y, double scale, int pitch, const QString& text, int limit, int step)
{
    if (text.isEmpty())
        return x;
    const std::array<QString, 3> pieces = columnSplit(text, limit);
    target.setFontSize(points * scale);
    for (const QString& piece : pieces) {
        if (piece.isEmpty())
            continue;
        target.setCurrentY(y * scale);
        for (const QChar c : piece) {
            target.setCurrentX(x * scale);
            const int value = digitValue(c);
            target.printLine(value >= 0 ? QString(kanjiNumerals.at(value)) : QString(c));
            target.setCurrentY(target.currentY() + pitch * scale);
        }
        x -= step;
    }
    return x;
}

void dispy(Target& target, int points, int y, double scale, QString& code, int first)
{
    target.setFontSize(points * scale);
    if (code.size() == 7)
        code = code.left(3) + u'-' + code.right(4);
    for (int i = 1; i <= 7; ++i) {
        target.setCurrentY(y * scale);
        target.setCurrentX(digitX[first + i - 1] * scale);
        const qsizetype position = i <= 3 ? i : i + 1;
        const int value = position <= code.size() ? digitValue(code[position - 1]) : -1;
        if (value >= 0)
            target.printLine(QString::number(value));
    }
}
