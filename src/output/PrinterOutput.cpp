#include "output/PrinterOutput.h"

#include "store/OutputFile.h"

using namespace Qt::StringLiterals;

PrinterOutput::PrinterOutput(std::unique_ptr<QPrinter> p, const QPageSize& paper, const QTransform& placement, bool oneJob)
    : PrintOutput(static_cast<Surface&>(*this)), printer(std::move(p)), toPaper(placement),
      jobPerEnd(!oneJob)
{
    printer->setPageLayout(QPageLayout(paper, QPageLayout::Portrait, QMarginsF()));
    printer->setFullPage(true);
    printer->setDocName(u"Rostera"_s);
}

PrinterOutput::~PrinterOutput()
{
    if (painterOnDevice.isActive())
        painterOnDevice.end();
}

// Coordinates in twips from the paper's top-left corner, placed as the profile says.
void PrinterOutput::begin()
{
    // A new job on the printer; otherwise the next page of the job.
    if (!painterOnDevice.isActive()) {
        if (!painterOnDevice.begin(printer.get()))
            throw OutputError(u"プリンタで印刷を始められません。"_s);
    } else if (!printer->newPage()) {
        throw OutputError(u"次のページを始められません。"_s);
    }
    painterOnDevice.resetTransform();
    const double perTwip = printer->logicalDpiX() / 1440.0;
    painterOnDevice.scale(perTwip, perTwip);
    painterOnDevice.setTransform(toPaper, true);
    pageOpen = true;
}

QPainter& PrinterOutput::painter()
{
    if (!pageOpen)
        begin();
    return painterOnDevice;
}

void PrinterOutput::endJob()
{
    if (!pageOpen)
        return;
    pageOpen = false;
    if (jobPerEnd)
        endPainter();  // the job goes to the printer; the next drawing begins another
}

void PrinterOutput::endPainter()
{
    if (!painterOnDevice.end() || printer->printerState() == QPrinter::Error)
        throw OutputError(u"プリンタに送れませんでした。"_s);
}

void PrinterOutput::finish()
{
    printTarget.flush();
    pageOpen = false;
    if (painterOnDevice.isActive())
        endPainter();
}
