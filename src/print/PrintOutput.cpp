#include "print/PrintOutput.h"

#include "store/OutputFile.h"
#include "ui/Dialogs.h"

#include <QDir>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include <malloc.h>

using namespace Qt::StringLiterals;

namespace {

constexpr double twipsPerMm = 1440 / 25.4;

// A run allocates and frees page after page of the same size: the allocator
// keeps that memory instead of giving it back to the system and asking again.
void keepMemoryForTheRun()
{
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
}

void setPaper(QPagedPaintDevice& device, const QPageSize& paper)
{
    device.setPageLayout(QPageLayout(paper, QPageLayout::Portrait, QMarginsF()));
}

} // namespace

QPageSize paperFor(PrintType type)
{
    return isPostcard(type) ? QPageSize(QSizeF(100, 148), QPageSize::Millimeter, u"はがき"_s, QPageSize::ExactMatch)
                            : QPageSize(QPageSize::A4);
}

std::unique_ptr<PrintOutput> PrintOutput::open(QWidget* parent, Dialogs& dialogs, const QString& rosterPath,
                                               const QPageSize& paper, QPointF offsetMm)
{
    const QPrinterInfo system = QPrinterInfo::defaultPrinter();
    if (!system.isNull()) {
        auto printer = std::make_unique<QPrinter>(system, QPrinter::HighResolution);
        return std::unique_ptr<PrintOutput>(new PrintOutput(std::move(printer), paper, offsetMm, false));
    }
    const QString path = dialogs.saveFileName(parent, u"PDFファイル(*.pdf)"_s);
    if (path.isEmpty())
        return nullptr;
    return toPdfFile(path.endsWith(u".pdf"_s, Qt::CaseInsensitive) ? path : path + u".pdf"_s, rosterPath, paper, offsetMm);
}

std::unique_ptr<PrintOutput> PrintOutput::toPdfFile(const QString& path, const QString& rosterPath,
                                                    const QPageSize& paper, QPointF offsetMm)
{
    auto file = std::make_unique<OutputFile>(path, rosterPath);
    file->begin();
    return std::unique_ptr<PrintOutput>(new PrintOutput(std::move(file), paper, offsetMm));
}

std::unique_ptr<PrintOutput> PrintOutput::toPrinterAsOneJob(const QPrinterInfo& queue, const QPageSize& paper, QPointF offsetMm)
{
    auto printer = std::make_unique<QPrinter>(queue, QPrinter::HighResolution);
    return std::unique_ptr<PrintOutput>(new PrintOutput(std::move(printer), paper, offsetMm, true));
}

PrintOutput::PrintOutput(std::unique_ptr<QPrinter> p, const QPageSize& paper, QPointF offsetMm, bool oneJob)
    : printer(std::move(p)), device(printer.get()), printTarget(*this), offsetTwips(offsetMm * twipsPerMm), jobPerEnd(!oneJob)
{
    keepMemoryForTheRun();
    setPaper(*printer, paper);
    printer->setFullPage(true);
    printer->setDocName(u"Rostera"_s);
}

PrintOutput::PrintOutput(std::unique_ptr<OutputFile> f, const QPageSize& paper, QPointF offsetMm)
    : file(std::move(f)), pdf(std::make_unique<QPdfWriter>(file.get())), device(pdf.get()), printTarget(*this),
      offsetTwips(offsetMm * twipsPerMm)
{
    keepMemoryForTheRun();
    setPaper(*pdf, paper);
    pdf->setResolution(1440);  // one device unit per twip: the page's drawing needs no scaling
    pdf->setTitle(u"Rostera"_s);
    pdf->setCreator(u"Rostera"_s);
}

PrintOutput::~PrintOutput()
{
    if (painterOnDevice.isActive())
        painterOnDevice.end();
}

// Coordinates in twips from the paper's top-left corner.
void PrintOutput::begin()
{
    // A new job on the printer; otherwise the next page: of the job, or of the PDF for the next job.
    if (!painterOnDevice.isActive()) {
        if (!painterOnDevice.begin(device))
            throw OutputError(file ? u"PDFファイルを書き始められません。\n%1"_s.arg(QDir::toNativeSeparators(file->target()))
                                   : u"プリンタで印刷を始められません。"_s);
    } else if (!device->newPage()) {
        throw OutputError(u"次のページを始められません。"_s);
    }
    painterOnDevice.resetTransform();
    const double perTwip = device->logicalDpiX() / 1440.0;
    painterOnDevice.scale(perTwip, perTwip);
    painterOnDevice.translate(offsetTwips);
    pageOpen = true;
    drewAnything = true;
}

QPainter& PrintOutput::painter()
{
    if (!pageOpen)
        begin();
    return painterOnDevice;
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
    if (jobPerEnd)
        endPainter();  // the job goes to the printer; the next drawing begins another
}

void PrintOutput::endPainter()
{
    if (!painterOnDevice.end() || (printer && printer->printerState() == QPrinter::Error))
        throw OutputError(file ? u"PDFファイルを書き終えられません。"_s : u"プリンタに送れませんでした。"_s);
}

void PrintOutput::finish()
{
    printTarget.flush();
    pageOpen = false;
    if (painterOnDevice.isActive())
        endPainter();
    if (!file)
        return;
    if (!drewAnything)
        throw OutputError(u"印刷するものがありません。ファイルは作っていません。"_s);
    file->commit();
}

void runPrintJob(QWidget* parent, Dialogs& dialogs, const QString& rosterPath, const QPageSize& paper, QPointF offsetMm,
                 const std::function<bool(Target&)>& draw)
{
    try {
        const auto output = PrintOutput::open(parent, dialogs, rosterPath, paper, offsetMm);
        if (!output)
            return;
        if (draw(output->target()))
            output->finish();
    } catch (const OutputError& e) {
        dialogs.message(parent, u"印刷できませんでした。\n\n%1"_s.arg(e.message()));
    }
}
