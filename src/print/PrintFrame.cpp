#include "print/PrintFrame.h"

#include "layouts/PrintValues.h"
#include "print/PreviewCanvas.h"
#include "print/PrintPanel.h"
#include "roster/FontList.h"
#include "store/Database.h"
#include "store/Parameters.h"
#include "ui/ManualPage.h"
#include "ui/Twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// A child of the frame without border, at a place in twips.
QMdiSubWindow* addChild(QMdiArea* area, QWidget* child, int left, int top)
{
    QMdiSubWindow* sub = area->addSubWindow(child, Qt::FramelessWindowHint);
    sub->setGeometry(twips(left), twips(top), child->width(), child->height());
    return sub;
}

} // namespace

PrintFrame::PrintFrame(Database& database, Dialogs& dialogs, PrintFor openedFor, PrintValues& printValues,
                       PostalIndex& postal, const QString& typeroll)
    : db(database), guard(dialogs, this), opener(std::move(openedFor)), values(printValues), typerollPath(typeroll),
      canvas(new PreviewCanvas), controls(nullptr), fontTimer(new QTimer(this))
{
    setObjectName(u"MDIForm1"_s);
    setWindowTitle(u"印刷画面"_s);
    setManualPage(this, ManualPage::Printing);
    setFixedSize(twips(8230), twips(8500));  // size_set
    auto* area = new QMdiArea(this);
    area->setGeometry(rect());
    canvas->setFixedSize(twips(5655 * 0.9), twips(8400 * 0.9));
    controls = new PrintPanel(db, dialogs, opener.group, values, postal, *canvas);
    addChild(area, canvas, 0, 0);
    addChild(area, controls, 5500, 0);
    connect(controls, &PrintPanel::settingsRequested, this, &PrintFrame::settingsRequested);
    connect(controls, &PrintPanel::labelSettingsRequested, this, &PrintFrame::labelSettingsRequested);
    connect(controls, &PrintPanel::closeRequested, this, &QWidget::close);
    fontTimer->setInterval(1000);
    guard.onTimeout(fontTimer, [this] { fontListTick(); });
    guard.run([this] { load(); });
}

// The frame's load, in its order: the panel's set-up and the print settings
// (a code the roster lacks stored first), the canvas, the main list, the label
// geometry, the font list timer.
void PrintFrame::load()
{
    controls->setUp();
    storeMissingPrintSettings(db);
    values.settings = loadPrintSettings(db);
    canvas->placeAt(200, 100);
    opener.refreshList();
    controls->reloadJob();
    setLabelDefaultsIfUnset(values);
    fontTimer->start();
}

// The first tick starts TypeRoll; later ones wait for its completion row.
void PrintFrame::fontListTick()
{
    if (!typerollStarted) {
        typerollStarted = true;
        deleteParameter(db, u"FONT"_s);
        startTypeRoll();
        return;
    }
    if (!readParameter(db, u"FONT"_s))
        return;
    controls->fillFonts(fontNames(db));
    fontTimer->stop();
}

// The roster's password goes to TypeRoll through a pipe, never its arguments or environment.
void PrintFrame::startTypeRoll()
{
    auto* typeroll = new QProcess(QCoreApplication::instance());  // it finishes its list after the frame closes
    QObject::connect(typeroll, &QProcess::finished, typeroll, &QObject::deleteLater);
    typeroll->start(typerollPath, {u"--key-on-stdin"_s});
    typeroll->write(db.key() + '\n');
    typeroll->closeWriteChannel();
}

void PrintFrame::closeEvent(QCloseEvent* event)
{
    guard.run([this] { replaceParameter(db, u"Combo1"_s, controls->fontName()); });
    event->accept();
}
