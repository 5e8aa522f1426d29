#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QRectF>
#include <QSizeF>

class QPainter;

// Glyphs of one face at one size, each at its baseline position (twips from
// the page's top-left corner), with the text it stands for: its character
// (with any variation selector), or nothing for the further glyphs of one.
// Each glyph is scaled about its baseline origin by the run's scale.
struct PlacedGlyphs {
    QRawFont font;
    QSizeF scale{1, 1};
    QList<quint32> glyphs;
    QList<QPointF> positions;
    QList<QString> texts;
};

// Where a PainterTarget's drawing goes: a painter (preview, printer) or a PDF
// document. A page begins with its first drawing.
class Surface {
public:
    virtual ~Surface() = default;
    virtual void drawGlyphs(const PlacedGlyphs& glyphs) = 0;
    // Outlined with the thinnest line, or filled; twips.
    virtual void drawRectangle(const QRectF& box, QColor colour, bool filled) = 0;
    virtual void newPage() {}
    virtual void endJob() {}
};

// A surface over a painter whose coordinates are twips.
class PainterSurface : public Surface {
public:
    virtual QPainter& painter() = 0;
    void drawGlyphs(const PlacedGlyphs& glyphs) override;
    void drawRectangle(const QRectF& box, QColor colour, bool filled) override;
};
