#pragma once

#include "output/PrintOutput.h"

class OutputFile;
class PdfDocument;

// A print run into one PDF file: a page for each printer page, begun by its
// first drawing; the file put in place by finish() when something was drawn.
class PdfOutput : private Surface, public PrintOutput {
public:
    // toPaper: from the layouts' twips to the paper's.
    PdfOutput(std::unique_ptr<OutputFile> file, const QPageSize& paper, const QTransform& toPaper);
    ~PdfOutput() override;
    void finish() override;

private:
    void drawGlyphs(const PlacedGlyphs& glyphs) override;
    void drawRectangle(const QRectF& box, QColor colour, bool filled) override;
    void newPage() override { pageOpen = false; }
    void endJob() override { pageOpen = false; }
    void beginPageIfNeeded();

    std::unique_ptr<OutputFile> file;
    std::unique_ptr<PdfDocument> document;
    bool pageOpen = false;
    bool drewAnything = false;
};
