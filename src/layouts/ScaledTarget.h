/*
 * Wraps a device target so that layouts keep working in twips. Every position, size and length a
 * layout passes in is multiplied by the factor, and every reading of the cursor, line height or
 * ink width is divided by it on the way out. Font sizes in points are scaled too. Names, text,
 * text scale and page calls pass through unchanged. The device is held by reference and must
 * outlive the wrapper.
 */
#pragma once

#include "layouts/Target.h"

// The one transform from the layouts' twips to a device: every position,
// size and place times the scale on the way in, divided on the way out (the
// preview draws at 90 % or 45 %, printers at full size).
class ScaledTarget : public Target {
public:
    ScaledTarget(Target& device, double scale) : inner(device), factor(scale) {}

    void setFontName(const QString& name) override { inner.setFontName(name); }
    // The point size is scaled together with the positions so the glyphs shrink with them.
    // fontSize divides it back, so a layout reads the size it set: 12 pt at factor 0.5 goes in as
    // 6 and reads back as 12.
    void setFontSize(double points) override { inner.setFontSize(points * factor); }
    double fontSize() const override { return inner.fontSize() / factor; }
    void setTextScale(double horizontal, double vertical) override { inner.setTextScale(horizontal, vertical); }
    double lineHeight() const override { return inner.lineHeight() / factor; }
    double currentX() const override { return inner.currentX() / factor; }
    double currentY() const override { return inner.currentY() / factor; }
    void setCurrentX(double twips) override { inner.setCurrentX(twips * factor); }
    void setCurrentY(double twips) override { inner.setCurrentY(twips * factor); }
    void printLine(const QString& text) override { inner.printLine(text); }
    void printText(const QString& text) override { inner.printText(text); }
    double inkWidth(const QString& text) override { return inner.inkWidth(text) / factor; }
    void rectangle(double x1, double y1, double x2, double y2, QRgb colour, bool filled) override
    {
        inner.rectangle(x1 * factor, y1 * factor, x2 * factor, y2 * factor, colour, filled);
    }
    void newPage() override { inner.newPage(); }
    void endJob() override { inner.endJob(); }
    void beginPart(qint64 recordId, const QString& what, const QRectF& place) override
    {
        inner.beginPart(recordId, what, QRectF(place.topLeft() * factor, place.size() * factor));
    }
    void keepWithin(const QRectF& room) override
    {
        inner.keepWithin(QRectF(room.topLeft() * factor, room.size() * factor));
    }

    void overrun(double twips) override { inner.overrun(twips * factor); }
    void leftOut(qint64 recordId, const QString& what, double twips) override
    {
        inner.leftOut(recordId, what, twips * factor);
    }

private:
    Target& inner;
    double factor;
};
