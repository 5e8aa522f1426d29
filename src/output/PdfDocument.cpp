#include "output/PdfDocument.h"

#include "output/FontSubset.h"

#include <QIODevice>
#include <QPainterPath>
#include <QTransform>
#include <cmath>
#include <set>

using namespace Qt::StringLiterals;

namespace {

// Object numbers fixed from the start (the last, the start of every page's
// content: the matrix to content units); the others follow in order of need.
constexpr int catalogId = 1, pageTreeId = 2, resourcesId = 3, infoId = 4, pageStartId = 5;
// Page dictionaries are packed this many to a compressed object stream.
constexpr int pagesPerStream = 200;

// Page content counts in 1/64 twip: the unit of font metrics, so the positions
// of a column are whole numbers and its steps all the same.
constexpr double unitsPerTwip = 64;
constexpr double unitsPerPoint = 20 * unitsPerTwip;

qint64 units(double twips)
{
    return qRound64(twips * unitsPerTwip);
}

// A decimal without trailing zeros.
QByteArray decimal(double value)
{
    QByteArray text = QByteArray::number(value, 'f', 3);
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text == "-0" ? "0" : text;
}

// The matrix of every page from content units (up from the top-left corner) to
// the page's points, through the placement on the paper: positions, font sizes
// and rectangles scaled, the offset added after.
QByteArray contentMatrix(const QTransform& toPaper, double pageHeight)
{
    const auto factor = [](double m) { return QByteArray::number(m / unitsPerPoint, 'g', 10); };
    return factor(toPaper.m11()) + ' ' + factor(-toPaper.m12()) + ' ' + factor(-toPaper.m21()) + ' ' + factor(toPaper.m22()) + ' ' +
           decimal(toPaper.dx() / 20) + ' ' + decimal(pageHeight - toPaper.dy() / 20) + " cm\n";
}

QByteArray hex4(quint32 value)
{
    return QByteArray::number(value, 16).rightJustified(4, '0');
}

// A name object: characters outside the regular set written as #XX.
QByteArray pdfName(const QByteArray& name)
{
    QByteArray out = "/";
    for (const char c : name) {
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.' || c == '+')
            out += c;
        else
            out += '#' + QByteArray::number(static_cast<unsigned char>(c), 16).rightJustified(2, '0');
    }
    return out;
}

// A text string in UTF-16 with its byte order mark.
QByteArray pdfText(const QString& text)
{
    if (text.isEmpty())
        return "()";
    QByteArray out = "<FEFF";
    for (const QChar c : text)
        out += hex4(c.unicode());
    return out + '>';
}

QByteArray compressed(const QByteArray& data)
{
    return qCompress(data).mid(4);  // a zlib stream, without Qt's length in front
}

QByteArray colourOperator(QColor c, const char* op)
{
    return decimal(c.redF()) + ' ' + decimal(c.greenF()) + ' ' + decimal(c.blueF()) + ' ' + op + '\n';
}

// The characters of the glyphs, so the text can be searched and copied.
QByteArray toUnicode(const std::map<quint32, QString>& characters)
{
    QByteArray cmap = "/CIDInit /ProcSet findresource begin 12 dict begin begincmap\n"
                      "/CIDSystemInfo <</Registry (Adobe) /Ordering (UCS) /Supplement 0>> def\n"
                      "/CMapName /Adobe-Identity-UCS def /CMapType 2 def\n"
                      "1 begincodespacerange <0000> <FFFF> endcodespacerange\n";
    auto it = characters.begin();
    while (it != characters.end()) {
        QByteArray entries;
        int count = 0;
        for (; it != characters.end() && count < 100; ++it, ++count) {
            entries += '<' + hex4(it->first) + "> <";
            for (const QChar c : it->second)
                entries += hex4(c.unicode());
            entries += ">\n";
        }
        cmap += QByteArray::number(count) + " beginbfchar\n" + entries + "endbfchar\n";
    }
    return cmap + "endcmap CMapName currentdict /CMap defineresource pop end end\n";
}

} // namespace

// A face as the document embeds it: the glyphs used and what they stand for.
struct PdfDocument::Font {
    explicit Font(const QRawFont& raw) : subset(raw) {}
    FontSubset subset;
    QByteArray resource;  // /F1, ...
    int id = 0;
    std::set<quint32> used;
    // What each glyph reads as. The box of a missing character (glyph 0) reads
    // as none: each such glyph, and a glyph drawn for another text than its
    // first, carries its own text instead.
    std::map<quint32, QString> characters;

    // Whether the glyph reads as the text through the map, entering it when new.
    bool maps(quint32 glyph, const QString& text)
    {
        used.insert(glyph);
        if (glyph == 0 || text.isEmpty())
            return false;
        return characters.emplace(glyph, text).first->second == text;
    }
};

PdfDocument::PdfDocument(QIODevice& device, QSizeF pagePoints, const QTransform& toPaper, const QString& documentTitle)
    : out(device), page(pagePoints), title(documentTitle), entries(pageStartId + 1)
{
    entries[0].field3 = 65535;  // the head of the free list
    write("%PDF-1.5\n%\xE2\xE3\xCF\xD3\n");
    writeStream(pageStartId, {}, contentMatrix(toPaper, page.height()));
}

PdfDocument::~PdfDocument() = default;

// Content units, up from the page's top-left corner (where the content's matrix puts the origin).
std::pair<qint64, qint64> PdfDocument::toContent(QPointF twips) const
{
    return {units(twips.x()), -units(twips.y())};
}

int PdfDocument::newObject()
{
    entries.push_back({});
    return int(entries.size() - 1);
}

void PdfDocument::beginObject(int id)
{
    entries[id] = {1, written + buffer.size(), 0};
    write(QByteArray::number(id) + " 0 obj\n");
}

// An object kept in the object stream being gathered.
void PdfDocument::addPacked(int id, const QByteArray& object)
{
    entries[id] = {2, 0, int(packedIds.size())};
    packedIds.push_back(id);
    packedIndex += QByteArray::number(id) + ' ' + QByteArray::number(packed.size()) + ' ';
    packed += object + '\n';
    if (packedIds.size() == pagesPerStream)
        writePacked();
}

void PdfDocument::writePacked()
{
    if (packedIds.empty())
        return;
    const int stream = newObject();
    for (const int id : packedIds)
        entries[id].field2 = stream;
    writeStream(stream,
                "/Type/ObjStm/N " + QByteArray::number(packedIds.size()) + "/First " + QByteArray::number(packedIndex.size()),
                packedIndex + packed);
    packedIds.clear();
    packedIndex.clear();
    packed.clear();
}

void PdfDocument::write(const QByteArray& bytes)
{
    buffer += bytes;
    if (buffer.size() < (1 << 16))
        return;
    out.write(buffer);
    written += buffer.size();
    buffer.clear();
}

void PdfDocument::writeStream(int id, const QByteArray& dictionary, const QByteArray& data)
{
    const QByteArray packed = compressed(data);
    beginObject(id);
    write("<<" + dictionary + "/Length " + QByteArray::number(packed.size()) + "/Filter/FlateDecode>>stream\n");
    write(packed);
    write("\nendstream\nendobj\n");
}

void PdfDocument::beginPage()
{
    endPage();
    pageOpen = true;
    fill = Qt::black;  // a page's content starts from the initial graphics and text state
    leading = 0;
    stretch = 100;
    content.clear();
}

void PdfDocument::endPage()
{
    if (!pageOpen)
        return;
    endText();
    const int contents = newObject();
    writeStream(contents, {}, content);
    content.clear();
    const int pageId = newObject();
    addPacked(pageId, "<</Type/Page/Parent 2 0 R/Contents[5 0 R " + QByteArray::number(contents) + " 0 R]>>");
    pages.push_back(pageId);
    pageOpen = false;
}

void PdfDocument::endText()
{
    if (inText)
        content += "ET\n";
    inText = false;
}

void PdfDocument::setFill(QColor colour)
{
    if (fill != colour)
        content += colourOperator(colour, "rg");
    fill = colour;
}

PdfDocument::Font& PdfDocument::fontFor(const QRawFont& raw)
{
    const QString key = raw.familyName() + u'/' + raw.styleName() + u'/' + QString::number(raw.weight());
    auto it = fonts.find(key);
    if (it == fonts.end()) {
        it = fonts.emplace(key, std::make_unique<Font>(raw)).first;
        if (it->second->subset.isValid()) {
            it->second->resource = "/F" + QByteArray::number(fonts.size());
            it->second->id = newObject();
        }
    }
    return *it->second;
}

void PdfDocument::drawGlyphs(const PlacedGlyphs& glyphs)
{
    Font& font = fontFor(glyphs.font);
    if (font.subset.isValid())
        drawText(font, glyphs);
    else
        drawOutlines(glyphs);
}

// Each glyph placed by moving the line start: a glyph straight below the last
// one at the same distance is just the next line.
void PdfDocument::drawText(Font& font, const PlacedGlyphs& glyphs)
{
    setFill(Qt::black);
    if (!inText) {
        content += "BT\n";
        inText = true;
        lineX = lineY = 0;
        textFont = nullptr;
    }
    // A glyph scaled by (w, h) is the font at h times its size, widened by w / h.
    const qint64 size = units(glyphs.font.pixelSize() * glyphs.scale.height());
    if (textFont != &font || textSize != size)
        content += font.resource + ' ' + QByteArray::number(size) + " Tf\n";
    textFont = &font;
    textSize = size;
    const double widened = std::round(glyphs.scale.width() / glyphs.scale.height() * 10000) / 100;
    if (widened != stretch)
        content += QByteArray::number(widened) + " Tz\n";
    stretch = widened;
    for (qsizetype i = 0; i < glyphs.glyphs.size(); ++i) {
        const quint32 glyph = glyphs.glyphs[i];
        const bool mapped = font.maps(glyph, glyphs.texts[i]);
        if (!mapped)
            content += "/Span<</ActualText" + pdfText(glyphs.texts[i]) + ">>BDC\n";
        const auto [x, y] = toContent(glyphs.positions[i]);
        const QByteArray shown = '<' + hex4(glyph) + '>';
        if (x == lineX && y != lineY) {
            if (lineY - y != leading)
                content += QByteArray::number(lineY - y) + " TL\n";
            leading = lineY - y;
            content += shown + "'\n";
        } else {
            content += QByteArray::number(x - lineX) + ' ' + QByteArray::number(y - lineY) + " Td" + shown + "Tj\n";
        }
        if (!mapped)
            content += "EMC\n";
        lineX = x;
        lineY = y;
    }
}

// A face that cannot be embedded: its glyphs drawn as filled outlines.
void PdfDocument::drawOutlines(const PlacedGlyphs& glyphs)
{
    endText();
    setFill(Qt::black);
    for (qsizetype i = 0; i < glyphs.glyphs.size(); ++i) {
        const QPainterPath path = QTransform::fromScale(glyphs.scale.width(), glyphs.scale.height())
                                      .map(glyphs.font.pathForGlyph(glyphs.glyphs[i]))
                                      .translated(glyphs.positions[i]);
        const auto point = [&](const QPointF& p) {
            const auto [x, y] = toContent(p);
            return QByteArray::number(x) + ' ' + QByteArray::number(y);
        };
        for (int e = 0; e < path.elementCount(); ++e) {
            const QPainterPath::Element element = path.elementAt(e);
            if (element.isMoveTo()) {
                content += point(element) + " m\n";
            } else if (element.isLineTo()) {
                content += point(element) + " l\n";
            } else if (element.isCurveTo()) {
                content += point(element) + ' ' + point(path.elementAt(e + 1)) + ' ' + point(path.elementAt(e + 2)) + " c\n";
                e += 2;
            }
        }
        content += "f\n";
    }
}

void PdfDocument::drawRectangle(const QRectF& box, QColor colour, bool filled)
{
    endText();
    const auto [x, y] = toContent(box.bottomLeft());
    const QByteArray shape = QByteArray::number(x) + ' ' + QByteArray::number(y) + ' ' + QByteArray::number(units(box.width())) + ' ' +
                             QByteArray::number(units(box.height())) + " re ";
    if (filled) {
        setFill(colour);
        content += shape + "f\n";
    } else {
        content += colourOperator(colour, "RG") + "0 w " + shape + "S\n";
    }
}

void PdfDocument::writeFont(const Font& font)
{
    const FontSubset& subset = font.subset;
    const std::set<quint32>& used = font.used;
    QByteArray widths;
    for (const quint32 glyph : used) {
        widths += QByteArray::number(glyph) + " [" + decimal(subset.advance(glyph)) + "] ";
    }
    // The subset's tag: six capitals that differ with the glyphs it holds.
    QByteArray tag;
    for (size_t hash = qHashRange(used.begin(), used.end()); tag.size() < 6; hash /= 26)
        tag += char('A' + hash % 26);
    const QByteArray name = pdfName(tag + '+' + subset.name());
    const int cidFont = newObject(), descriptor = newObject(), file = newObject(), unicode = newObject();
    const QRectF box = subset.boundingBox();
    const QByteArray fontFile = subset.fontFile(used);
    // TrueType glyphs are chosen by the glyph numbers the text shows. A CFF
    // program is chosen by CID: through its charset when CID-keyed (the subset
    // keeps each glyph's CID, which in Identity-ordered faces is its number),
    // directly as the glyph number otherwise; a CIDToGIDMap is not allowed there.
    const bool cff = subset.kind() == FontSubset::Kind::Cff;

    beginObject(font.id);
    write("<</Type/Font/Subtype/Type0/BaseFont" + name + "/Encoding/Identity-H/DescendantFonts[" +
          QByteArray::number(cidFont) + " 0 R]/ToUnicode " + QByteArray::number(unicode) + " 0 R>>\nendobj\n");
    beginObject(cidFont);
    write("<</Type/Font/Subtype" + QByteArray(cff ? "/CIDFontType0" : "/CIDFontType2") + "/BaseFont" + name +
          "/CIDSystemInfo<</Registry(Adobe)/Ordering(Identity)/Supplement 0>>/FontDescriptor " +
          QByteArray::number(descriptor) + " 0 R" + QByteArray(cff ? "" : "/CIDToGIDMap/Identity") + "/W[" + widths +
          "]>>\nendobj\n");
    beginObject(descriptor);
    write("<</Type/FontDescriptor/FontName" + name + "/Flags 4/FontBBox[" + decimal(box.left()) + ' ' + decimal(box.top()) +
          ' ' + decimal(box.right()) + ' ' + decimal(box.bottom()) + "]/ItalicAngle 0/Ascent " + decimal(subset.ascent()) +
          "/Descent " + decimal(subset.descent()) + "/CapHeight " + decimal(subset.ascent()) + "/StemV 80" +
          (fontFile.isEmpty() ? QByteArray() : (cff ? "/FontFile3 " : "/FontFile2 ") + QByteArray::number(file) + " 0 R") +
          ">>\nendobj\n");
    if (cff)
        writeStream(file, "/Subtype/CIDFontType0C", fontFile);
    else
        writeStream(file, "/Length1 " + QByteArray::number(fontFile.size()), fontFile);
    writeStream(unicode, {}, toUnicode(font.characters));
}

// The cross-reference as a compressed stream: type, offset or object stream, index.
void PdfDocument::writeCrossReference()
{
    const int id = newObject();
    entries[id] = {1, written + buffer.size(), 0};
    QByteArray rows;
    for (const Entry& entry : entries) {
        rows += char(entry.type);
        for (int shift = 24; shift >= 0; shift -= 8)
            rows += char(entry.field2 >> shift);
        rows += char(entry.field3 >> 8);
        rows += char(entry.field3);
    }
    const qint64 start = entries[id].field2;
    writeStream(id, "/Type/XRef/Size " + QByteArray::number(entries.size()) + "/W[1 4 2]/Root 1 0 R/Info 4 0 R", rows);
    write("startxref\n" + QByteArray::number(start) + "\n%%EOF\n");
}

void PdfDocument::finish()
{
    endPage();
    QByteArray resources;
    for (const auto& [key, font] : fonts) {
        if (font->subset.isValid()) {
            writeFont(*font);
            resources += font->resource + ' ' + QByteArray::number(font->id) + " 0 R";
        }
    }
    beginObject(resourcesId);
    write("<</Font<<" + resources + ">>>>\nendobj\n");
    beginObject(pageTreeId);
    write("<</Type/Pages/Count " + QByteArray::number(pages.size()) + "/MediaBox[0 0 " + decimal(page.width()) + ' ' +
          decimal(page.height()) + "]/Resources 3 0 R/Kids[");
    for (const int id : pages)
        write(QByteArray::number(id) + " 0 R ");
    write("]>>\nendobj\n");
    beginObject(catalogId);
    write("<</Type/Catalog/Pages 2 0 R>>\nendobj\n");
    beginObject(infoId);
    write("<</Title" + pdfText(title) + "/Creator" + pdfText(title) + "/Producer(Rostera)>>\nendobj\n");

    writePacked();
    writeCrossReference();
    out.write(buffer);
    buffer.clear();
}
