#pragma once

#include "layouts/Target.h"

#include <QFont>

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
// with its top at the cursor; the line height is the font's line spacing.
class PainterTarget : public Target {
public:
    explicit PainterTarget(Surface& surface);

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
    void updateFont();
    // Draws the text at the cursor; returns its width in twips.
    double drawAtCursor(const QString& text);

    Surface& surface;
    QFont font;
    double points = 12;
    double x = 0, y = 0;
};
