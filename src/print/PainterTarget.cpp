#include "print/PainterTarget.h"

#include "ui/Japanese.h"

#include <QFontMetricsF>
#include <QPainter>

PainterTarget::PainterTarget(Surface& s) : surface(s), font(minchoFace)
{
    updateFont();
}

// Font sizes in twips (20 to the point), as the painter's coordinates are.
void PainterTarget::updateFont()
{
    font.setPixelSize(std::max(1, qRound(points * 20)));
}

void PainterTarget::setFontName(const QString& name)
{
    font.setFamily(name);
}

void PainterTarget::setFontSize(double size)
{
    points = size;
    updateFont();
}

double PainterTarget::drawAtCursor(const QString& text)
{
    const QFontMetricsF metrics(font);
    if (text.trimmed().isEmpty())
        return metrics.horizontalAdvance(text);  // spaces leave no ink: only the cursor moves
    QPainter& p = surface.painter();
    if (p.font() != font)
        p.setFont(font);
    if (p.pen() != QPen(Qt::black))
        p.setPen(Qt::black);
    p.drawText(QPointF(x, y + metrics.ascent()), text);
    return metrics.horizontalAdvance(text);
}

void PainterTarget::printLine(const QString& text)
{
    drawAtCursor(text);
    x = 0;
    y += QFontMetricsF(font).lineSpacing();
}

void PainterTarget::printText(const QString& text)
{
    x += drawAtCursor(text);
}

void PainterTarget::rectangle(double x1, double y1, double x2, double y2, QRgb colour, bool filled)
{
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
    surface.newPage();
}

void PainterTarget::endJob()
{
    surface.endJob();
    x = y = 0;
}
