#include "print/PrintOutput.h"

#include "ui/Dialogs.h"

#include <QPrinter>
#include <QPrinterInfo>

using namespace Qt::StringLiterals;

namespace {

constexpr double twipsPerMm = 1440 / 25.4;

} // namespace

QPageSize paperFor(PrintType type)
{
    return isPostcard(type) ? QPageSize(QSizeF(100, 148), QPageSize::Millimeter, u"はがき"_s, QPageSize::ExactMatch)
                            : QPageSize(QPageSize::A4);
}

std::unique_ptr<PrintOutput> PrintOutput::open(QWidget* parent, Dialogs& dialogs, const QPageSize& paper, QPointF offsetMm)
{
    const QPrinterInfo system = QPrinterInfo::defaultPrinter();
    if (!system.isNull()) {
        auto printer = std::make_unique<QPrinter>(system, QPrinter::HighResolution);
        return std::unique_ptr<PrintOutput>(new PrintOutput(std::move(printer), false, paper, offsetMm));
    }
    const QString path = dialogs.saveFileName(parent, u"PDFファイル(*.pdf)"_s);
    if (path.isEmpty())
        return nullptr;
    return toPdfFile(path.endsWith(u".pdf"_s, Qt::CaseInsensitive) ? path : path + u".pdf"_s, paper, offsetMm);
}

std::unique_ptr<PrintOutput> PrintOutput::toPdfFile(const QString& path, const QPageSize& paper, QPointF offsetMm)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    printer->setResolution(1440);  // one device unit per twip: the page's drawing needs no scaling
    return std::unique_ptr<PrintOutput>(new PrintOutput(std::move(printer), true, paper, offsetMm));
}

PrintOutput::PrintOutput(std::unique_ptr<QPrinter> p, bool pdf, const QPageSize& paper, QPointF offsetMm)
    : printer(std::move(p)), printTarget(*this), toPdf(pdf), offsetTwips(offsetMm * twipsPerMm)
{
    printer->setPageSize(paper);
    printer->setPageOrientation(QPageLayout::Portrait);
    printer->setFullPage(true);
    printer->setDocName(u"Rostera"_s);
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
    painterOnPrinter.translate(offsetTwips);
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
