#include "output/FitCheck.h"

#include "layouts/Millimetres.h"
#include "layouts/PrintRuns.h"
#include "output/PainterTarget.h"

#include <map>

using namespace Qt::StringLiterals;

namespace {

constexpr double noticeableTwips = 0.1 * twipsPerMm;  // less than 0.1 mm is no overflow

using Part = std::pair<qint64, QString>;  // a member's ID and the text named

// How far a box runs out of a place (0 inside).
double beyond(const QRectF& box, const QRectF& place)
{
    return std::max({place.left() - box.left(), box.right() - place.right(), place.top() - box.top(),
                     box.bottom() - place.bottom(), 0.0});
}

// What each part's glyphs would leave on paper: how far their ink runs out of
// the part's place on the stock or of its room among the other texts (moved
// with them), and the characters drawn as a missing glyph's box.
class InkSurface : public Surface {
public:
    explicit InkSurface(const QTransform& toPaper) : placement(toPaper) {}

    void beginPart(const Part& p, const QRectF& where)
    {
        part = p;
        place = where;
        room = QRectF();
    }
    void keepWithin(const QRectF& drawn) { room = placement.mapRect(drawn); }
    void drawGlyphs(const PlacedGlyphs& glyphs) override
    {
        if (part.first == 0)
            return;
        for (qsizetype i = 0; i < glyphs.glyphs.size(); ++i) {
            const QRectF box = glyphs.font.boundingRect(glyphs.glyphs[i]);
            const QRectF scaled(box.x() * glyphs.scale.width(), box.y() * glyphs.scale.height(),
                                box.width() * glyphs.scale.width(), box.height() * glyphs.scale.height());
            const QRectF ink = placement.mapRect(scaled.translated(glyphs.positions[i]));
            if (ink.isEmpty())
                continue;
            const double over = std::max(beyond(ink, place), room.isNull() ? 0.0 : beyond(ink, room));
            double& worst = overflows[part];
            worst = std::max(worst, over);
            if (glyphs.glyphs[i] == 0 && !missing[part].contains(glyphs.texts[i]))
                missing[part] += glyphs.texts[i];
        }
    }
    void drawRectangle(const QRectF&, QColor, bool) override {}
    void leftOut(const Part& p, double twips)
    {
        double& worst = overflows[p];
        worst = std::max(worst, twips * placement.m22());  // the room lacking, on the paper
    }
    void overrun(double twips)
    {
        if (part.first != 0)
            leftOut(part, twips);
    }

    std::map<Part, double> overflows;  // twips
    std::map<Part, QString> missing;

private:
    QTransform placement;
    Part part{0, QString()};
    QRectF place, room;
};

// The printer's target, telling the surface which part its glyphs belong to.
class FitTarget : public PainterTarget {
public:
    explicit FitTarget(InkSurface& s) : PainterTarget(s), ink(s) {}

    void beginPart(qint64 recordId, const QString& what, const QRectF& place) override
    {
        flush();
        ink.beginPart({recordId, what}, place);
    }
    void leftOut(qint64 recordId, const QString& what, double twips) override { ink.leftOut({recordId, what}, twips); }
    void keepWithin(const QRectF& room) override
    {
        flush();
        ink.keepWithin(room);
    }
    void overrun(double twips) override { ink.overrun(twips); }

private:
    InkSurface& ink;
};

} // namespace

std::vector<FitFinding> checkFit(const PrintContext& context, const PrintPlacement& placement)
{
    // The placement moves the texts against the card or label stock; the list moves whole on plain paper.
    InkSurface ink(context.panel.type == PrintType::List ? QTransform() : placement.toPaper());
    FitTarget target(ink);
    printAllRecords(target, context, [](int) { return true; });
    target.flush();
    std::vector<FitFinding> findings;
    for (const PrintMember& m : context.job.members) {
        const qint64 id = m.row.id();
        const QString& name = m.row.cells[RosterRow::Name];
        for (auto it = ink.overflows.lower_bound({id, QString()}); it != ink.overflows.end() && it->first.first == id; ++it) {
            if (it->second >= noticeableTwips)
                findings.push_back({id, name, it->first.second, it->second / twipsPerMm, QString()});
        }
        for (auto it = ink.missing.lower_bound({id, QString()}); it != ink.missing.end() && it->first.first == id; ++it)
            findings.push_back({id, name, it->first.second, 0, it->second});
    }
    return findings;
}

QString oneLine(const QString& text)
{
    QString line = text;
    return line.replace(u'\\', u"\\\\"_s).replace(u'\n', u"\\n"_s).replace(u'\r', u"\\r"_s).replace(u'\t', u"\\t"_s);
}

QString fitFindingText(const FitFinding& f)
{
    const QString measure = f.missing.isEmpty() ? u"%1 mm"_s.arg(f.overMm, 0, 'f', 1) : u"字形なし: "_s + f.missing;
    return u"%1\t%2\t%3\t%4"_s.arg(f.id).arg(oneLine(f.name), f.what, measure);
}
