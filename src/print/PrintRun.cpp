#include "print/PrintRun.h"

#include "store/OutputFile.h"
#include "ui/Dialogs.h"

using namespace Qt::StringLiterals;

std::unique_ptr<PrintOutput> openPrintOutput(QWidget* parent, Dialogs& dialogs, const QString& rosterPath,
                                             const QPageSize& paper, const PrintPlacement& placement)
{
    if (auto printer = PrintOutput::toDefaultPrinter(paper, placement))
        return printer;
    const QString path = dialogs.saveFileName(parent, u"PDFファイル(*.pdf)"_s);
    if (path.isEmpty())
        return nullptr;
    return PrintOutput::toPdfFile(path.endsWith(u".pdf"_s, Qt::CaseInsensitive) ? path : path + u".pdf"_s, rosterPath,
                                  paper, placement);
}

bool runPrintJob(QWidget* parent, Dialogs& dialogs, const QString& rosterPath, const QPageSize& paper,
                 const PrintPlacement& placement, const std::function<bool(Target&)>& draw)
{
    try {
        const auto output = openPrintOutput(parent, dialogs, rosterPath, paper, placement);
        if (!output || !draw(output->target()))
            return false;
        output->finish();
        return true;
    } catch (const OutputError& e) {
        dialogs.message(parent, u"印刷できませんでした。\n\n%1"_s.arg(e.message()));
        return false;
    }
}
