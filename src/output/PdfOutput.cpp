#include "output/PdfOutput.h"

#include "output/PdfDocument.h"
#include "store/OutputFile.h"

using namespace Qt::StringLiterals;

PdfOutput::PdfOutput(std::unique_ptr<OutputFile> f, const QPageSize& paper, const QTransform& toPaper)
    : PrintOutput(static_cast<Surface&>(*this)), file(std::move(f)),
      document(std::make_unique<PdfDocument>(*file, paper.size(QPageSize::Point), toPaper, u"Rostera"_s))
{
}

PdfOutput::~PdfOutput() = default;

void PdfOutput::beginPageIfNeeded()
{
    if (pageOpen)
        return;
    document->beginPage();
    pageOpen = drewAnything = true;
}

void PdfOutput::drawGlyphs(const PlacedGlyphs& glyphs)
{
    beginPageIfNeeded();
    document->drawGlyphs(glyphs);
}

void PdfOutput::drawRectangle(const QRectF& box, QColor colour, bool filled)
{
    beginPageIfNeeded();
    document->drawRectangle(box, colour, filled);
}

void PdfOutput::finish()
{
    printTarget.flush();
    if (!drewAnything)
        throw OutputError(u"印刷するものがありません。ファイルは作っていません。"_s);
    document->finish();
    file->commit();
}
