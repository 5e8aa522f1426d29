#pragma once

#include "layouts/PostcardFace.h"
#include "output/PainterTarget.h"
#include "output/PrintPlacement.h"

#include <QPageSize>
#include <functional>
#include <memory>

class Dialogs;
class QPrinterInfo;
class QWidget;

// The paper of a print type: 100 × 148 mm for postcards, A4 for labels and lists.
QPageSize paperFor(PrintType type);

// The output of one print run: the system's default printer, each job its own
// print job; or, where there is no printer, one PDF file with a page per job,
// its path asked once per run. A job that draws nothing prints nothing. The PDF
// file is written whole by finish(), owner-only, or not at all; every failure
// to begin, draw or finish throws OutputError with its cause.
class PrintOutput {
public:
    // Null when there is no printer and the user cancels the file dialog. Every
    // page is placed on the paper as the placement says. The roster's own files
    // are never written to.
    static std::unique_ptr<PrintOutput> open(QWidget* parent, Dialogs& dialogs, const QString& rosterPath,
                                             const QPageSize& paper, const PrintPlacement& placement);
    // The same to a PDF file, without asking.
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

// A print run in a window, from start to end: the output (nothing happens when
// the user cancels the file dialog), the drawing, the end; a failure is told
// in a message box over the window. A drawing that returns false was cancelled:
// the PDF file is not written. True when the run completed: the PDF file
// written or the printer job accepted.
bool runPrintJob(QWidget* parent, Dialogs& dialogs, const QString& rosterPath, const QPageSize& paper,
                 const PrintPlacement& placement, const std::function<bool(Target&)>& draw);
