#pragma once

#include "layouts/PostcardFace.h"
#include "roster/RosterList.h"

#include <QString>
#include <functional>
#include <vector>

class Database;
struct PrintValues;

// The panel's choices the layouts read.
struct PanelChoice {
    PrintType type = PrintType::OfficialPostcard;
    int postcardOption = 0;  // 一般, ラベル（〒あり）, ラベル（〒なし）
    int postalMark = 0;      // labels and lists: ラベル（〒あり）, ラベル（〒なし）
    QString fontName;        // empty: the target's own font
    QString runWord;         // "+", "-", "", "single" or "all"
};

// Everything a layout reads: the database, the main list's rows of the group,
// the print values (currentrow is 1-based into rows), the panel's choices, and
// the panel's ＞ and ＜ for passing over a partner's record.
struct PrintContext {
    Database& db;
    const std::vector<RosterRow>& rows;
    QString group;
    PrintValues& values;
    PanelChoice panel;
    std::function<void()> stepForward = [] {};
    std::function<void()> stepBack = [] {};
};
