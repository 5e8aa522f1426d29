#pragma once

#include "roster/PrintSettings.h"

#include <array>

// What the layouts draw besides the print job, handed them by the caller and
// kept by the App for the whole run: 印刷設定 as last loaded, and the label sheet.
struct PrintValues {
    PrintSettings settings;
    std::array<int, 8> labelset{};  // label sheet geometry a to h: across, down, left, top, width, height, gaps (mm)
    int labelStart = 1;             // the first label slot (1-based) used on the first sheet of a run
};

// The label geometry 3, 6, 5, 7, 60, 30, 5, 15 when no width or height is set yet.
void setLabelDefaultsIfUnset(PrintValues& values);
