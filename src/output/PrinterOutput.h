#pragma once

#include "output/PrintOutput.h"

#include <QPainter>
#include <QPrinter>

// A print run on a printer queue: a job per endJob, or the whole run as one job.
class PrinterOutput : private PainterSurface, public PrintOutput {
public:
    // toPaper: from the layouts' twips to the paper's.
    PrinterOutput(std::unique_ptr<QPrinter> printer, const QPageSize& paper, const QTransform& toPaper, bool oneJob);
    ~PrinterOutput() override;
    void finish() override;

private:
    QPainter& painter() override;
    void newPage() override { pageOpen = false; }  // the next drawing starts the next page
    void endJob() override;
    void begin();
    void endPainter();

    std::unique_ptr<QPrinter> printer;
    QPainter painterOnDevice;
    QTransform toPaper;
    bool jobPerEnd = false;  // a printer job ends at each endJob (else the run is one job)
    bool pageOpen = false;  // something is drawn on the current page
};
