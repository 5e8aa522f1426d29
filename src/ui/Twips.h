#pragma once

#include <QWidget>

// Window geometry is designed in twips; on screen 15 twips make one logical pixel.
constexpr int twipsPerPixel = 15;

constexpr int twips(double t)
{
    return int(t / twipsPerPixel + (t >= 0 ? 0.5 : -0.5));
}

constexpr double pixelsToTwips(int px)
{
    return double(px) * twipsPerPixel;
}

// Places a child at (left, top) with the size width × height, all in twips.
inline void placeTwips(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(twips(left), twips(top), twips(width), twips(height));
}
