#pragma once

#include "output/Surface.h"

#include <QByteArray>
#include <QSizeF>
#include <QTransform>
#include <map>
#include <memory>
#include <vector>

class QIODevice;

// A PDF file written page by page: glyphs as text in embedded subsets of their
// TrueType or CFF faces (outlines for other faces), rectangles. Pages share one
// resource dictionary and one size; a page's content is a compressed stream of
// positioned glyphs, a column written as successive lines of one leading, so a
// postcard takes a few hundred bytes. Coordinates are twips from the page's
// top-left corner, placed on the paper by one matrix that every page's content
// starts with. Write failures show on the device (the caller checks it).
class PdfDocument {
public:
    // toPaper: from the layouts' twips to the paper's (the profile's scale and offset).
    PdfDocument(QIODevice& out, QSizeF pagePoints, const QTransform& toPaper, const QString& title);
    ~PdfDocument();

    // Ends the current page, if any, and begins the next.
    void beginPage();
    void drawGlyphs(const PlacedGlyphs& glyphs);
    void drawRectangle(const QRectF& box, QColor colour, bool filled);
    // Ends the last page and writes the fonts, the page tree and the cross-reference table.
    void finish();

private:
    struct Font;
    Font& fontFor(const QRawFont& raw);
    std::pair<qint64, qint64> toContent(QPointF twips) const;
    int newObject();
    void beginObject(int id);
    void writeStream(int id, const QByteArray& dictionary, const QByteArray& data);
    void write(const QByteArray& bytes);
    void endPage();
    void endText();
    void setFill(QColor colour);
    void drawText(Font& font, const PlacedGlyphs& glyphs);
    void drawOutlines(const PlacedGlyphs& glyphs);
    void writeFont(const Font& font);
    void addPacked(int id, const QByteArray& object);
    void writePacked();
    void writeCrossReference();

    QIODevice& out;
    QSizeF page;
    QString title;
    QByteArray buffer;  // written to the device in large pieces
    qint64 written = 0;
    // Where each object is: in the file (type 1, at an offset) or in an object stream (type 2).
    struct Entry {
        int type = 0;
        qint64 field2 = 0;  // the offset, or the object stream's number
        int field3 = 0;  // the index in the object stream
    };
    std::vector<Entry> entries;  // by object number
    std::vector<int> packedIds;  // the objects of the object stream being gathered
    QByteArray packedIndex, packed;
    std::vector<int> pages;
    std::map<QString, std::unique_ptr<Font>> fonts;

    // The page being drawn: its content and the text state, in content units.
    bool pageOpen = false;
    QByteArray content;
    bool inText = false;
    const Font* textFont = nullptr;
    qint64 textSize = 0;
    qint64 lineX = 0, lineY = 0, leading = 0;
    double stretch = 100;  // the horizontal scaling (Tz), percent
    QColor fill = Qt::black;
};
