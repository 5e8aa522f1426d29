#include "layouts/RecordingTarget.h"

#include <QColor>

using namespace Qt::StringLiterals;

QString RecordingTarget::number(double v)
{
    return QString::number(v, 'g', 10);
}

void RecordingTarget::setFontName(const QString& fontName)
{
    name = fontName;
    calls << u"font %1"_s.arg(name);
}

void RecordingTarget::setFontSize(double points)
{
    size = points;
    calls << u"size %1"_s.arg(number(points));
}

void RecordingTarget::setTextScale(double horizontal, double vertical)
{
    widthScale = horizontal;
    calls << u"scale %1,%2"_s.arg(number(horizontal * 100), number(vertical * 100));
}

void RecordingTarget::text(const char* kind, const QString& t)
{
    calls << u"%1 %2,%3 %4 %5 %6"_s.arg(QString::fromLatin1(kind), number(x), number(y), name, number(size), t);
}

void RecordingTarget::printLine(const QString& t)
{
    text("line", t);
    x = 0;
    y += size * 20;
}

void RecordingTarget::printText(const QString& t)
{
    text("text", t);
    x += inkWidth(t);
}

double RecordingTarget::inkWidth(const QString& t)
{
    return double(t.size()) * size * 20 * widthScale;
}

void RecordingTarget::rectangle(double x1, double y1, double x2, double y2, QRgb colour, bool filled)
{
    calls << u"rect %1,%2 %3,%4 %5 %6"_s.arg(number(x1), number(y1), number(x2), number(y2),
                                                QColor(colour).name(), filled ? u"filled"_s : u"outline"_s);
}

void RecordingTarget::newPage()
{
    calls << u"page"_s;
}

void RecordingTarget::endJob()
{
    calls << u"end"_s;
}
