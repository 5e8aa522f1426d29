#pragma once

#include "layouts/PostcardFace.h"
#include "layouts/PrintOptions.h"
#include "roster/PrintJob.h"

#include <QString>

struct PrintValues;

// The panel's choices the layouts read.
struct PanelChoice {
    PrintType type = PrintType::OfficialPostcard;
    PostcardOption postcardOption = PostcardOption::Vertical;
    PostalMark postalMark = PostalMark::With;  // labels and lists
    QString fontName;        // empty: the target's own font
};

// Everything a layout reads, none of it changed by drawing: the print job of
// the group, the print values (settings, sender, label geometry) and the
// panel's choices. Rows are 1-based positions in the job's members.
struct PrintContext {
    const PrintJob& job;
    const PrintValues& values;
    PanelChoice panel;
};
