#include "print/PrintOutput.h"

#include "ui/Dialogs.h"

#include <QPrinter>
#include <QPrinterInfo>

using namespace Qt::StringLiterals;

std::unique_ptr<PrintOutput> PrintOutput::open(QWidget* parent, Dialogs& dialogs, const QPageSize& paper)
{
    const QPrinterInfo system = QPrinterInfo::defaultPrinter();
    auto printer = system.isNull() ? std::make_unique<QPrinter>(QPrinter::HighResolution)
                                   : std::make_unique<QPrinter>(system, QPrinter::HighResolution);
    if (system.isNull()) {
        QString path = dialogs.saveFileName(parent, u"PDFファイル(*.pdf)"_s);
        if (path.isEmpty())
            return nullptr;
        if (!path.endsWith(u".pdf"_s, Qt::CaseInsensitive))
            path += u".pdf"_s;
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path);
    }
    printer->setPageSize(paper);
    printer->setPageOrientation(QPageLayout::Portrait);
    printer->setFullPage(true);
    printer->setDocName(u"Rostera"_s);
    return std::unique_ptr<PrintOutput>(new PrintOutput(std::move(printer), system.isNull()));
}

PrintOutput::PrintOutput(std::unique_ptr<QPrinter> p, bool pdf) : printer(std::move(p)), printTarget(*this), toPdf(pdf)
{
}

PrintOutput::~PrintOutput()
{
    if (painterOnPrinter.isActive())
        painterOnPrinter.end();
}

QString PrintOutput::pdfPath() const
{
    return toPdf ? printer->outputFileName() : QString();
}

// Coordinates in twips from the paper's top-left corner.
void PrintOutput::begin()
{
    // A new job on the printer; otherwise the next page: of the job, or of the PDF for the next job.
    if (!painterOnPrinter.isActive())
        painterOnPrinter.begin(printer.get());
    else
        printer->newPage();
    painterOnPrinter.resetTransform();
    const double perTwip = printer->resolution() / 1440.0;
    painterOnPrinter.scale(perTwip, perTwip);
    pageOpen = true;
}

QPainter& PrintOutput::painter()
{
    if (!pageOpen)
        begin();
    return painterOnPrinter;
}

void PrintOutput::newPage()
{
    pageOpen = false;  // the next drawing starts the next page
}

void PrintOutput::endJob()
{
    if (!pageOpen)
        return;
    pageOpen = false;
    if (!toPdf)
        painterOnPrinter.end();  // the job goes to the printer; the next drawing begins another
}
