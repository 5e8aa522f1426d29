#include "output/PrintOutput.h"

#include "output/PdfOutput.h"
#include "output/PrinterOutput.h"
#include "store/OutputFile.h"

#include <QPrinterInfo>

using namespace Qt::StringLiterals;

QPageSize paperFor(PrintType type)
{
    return isPostcard(type) ? QPageSize(QSizeF(100, 148), QPageSize::Millimeter, u"はがき"_s, QPageSize::ExactMatch)
                            : QPageSize(QPageSize::A4);
}

std::unique_ptr<PrintOutput> PrintOutput::toDefaultPrinter(const QPageSize& paper, const PrintPlacement& placement)
{
    const QPrinterInfo system = QPrinterInfo::defaultPrinter();
    if (system.isNull())
        return nullptr;
    auto printer = std::make_unique<QPrinter>(system, QPrinter::HighResolution);
    return std::make_unique<PrinterOutput>(std::move(printer), paper, placement.toPaper(), false);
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
