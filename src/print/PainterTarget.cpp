#include "print/PainterTarget.h"

#include "ui/Japanese.h"

#include <QGlyphRun>
#include <QPainter>

PainterTarget::PainterTarget(Surface& s) : surface(s), font(minchoFace)
{
    updateFont();
}

// Font sizes in twips (20 to the point), as the painter's coordinates are.
void PainterTarget::updateFont()
{
    font.setPixelSize(std::max(1, qRound(points * 20)));
    const QString key = font.family() + u'/' + QString::number(font.pixelSize());
    auto it = faces.find(key);
    if (it == faces.end())
        it = faces.emplace(key, Face{QFontMetricsF(font), QRawFont::fromFont(font)}).first;
    face = &it->second;
}

void PainterTarget::setFontName(const QString& name)
{
    if (font.family() == name)
        return;
    font.setFamily(name);
    updateFont();
}

void PainterTarget::setFontSize(double size)
{
    points = size;
    updateFont();
}

bool PainterTarget::gather(const QString& text, QPointF baseline)
{
    if (!face->raw.isValid())
        return false;
    const QList<quint32> glyphs = face->raw.glyphIndexesForString(text);
    if (glyphs.contains(0u))
        return false;
    if (runFace != face)
        flush();
    runFace = face;
    const QList<QPointF> advances = face->raw.advancesForGlyphIndexes(glyphs);
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        runGlyphs << glyphs[i];
        runPositions << baseline;
        baseline += advances[i];
    }
    return true;
}

void PainterTarget::flush()
{
    if (runGlyphs.isEmpty())
        return;
    QGlyphRun run;
    run.setRawFont(runFace->raw);
    run.setGlyphIndexes(runGlyphs);
    run.setPositions(runPositions);
    QPainter& p = surface.painter();
    if (p.pen() != QPen(Qt::black))
        p.setPen(Qt::black);
    p.drawGlyphRun(QPointF(), run);
    runGlyphs.clear();
    runPositions.clear();
}

double PainterTarget::drawAtCursor(const QString& text)
{
    const double width = face->metrics.horizontalAdvance(text);
    if (text.trimmed().isEmpty())
        return width;  // spaces leave no ink: only the cursor moves
    const QPointF baseline(x, y + face->metrics.ascent());
    if (gather(text, baseline))
        return width;
    // A character the face lacks: drawn now with the fonts that have it.
    flush();
    QPainter& p = surface.painter();
    if (p.font() != font)
        p.setFont(font);
    if (p.pen() != QPen(Qt::black))
        p.setPen(Qt::black);
    p.drawText(baseline, text);
    return width;
}

void PainterTarget::printLine(const QString& text)
{
    drawAtCursor(text);
    x = 0;
    y += face->metrics.lineSpacing();
}

void PainterTarget::printText(const QString& text)
{
    x += drawAtCursor(text);
}

void PainterTarget::rectangle(double x1, double y1, double x2, double y2, QRgb colour, bool filled)
{
    flush();
    QPainter& p = surface.painter();
    const QRectF box = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
    if (filled) {
        p.fillRect(box, QColor(colour));
        return;
    }
    p.setPen(QPen(QColor(colour), 0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box);
}

void PainterTarget::newPage()
{
    flush();
    surface.newPage();
}

void PainterTarget::endJob()
{
    flush();
    surface.endJob();
    x = y = 0;
}
