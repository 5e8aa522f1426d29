#include "output/Surface.h"

#include <QGlyphRun>
#include <QPainter>

void PainterSurface::drawGlyphs(const PlacedGlyphs& glyphs)
{
    QGlyphRun run;
    run.setRawFont(glyphs.font);
    run.setGlyphIndexes(glyphs.glyphs);
    QPainter& p = painter();
    if (p.pen() != QPen(Qt::black))
        p.setPen(Qt::black);
    if (glyphs.scale == QSizeF(1, 1)) {
        run.setPositions(glyphs.positions);
        p.drawGlyphRun(QPointF(), run);
        return;
    }
    // Drawn in scaled coordinates, the positions divided so they stay where they are.
    QList<QPointF> positions;
    positions.reserve(glyphs.positions.size());
    for (const QPointF& at : glyphs.positions)
        positions << QPointF(at.x() / glyphs.scale.width(), at.y() / glyphs.scale.height());
    run.setPositions(positions);
    p.save();
    p.scale(glyphs.scale.width(), glyphs.scale.height());
    p.drawGlyphRun(QPointF(), run);
    p.restore();
}

void PainterSurface::drawRectangle(const QRectF& box, QColor colour, bool filled)
{
    QPainter& p = painter();
    if (filled) {
        p.fillRect(box, colour);
        return;
    }
    p.setPen(QPen(colour, 0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box);
}
