#include "output/PainterTarget.h"

#include "layouts/Characters.h"
#include "output/PrintFace.h"
#include "ui/Japanese.h"

#include <QGlyphRun>
#include <QTextLayout>
#include <algorithm>

PainterTarget::PainterTarget(Surface& s) : surface(s), font(minchoFace)
{
    updateFont();
}

// Font sizes in twips (20 to the point), as the painter's coordinates are.
void PainterTarget::updateFont()
{
    font.setPixelSize(std::max(1, qRound(points * 20)));
    const QString key = font.family() + u'/' + QString::number(font.pixelSize());
    auto it = faces.find(key);
    if (it == faces.end())
        it = faces.emplace(key, Face{QFontMetricsF(font), QRawFont::fromFont(font)}).first;
    face = &it->second;
}

void PainterTarget::setFontName(const QString& name)
{
    if (fontName == name)
        return;
    fontName = name;
    font.setFamily(drawingFamily(name));
    updateFont();
}

void PainterTarget::setFontSize(double size)
{
    points = size;
    updateFont();
}

void PainterTarget::setTextScale(double horizontal, double vertical)
{
    scale = QSizeF(horizontal, vertical);
}

double PainterTarget::lineHeight() const
{
    return face->metrics.lineSpacing();
}

void PainterTarget::gather(const QRawFont& font, quint32 glyph, QPointF position, const QString& character)
{
    if (!(run.font == font) || run.scale != scale) {
        flush();
        run.font = font;
        run.scale = scale;
    }
    run.glyphs << glyph;
    run.positions << position;
    run.texts << character;
}

void PainterTarget::flush()
{
    if (run.glyphs.isEmpty())
        return;
    surface.drawGlyphs(run);
    run.glyphs.clear();
    run.positions.clear();
    run.texts.clear();
}

double PainterTarget::gatherShaped(const QString& character, QPointF baseline)
{
    QTextLayout layout(character, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const QPointF origin = baseline - QPointF(0, line.ascent() * scale.height());
    QString text = character;  // the first glyph stands for the character, the others for nothing more
    for (const QGlyphRun& shaped : layout.glyphRuns()) {
        const QList<quint32> glyphs = shaped.glyphIndexes();
        const QList<QPointF> positions = shaped.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            const QPointF at(positions[i].x() * scale.width(), positions[i].y() * scale.height());
            gather(shaped.rawFont(), glyphs[i], origin + at, text);
            text.clear();
        }
    }
    return line.horizontalAdvance() * scale.width();
}

double PainterTarget::drawAtCursor(const QString& text)
{
    const double width = face->metrics.horizontalAdvance(text) * scale.width();
    if (text.trimmed().isEmpty())
        return width;  // spaces leave no ink: only the cursor moves
    QPointF baseline(x, y + face->metrics.ascent() * scale.height());
    const QStringList characters = printedCharacters(text);
    QList<quint32> glyphs = face->raw.glyphIndexesForString(text);
    if (glyphs.size() != characters.size())
        glyphs.fill(0, characters.size());  // not one code point a character: each shaped by itself
    const QList<QPointF> advances = face->raw.advancesForGlyphIndexes(glyphs);
    for (qsizetype i = 0; i < characters.size(); ++i) {
        if (glyphs[i] == 0) {
            baseline.rx() += gatherShaped(characters[i], baseline);
            continue;
        }
        gather(face->raw, glyphs[i], baseline, characters[i]);
        baseline.rx() += advances[i].x() * scale.width();
    }
    return width;
}

void PainterTarget::printLine(const QString& text)
{
    drawAtCursor(text);
    x = 0;
    y += lineHeight();
}

void PainterTarget::printText(const QString& text)
{
    x += drawAtCursor(text);
}

// The glyphs' boxes; a text with a character the face lacks counts its advance.
double PainterTarget::inkWidth(const QString& text)
{
    const QList<quint32> glyphs = face->raw.glyphIndexesForString(text);
    if (glyphs.contains(0u) || glyphs.size() != printedLength(text))
        return face->metrics.horizontalAdvance(text) * scale.width();
    const QList<QPointF> advances = face->raw.advancesForGlyphIndexes(glyphs);
    double pen = 0, right = 0;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        const QRectF box = face->raw.boundingRect(glyphs[i]);
        if (!box.isEmpty())
            right = std::max(right, pen + box.right());
        pen += advances[i].x();
    }
    return right * scale.width();
}

void PainterTarget::rectangle(double x1, double y1, double x2, double y2, QRgb colour, bool filled)
{
    flush();
    surface.drawRectangle(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized(), QColor(colour), filled);
}

void PainterTarget::newPage()
{
    flush();
    surface.newPage();
}

void PainterTarget::endJob()
{
    flush();
    surface.endJob();
    x = y = 0;
}
