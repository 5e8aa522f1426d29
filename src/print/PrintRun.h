#pragma once

#include "output/PrintOutput.h"

#include <functional>
#include <memory>

class Dialogs;
class QWidget;

// The output of a print run from a window: the system's default printer, or,
// where there is none, a PDF file the user names in a file dialog (".pdf"
// added to a name without it); null when the user cancels the dialog.
std::unique_ptr<PrintOutput> openPrintOutput(QWidget* parent, Dialogs& dialogs, const QString& rosterPath,
                                             const QPageSize& paper, const PrintPlacement& placement);

// A print run in a window, from start to end: the output (nothing happens when
// the user cancels the file dialog), the drawing, the end; a failure is told
// in a message box over the window. A drawing that returns false was cancelled:
// the PDF file is not written. True when the run completed: the PDF file
// written or the printer job accepted.
bool runPrintJob(QWidget* parent, Dialogs& dialogs, const QString& rosterPath, const QPageSize& paper,
                 const PrintPlacement& placement, const std::function<bool(Target&)>& draw);
