#include "print/PreviewCanvas.h"

#include "output/PainterTarget.h"
#include "ui/ManualPage.h"
#include "ui/Twips.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

// The canvas's painter, in twips.
class CanvasSurface : public PainterSurface {
public:
    explicit CanvasSurface(QWidget* canvas) : p(canvas)
    {
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.scale(1.0 / twipsPerPixel, 1.0 / twipsPerPixel);
    }
    QPainter& painter() override { return p; }

private:
    QPainter p;
};

} // namespace

PreviewCanvas::PreviewCanvas(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"Form11"_s);
    setWindowTitle(u"印刷プレビュー"_s);
    setManualPage(this, ManualPage::Printing);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
}

void PreviewCanvas::placeAt(int leftTwips, int topTwips)
{
    QWidget* window = parentWidget() ? parentWidget() : this;
    window->move(twips(leftTwips), twips(topTwips));
}

void PreviewCanvas::setPainting(std::function<void(Target&)> paint)
{
    painting = std::move(paint);
    update();
}

void PreviewCanvas::paintEvent(QPaintEvent*)
{
    if (!painting)
        return;
    CanvasSurface surface(this);
    PainterTarget target(surface);
    painting(target);
    target.flush();
}
