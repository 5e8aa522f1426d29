#pragma once

#include "layouts/CharConvert.h"

#include <QRectF>
#include <QString>
#include <vector>

class Target;
struct PrintMember;

// The addressee's names on a vertical card, placed before drawing (the address
// keeps right of them). The name column stands at x 2770 from y 1500; a title
// goes small at the top of it, the names start under it.
//
// Without joint names: the name column and the partner's column 350 twips
// further left than a next column of the name's, each sized by its length (32
// points up to 7 characters, else 225 / length), checked against the printable
// area as 名前. A record with its own honorific has the partner's column
// padded at its front to the name column's length, so the two honorifics stand
// level. An office (御中): the name column alone.
//
// With joint names: every column aligned at the honorific, all at one size
// (that of the longest column), a fifth of that size apart, and as far clear of
// the sender's address column and of the addressee's address. The block ends
// on the right where the name column would; where it does not fit so, the size
// steps down a point at a time to no less than 70 %, then the block moves right
// towards the address, then the gaps close. What still does not fit is drawn
// as it is and checked against the room between the two as 名前欄.
class CardNames {
public:
    // addressLeft: where the addressee's leftmost address column starts.
    CardNames(const PrintMember* member, const QString& runHonorific, ConvertMode mode, const QRectF& printable,
              int addressLeft);

    // Where the name column's ink may end on the right: the address starts there.
    double right() const;
    void draw(Target& target, qint64 recordId) const;

private:
    void alignColumns(const QRectF& printable, int addressLeft);

    std::vector<QString> columns;  // the addressee's first
    std::vector<int> sizes;
    QString title;
    QString part;
    QRectF place;
    QRectF room;  // among the other texts, none without joint names
    int top = 1500;
    int x = 2770;
    int step = 300;  // to the next column of a column run long
    int gap = 350;   // further between one person's column and the next
    int limit = 20;
};
