#pragma once

#include "layouts/PostcardFace.h"
#include "roster/PrintJob.h"

#include <QString>

struct PrintValues;

// The panel's choices the layouts read.
struct PanelChoice {
    PrintType type = PrintType::OfficialPostcard;
    int postcardOption = 0;  // 一般, ラベル（〒あり）, ラベル（〒なし）
    int postalMark = 0;      // labels and lists: ラベル（〒あり）, ラベル（〒なし）
    QString fontName;        // empty: the target's own font
    QString runWord;         // "+", "-", "", "single" or "all"
};

// Everything a layout reads: the print job of the group (read-only), the print
// values (settings, sender, label geometry; the postcard leaves the sender's
// code and address in the forms it drew) and the panel's choices. Rows are
// 1-based positions in the job's members.
struct PrintContext {
    const PrintJob& job;
    PrintValues& values;
    PanelChoice panel;
};
