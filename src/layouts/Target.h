#pragma once

#include <QRectF>
#include <QRgb>
#include <QString>

// What the print layouts draw on: the preview canvas or the printer. Positions
// are twips from the target's top-left corner (the paper's corner on a printer),
// font sizes points. The same calls give the same picture on both; the preview
// draws through a ScaledTarget, the one transform to its size.
class Target {
public:
    virtual ~Target() = default;

    virtual void setFontName(const QString& name) = 0;
    virtual void setFontSize(double points) = 0;
    virtual double fontSize() const = 0;
    // Glyphs narrowed or shortened (1 = as designed) about their top-left
    // corner, advances with them; for texts condensed to fit their place.
    virtual void setTextScale(double horizontal, double vertical) = 0;
    // How far printLine moves the cursor down in the current font (twips).
    virtual double lineHeight() const = 0;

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
    // How far right of the cursor the text's ink would end in the current font.
    virtual double inkWidth(const QString& text) = 0;

    // A rectangle between two opposite corners, outlined or filled.
    virtual void rectangle(double x1, double y1, double x2, double y2, QRgb colour, bool filled) = 0;

    // Printer only: a new page, and the end of the print job.
    virtual void newPage() = 0;
    virtual void endJob() = 0;

    // For fit checks: the texts that follow belong to a member's print-out (the
    // record's ID), are the text named (住所, 名前, ...) and must stay on the
    // place (twips), an area of the stock (the card's printable area, the
    // label) that stays where it is when a print profile moves the texts.
    // Targets that draw ignore it.
    virtual void beginPart(qint64 recordId, const QString& what, const QRectF& place)
    {
        Q_UNUSED(recordId) Q_UNUSED(what) Q_UNUSED(place)
    }
    // For fit checks: the part begun last must also keep within the room its
    // layout leaves it among the other texts (twips); a print profile that
    // moves the texts on the stock moves the room with them. Targets that draw
    // ignore it.
    virtual void keepWithin(const QRectF& room) { Q_UNUSED(room) }
    // For fit checks: the text just drawn runs that far (twips) past the length
    // its layout gives it (a column condensed and set smaller as far as it may
    // be). It counts for the part begun last. Targets that draw ignore it.
    virtual void overrun(double twips) { Q_UNUSED(twips) }
    // For fit checks: a member's text (named as for beginPart) left undrawn,
    // lacking that much room (twips). Targets that draw ignore it.
    virtual void leftOut(qint64 recordId, const QString& what, double twips)
    {
        Q_UNUSED(recordId) Q_UNUSED(what) Q_UNUSED(twips)
    }
};

// A room for keepWithin bounded only on the left and the right (twips).
inline QRectF roomBetween(double left, double right)
{
    constexpr double far = 1e9;
    return QRectF(QPointF(left, -far), QPointF(right, far));
}
