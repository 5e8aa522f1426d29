#pragma once

#include "layouts/PostcardFace.h"
#include "output/PainterTarget.h"
#include "output/PrintPlacement.h"

#include <QPageSize>
#include <memory>

class QPrinterInfo;

// The paper of a print type: 100 × 148 mm for postcards, A4 for labels and lists.
QPageSize paperFor(PrintType type);

// The output of one print run: a printer, or one PDF file with a page per job,
// its path handed to it. A job that draws nothing prints nothing. The PDF file
// is written whole by finish(), owner-only, or not at all; every failure to
// begin, draw or finish throws OutputError with its cause. Every page is placed
// on the paper as the placement says.
class PrintOutput {
public:
    // The system's default printer, each job its own print job; null where there is none.
    static std::unique_ptr<PrintOutput> toDefaultPrinter(const QPageSize& paper, const PrintPlacement& placement);
    // The PDF file at the path; the roster's own files are never written to.
    static std::unique_ptr<PrintOutput> toPdfFile(const QString& path, const QString& rosterPath, const QPageSize& paper,
                                                  const PrintPlacement& placement);
    // The same to a printer queue as one print job of every page.
    static std::unique_ptr<PrintOutput> toPrinterAsOneJob(const QPrinterInfo& queue, const QPageSize& paper,
                                                          const PrintPlacement& placement);
    virtual ~PrintOutput();

    Target& target() { return printTarget; }
    // Ends the run: the last printer job sent, or the PDF file put in place.
    virtual void finish() = 0;

protected:
    // The target draws on the surface, which the derived output is.
    explicit PrintOutput(Surface& surface);

    PainterTarget printTarget;
};
