#pragma once

#include "layouts/PrintContext.h"

#include <QPointF>
#include <QString>
#include <vector>

// A text of a member's print-out that would leave its place: an address column
// past the card's printable area or into the name, a line wider than its label,
// a list cell running into the next column or past the page.
struct FitFinding {
    qint64 id;
    QString name;  // 姓　名
    QString what;  // 住所, 名前, 差出人, or the list column's title
    double overMm;  // how far it runs out, mm
};

// The whole run laid out, not drawn, with the real metrics of the panel's face;
// positions shifted by the print offset (twips). One finding per member and
// text, in the members' order.
std::vector<FitFinding> checkFit(const PrintContext& context, QPointF offsetTwips);

// A finding as one line, tab separated: ID, name, what, "2.3 mm".
QString fitFindingText(const FitFinding& finding);
