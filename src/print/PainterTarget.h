#pragma once

#include "layouts/Target.h"

#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <map>

class QPainter;

// Where a PainterTarget draws: a painter whose coordinates are twips, begun when
// first asked for (a print job starts with its first drawing).
class Surface {
public:
    virtual ~Surface() = default;
    virtual QPainter& painter() = 0;
    virtual void newPage() {}
    virtual void endJob() {}
};

// The target over QPainter, for the preview canvas and the printer. Text is set
// with its top at the cursor; the line height is the font's line spacing. The
// glyphs of one face are gathered into one run of positioned glyphs, drawn when
// the face changes, a rectangle is drawn, the page or job ends, or flush(),
// so a card is a few text objects, not one per character; metrics are kept per
// face and size.
class PainterTarget : public Target {
public:
    explicit PainterTarget(Surface& surface);

    // Draws the glyphs gathered so far.
    void flush();

    void setFontName(const QString& name) override;
    void setFontSize(double points) override;
    double fontSize() const override { return points; }
    double currentX() const override { return x; }
    double currentY() const override { return y; }
    void setCurrentX(double twips) override { x = twips; }
    void setCurrentY(double twips) override { y = twips; }
    void printLine(const QString& text) override;
    void printText(const QString& text) override;
    void rectangle(double x1, double y1, double x2, double y2, QRgb colour, bool filled) override;
    void newPage() override;
    void endJob() override;

private:
    // A face at a size: its metrics and its glyphs.
    struct Face {
        QFontMetricsF metrics;
        QRawFont raw;
    };
    void updateFont();
    // Draws the text at the cursor; returns its width in twips.
    double drawAtCursor(const QString& text);
    // Adds the text's glyphs to the run; false when the face lacks one (another face must draw it).
    bool gather(const QString& text, QPointF baseline);

    Surface& surface;
    QFont font;
    std::map<QString, Face> faces;  // by family and pixel size; entries stay where they are
    const Face* face = nullptr;  // the current font's
    double points = 12;
    double x = 0, y = 0;
    const Face* runFace = nullptr;  // the face of the glyphs gathered
    QList<quint32> runGlyphs;
    QList<QPointF> runPositions;
};
