#include "output/PrintOutput.h"

#include "output/PdfOutput.h"
#include "output/PrinterOutput.h"
#include "store/OutputFile.h"
#include "ui/Dialogs.h"

#include <QPrinterInfo>

using namespace Qt::StringLiterals;

QPageSize paperFor(PrintType type)
{
    return isPostcard(type) ? QPageSize(QSizeF(100, 148), QPageSize::Millimeter, u"はがき"_s, QPageSize::ExactMatch)
                            : QPageSize(QPageSize::A4);
}

std::unique_ptr<PrintOutput> PrintOutput::open(QWidget* parent, Dialogs& dialogs, const QString& rosterPath,
                                               const QPageSize& paper, const PrintPlacement& placement)
{
    const QPrinterInfo system = QPrinterInfo::defaultPrinter();
    if (!system.isNull()) {
        auto printer = std::make_unique<QPrinter>(system, QPrinter::HighResolution);
        return std::make_unique<PrinterOutput>(std::move(printer), paper, placement.toPaper(), false);
    }
    const QString path = dialogs.saveFileName(parent, u"PDFファイル(*.pdf)"_s);
    if (path.isEmpty())
        return nullptr;
    return toPdfFile(path.endsWith(u".pdf"_s, Qt::CaseInsensitive) ? path : path + u".pdf"_s, rosterPath, paper, placement);
}

std::unique_ptr<PrintOutput> PrintOutput::toPdfFile(const QString& path, const QString& rosterPath,
                                                    const QPageSize& paper, const PrintPlacement& placement)
{
    auto file = std::make_unique<OutputFile>(path, rosterPath);
    file->begin();
    return std::make_unique<PdfOutput>(std::move(file), paper, placement.toPaper());
}

std::unique_ptr<PrintOutput> PrintOutput::toPrinterAsOneJob(const QPrinterInfo& queue, const QPageSize& paper,
                                                            const PrintPlacement& placement)
{
    auto printer = std::make_unique<QPrinter>(queue, QPrinter::HighResolution);
    return std::make_unique<PrinterOutput>(std::move(printer), paper, placement.toPaper(), true);
}

PrintOutput::PrintOutput(Surface& surface) : printTarget(surface) {}

PrintOutput::~PrintOutput() = default;

bool runPrintJob(QWidget* parent, Dialogs& dialogs, const QString& rosterPath, const QPageSize& paper,
                 const PrintPlacement& placement, const std::function<bool(Target&)>& draw)
{
    try {
        const auto output = PrintOutput::open(parent, dialogs, rosterPath, paper, placement);
        if (!output || !draw(output->target()))
            return false;
        output->finish();
        return true;
    } catch (const OutputError& e) {
        dialogs.message(parent, u"印刷できませんでした。\n\n%1"_s.arg(e.message()));
        return false;
    }
}
