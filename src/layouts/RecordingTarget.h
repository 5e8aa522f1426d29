#pragma once

#include "layouts/Target.h"

#include <QStringList>

// A target that records every call with its numbers, for the layout tests. Its
// font metric is nominal: every UTF-16 unit is one em (the font size) wide and a
// line is one em high, so cursor movements are exact and font-independent.
class RecordingTarget : public Target {
public:
    void setFontName(const QString& name) override;
    void setFontSize(double points) override;
    double fontSize() const override { return size; }
    void setTextScale(double horizontal, double vertical) override;
    double lineHeight() const override { return size * 20; }
    double currentX() const override { return x; }
    double currentY() const override { return y; }
    void setCurrentX(double twips) override { x = twips; }
    void setCurrentY(double twips) override { y = twips; }
    void printLine(const QString& text) override;
    void printText(const QString& text) override;
    double inkWidth(const QString& text) override;
    void rectangle(double x1, double y1, double x2, double y2, QRgb colour, bool filled) override;
    void newPage() override;
    void endJob() override;

    // One entry per call that draws or changes the font: "text 1200,300 ＭＳ 明朝 12 山田",
    // "line 0,0 ...", "rect 220,250 1345,1525 #000000 outline", "font ...", "scale 80,100"
    // (percent), "page", "end".
    QStringList calls;

private:
    void text(const char* kind, const QString& text);
    static QString number(double v);

    QString name;
    double size = 12;
    double widthScale = 1;
    double x = 0, y = 0;
};
