#pragma once

#include "layouts/PostcardFace.h"
#include "print/PainterTarget.h"

#include <QPageSize>
#include <QPainter>
#include <memory>

class Dialogs;
class QPrinter;
class QWidget;

// The paper of a print type: 100 × 148 mm for postcards, A4 for labels and lists.
QPageSize paperFor(PrintType type);

// The output of one print run: the system's default printer, each job its own
// print job; or, where there is no printer, one PDF file with a page per job,
// its path asked once per run. A job that draws nothing prints nothing.
class PrintOutput : public Surface {
public:
    // Null when there is no printer and the user cancels the file dialog. Every
    // page is shifted by the offset (mm right and down).
    static std::unique_ptr<PrintOutput> open(QWidget* parent, Dialogs& dialogs, const QPageSize& paper, QPointF offsetMm);
    // The same to a PDF file, without asking.
    static std::unique_ptr<PrintOutput> toPdfFile(const QString& path, const QPageSize& paper, QPointF offsetMm);
    ~PrintOutput() override;

    Target& target() { return printTarget; }
    QPainter& painter() override;
    void newPage() override;
    void endJob() override;

    // The PDF file written, when there is no printer.
    QString pdfPath() const;

private:
    PrintOutput(std::unique_ptr<QPrinter> printer, bool toPdf, const QPageSize& paper, QPointF offsetMm);
    void begin();

    std::unique_ptr<QPrinter> printer;
    QPainter painterOnPrinter;
    PainterTarget printTarget;
    bool toPdf;
    QPointF offsetTwips;
    bool pageOpen = false;  // something is drawn on the current page
};
