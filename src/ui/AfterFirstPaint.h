#pragma once

#include <functional>

class QWidget;

// Runs work from the event loop once the window's first frame is painted, so
// work it starts in the background does not take the processor from building
// and painting the window. Work not yet run goes with the window.
void afterFirstPaint(QWidget& window, std::function<void()> work);
