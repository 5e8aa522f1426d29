#pragma once

#include "layouts/PrintContext.h"
#include "output/PrintPlacement.h"

#include <QString>
#include <vector>

// A text of a member's print-out that would leave its place (an address column
// past the card's printable area or into the name, a line wider than its label,
// joint names past their room between the sender's address and the
// addressee's (名前欄), joint names left off a label for its height, a list
// cell running into the next column or past the page), or that holds
// characters no installed face can draw.
struct FitFinding {
    qint64 id;
    QString name;  // 姓　名
    QString what;  // 住所, 名前, 名前欄, 差出人, or the list column's title
    double overMm = 0;  // how far its ink runs out, mm
    QString missing;  // the characters drawn as an empty box
};

// The whole run drawn as the printer and PDF output draw it, without a page:
// the ink of its glyphs, placed as the profile places them, against each
// text's place on the stock and its room among the other texts (placed alike).
// One finding per member, text and kind, in the members' order.
std::vector<FitFinding> checkFit(const PrintContext& context, const PrintPlacement& placement);

// A finding as one line, tab separated: ID, name (line breaks and tabs written
// as \n, \t), what, and "2.3 mm" or "字形なし: 𱍊".
QString fitFindingText(const FitFinding& finding);

// The name as one line: backslashes, line breaks and tabs escaped.
QString oneLine(const QString& text);
