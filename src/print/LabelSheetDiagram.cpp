#include "print/LabelSheetDiagram.h"

#include "ui/Japanese.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

// A double-headed arrow from a to b, its letter beside its middle.
void measure(QPainter& p, QPointF a, QPointF b, const QString& letter, QPointF labelOffset)
{
    p.drawLine(a, b);
    const QLineF line(a, b);
    for (const auto& [tip, from] : {std::pair{a, b}, {b, a}}) {
        QLineF head(tip, from);
        head.setLength(7);
        for (const double angle : {25.0, -25.0}) {
            QLineF barb = head;
            barb.setAngle(head.angle() + angle);
            p.drawLine(barb);
        }
    }
    p.drawText(line.center() + labelOffset, letter);
}

} // namespace

void LabelSheetDiagram::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    const QRectF sheet(30, 30, width() - 40, height() - 40);
    p.setPen(QPen(Qt::black, 1.5));
    p.drawLine(sheet.topLeft(), sheet.topRight());
    p.drawLine(sheet.topLeft(), sheet.bottomLeft());
    p.drawLine(sheet.topRight(), sheet.topRight() + QPointF(0, sheet.height() * 0.6));

    const double left = sheet.left() + 50, top = sheet.top() + 55, w = 150, h = 80, gapX = 40, gapY = 45;
    const QRectF labels[] = {{left, top, w, h}, {left + w + gapX, top, w, h}, {left, top + h + gapY, w, h}};
    p.setBrush(QColor(0xad, 0xd8, 0xe6));
    p.setPen(QPen(QColor(0x46, 0x82, 0xb4), 1));
    for (const QRectF& label : labels)
        p.drawRoundedRect(label, 12, 12);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 1));
    p.setFont(gothicFont(11.25, true));
    const QRectF& first = labels[0];
    measure(p, {sheet.left(), first.center().y()}, {first.left(), first.center().y()}, u"c"_s, {-4, -6});
    measure(p, {first.center().x(), sheet.top()}, {first.center().x(), first.top()}, u"d"_s, {6, 4});
    measure(p, {first.left(), first.bottom() + 14}, {first.right(), first.bottom() + 14}, u"e"_s, {-4, 16});
    measure(p, {first.left() + 16, first.top()}, {first.left() + 16, first.bottom()}, u"f"_s, {6, 4});
    measure(p, {first.right(), first.center().y()}, {labels[1].left(), first.center().y()}, u"g"_s, {-4, -6});
    measure(p, {first.center().x() + 30, first.bottom()}, {first.center().x() + 30, labels[2].top()}, u"h"_s, {6, 4});
    measure(p, {sheet.left() + 40, sheet.top() - 14}, {sheet.right() - 40, sheet.top() - 14}, u"a（横の枚数）"_s, {-40, -4});
    measure(p, {sheet.right() - 12, sheet.top() + 40}, {sheet.right() - 12, sheet.top() + sheet.height() * 0.55},
            u"b"_s, {-16, 0});
}
