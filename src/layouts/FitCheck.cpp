#include "layouts/FitCheck.h"

#include "layouts/PrintRuns.h"
#include "layouts/PrintValues.h"
#include "layouts/Target.h"

#include <QFont>
#include <QFontMetricsF>
#include <QRawFont>
#include <map>

using namespace Qt::StringLiterals;

namespace {

constexpr double twipsPerMm = 1440 / 25.4;
constexpr double noticeableTwips = 0.1 * twipsPerMm;  // less than 0.1 mm is no overflow

// Lays texts out with the face's metrics and measures how far the ink of each
// part's texts runs out of their place.
class FitTarget : public Target {
public:
    FitTarget(const QString& face, QPointF offset) : font(face), shift(offset) { setFontSize(12); }

    void setFontName(const QString& name) override { font.setFamily(name); }
    void setFontSize(double size) override
    {
        points = size;
        font.setPixelSize(std::max(1, qRound(points * 20)));
    }
    double fontSize() const override { return points; }
    double currentX() const override { return x; }
    double currentY() const override { return y; }
    void setCurrentX(double twips) override { x = twips; }
    void setCurrentY(double twips) override { y = twips; }
    void printLine(const QString& text) override
    {
        measure(text);
        x = 0;
        y += face().metrics.lineSpacing();
    }
    void printText(const QString& text) override { x += measure(text); }
    void rectangle(double, double, double, double, QRgb, bool) override {}
    void newPage() override {}
    void endJob() override { x = y = 0; }
    void beginPart(qint64 recordId, const QString& what, const QRectF& place) override
    {
        part = {recordId, what};
        partPlace = place;
    }

    // The greatest overflow of each member's part, in twips.
    std::map<std::pair<qint64, QString>, double> overflows;

private:
    struct Face {
        QFontMetricsF metrics;
        QRawFont raw;
    };
    const Face& face()
    {
        const QString key = font.family() + u'/' + QString::number(font.pixelSize());
        auto it = faces.find(key);
        if (it == faces.end())
            it = faces.emplace(key, Face{QFontMetricsF(font), QRawFont::fromFont(font)}).first;
        return it->second;
    }
    // The ink of the text with its top at the cursor: its glyphs' outlines, or
    // the font's box when the face lacks a glyph.
    QRectF ink(const Face& f, const QString& text, double width) const
    {
        const QList<quint32> glyphs = f.raw.isValid() ? f.raw.glyphIndexesForString(text) : QList<quint32>();
        if (glyphs.isEmpty() || glyphs.contains(0u))
            return QRectF(x, y, width, f.metrics.ascent() + f.metrics.descent());
        const QList<QPointF> advances = f.raw.advancesForGlyphIndexes(glyphs);
        QPointF pen(x, y + f.metrics.ascent());
        QRectF box;
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            box |= f.raw.boundingRect(glyphs[i]).translated(pen);
            pen += advances[i];
        }
        return box;
    }
    double measure(const QString& text)
    {
        const Face& f = face();
        const double width = f.metrics.horizontalAdvance(text);
        if (part.first != 0 && !text.trimmed().isEmpty()) {
            const QRectF box = ink(f, text, width).translated(shift);
            const double over = std::max({partPlace.left() - box.left(), box.right() - partPlace.right(),
                                          partPlace.top() - box.top(), box.bottom() - partPlace.bottom(), 0.0});
            double& worst = overflows[part];
            worst = std::max(worst, over);
        }
        return width;
    }

    QFont font;
    QPointF shift;
    std::map<QString, Face> faces;
    double points = 12;
    double x = 0, y = 0;
    std::pair<qint64, QString> part{0, QString()};
    QRectF partPlace;
};

} // namespace

std::vector<FitFinding> checkFit(const PrintContext& context, QPointF offsetTwips)
{
    // The offset moves the texts against the card or label stock; the list moves whole on plain paper.
    FitTarget target(context.panel.fontName, context.panel.type == PrintType::List ? QPointF() : offsetTwips);
    PrintValues values = context.values;  // the postcard leaves the sender's forms in the values it is given
    printAllRecords(target, PrintContext{context.job, values, context.panel}, [](int) { return true; });
    std::vector<FitFinding> findings;
    for (const PrintMember& m : context.job.members) {
        for (auto it = target.overflows.lower_bound({m.row.id(), QString()});
             it != target.overflows.end() && it->first.first == m.row.id(); ++it) {
            if (it->second >= noticeableTwips)
                findings.push_back({m.row.id(), m.row.cells[RosterRow::Name], it->first.second, it->second / twipsPerMm});
        }
    }
    return findings;
}

QString fitFindingText(const FitFinding& f)
{
    return u"%1\t%2\t%3\t%4 mm"_s.arg(f.id).arg(f.name, f.what).arg(f.overMm, 0, 'f', 1);
}
