#pragma once

#include "support/PdfText.h"

#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <vector>

// Characters of PDF pages read back with poppler, and the fit report's lines.
namespace pdfglyphs {

using namespace Qt::StringLiterals;

constexpr double tolerance = 0.5;  // points

// One character of a page read back with poppler, its box in points.
struct Glyph {
    QChar c;
    QRectF box;
};
using Page = std::vector<Glyph>;

// The PDF's pages, each as its characters: a word's box shared evenly among its
// characters (full-width glyphs of one size side by side).
inline std::vector<Page> pagesOf(const QString& pdf)
{
    std::vector<Page> pages;
    for (const PdfWord& word : pdfWords(pdf)) {
        pages.resize(std::max<size_t>(pages.size(), size_t(word.page)));
        const double width = word.box.width() / double(word.text.size());
        for (qsizetype i = 0; i < word.text.size(); ++i) {
            const double left = word.box.left() + double(i) * width;
            pages[size_t(word.page - 1)].push_back({word.text[i], QRectF(left, word.box.top(), width, word.box.height())});
        }
    }
    return pages;
}

inline const Glyph* find(const Page& page, QChar c)
{
    const auto it = std::find_if(page.begin(), page.end(), [&](const Glyph& g) { return g.c == c; });
    return it == page.end() ? nullptr : &*it;
}

// The glyphs of the column at x (its left edge), top to bottom, spaces left out.
inline std::vector<Glyph> column(const Page& page, double x)
{
    std::vector<Glyph> glyphs;
    for (const Glyph& g : page) {
        if (std::abs(g.box.left() - x) < tolerance && !g.c.isSpace())
            glyphs.push_back(g);
    }
    std::sort(glyphs.begin(), glyphs.end(), [](const Glyph& a, const Glyph& b) { return a.box.top() < b.box.top(); });
    return glyphs;
}

inline QString textOf(const std::vector<Glyph>& glyphs)
{
    QString text;
    for (const Glyph& g : glyphs)
        text += g.c;
    return text;
}

// The overflow the fit report gives a member's text, or -1 when it is not listed.
inline double reported(const QString& report, qint64 id, const QString& what)
{
    const QRegularExpression line(u"^%1\\t[^\\t]*\\t%2\\t([\\d.]+) mm$"_s.arg(id).arg(what), QRegularExpression::MultilineOption);
    const auto m = line.match(report);
    return m.hasMatch() ? m.captured(1).toDouble() : -1;
}

} // namespace pdfglyphs
