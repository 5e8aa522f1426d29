#pragma once

#include <QtGlobal>

// Whether Qt has somewhere to show a window: a platform chosen
// (QT_QPA_PLATFORM) or an X or Wayland display named. Asked before the
// application object exists, which would abort without one.
inline bool displayAvailable()
{
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}
