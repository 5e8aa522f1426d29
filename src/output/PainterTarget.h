#pragma once

#include "layouts/Target.h"
#include "output/Surface.h"

#include <QFont>
#include <QFontMetricsF>
#include <map>

// The target for the preview canvas, the printer and PDF files. Text is set
// with its top at the cursor; the line height is the font's line spacing. The
// glyphs of one face are gathered into one run of positioned glyphs, drawn when
// the face changes, a rectangle is drawn, the page or job ends, or flush(),
// so a card is a few text objects, not one per character; metrics are kept per
// face and size. A character the face lacks, or one with a variation
// selector, is shaped by itself, in the face the system falls back to if need be.
class PainterTarget : public Target {
public:
    explicit PainterTarget(Surface& surface);

    // Draws the glyphs gathered so far.
    void flush();

    void setFontName(const QString& name) override;
    void setFontSize(double points) override;
    double fontSize() const override { return points; }
    void setTextScale(double horizontal, double vertical) override;
    double lineHeight() const override;
    double currentX() const override { return x; }
    double currentY() const override { return y; }
    void setCurrentX(double twips) override { x = twips; }
    void setCurrentY(double twips) override { y = twips; }
    void printLine(const QString& text) override;
    void printText(const QString& text) override;
    double inkWidth(const QString& text) override;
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
    // Adds the glyph to the run (drawing the run first when it is of another face).
    void gather(const QRawFont& font, quint32 glyph, QPointF position, const QString& character);
    // The character shaped with its variation selectors, in the face the system
    // falls back to where the font lacks it; returns its advance.
    double gatherShaped(const QString& character, QPointF baseline);

    Surface& surface;
    QFont font;
    QString fontName;  // as the layout names it; the font holds the family drawn
    std::map<QString, Face> faces;  // by family and pixel size; entries stay where they are
    const Face* face = nullptr;  // the current font's
    double points = 12;
    double x = 0, y = 0;
    QSizeF scale{1, 1};  // of the glyphs that follow
    PlacedGlyphs run;  // the glyphs gathered
};
