#pragma once

#include <QRgb>
#include <QString>

// What the print layouts draw on: the preview canvas or the printer. Positions
// are twips from the target's top-left corner (the paper's corner on a printer),
// font sizes points. The same calls give the same picture on both; the caller
// applies its scale factor to every position and size.
class Target {
public:
    virtual ~Target() = default;

    virtual void setFontName(const QString& name) = 0;
    virtual void setFontSize(double points) = 0;
    virtual double fontSize() const = 0;

    // The text cursor.
    virtual double currentX() const = 0;
    virtual double currentY() const = 0;
    virtual void setCurrentX(double twips) = 0;
    virtual void setCurrentY(double twips) = 0;

    // Prints at the cursor and ends the line: the cursor then stands at the left
    // edge, one line height of the current font lower.
    virtual void printLine(const QString& text) = 0;
    // Prints at the cursor; the cursor then stands right after the text.
    virtual void printText(const QString& text) = 0;

    // A rectangle between two opposite corners, outlined or filled.
    virtual void rectangle(double x1, double y1, double x2, double y2, QRgb colour, bool filled) = 0;

    // Printer only: a new page, and the end of the print job.
    virtual void newPage() = 0;
    virtual void endJob() = 0;
};
