#pragma once

#include "layouts/CharConvert.h"

#include <QString>

struct PrintMember;

// getpar: a field of a member of the run (none: beyond the last row): 0 postal
// code, 1 and 2 the address lines, 3 and 5 always empty, 4 the name line (姓　名),
// 6 the partner line (a half-width space, a full-width space per character of
// the partner's surname, the partner's given name) or empty.
QString getpar(const PrintMember* member, int index);

// Horizontal layouts: the addressee line, and the partner line padded at its
// front to the name line's length, each followed by " " and the honorific; the
// partner line is empty when there is no partner to print.
struct HorizontalNames {
    QString addressee, partner;
};
HorizontalNames horizontalNames(const QString& name, const QString& partner, const QString& honorific);

// The vertical layout: the name column (the name line and honorific through
// chkch) and the partner column, shortened at its front to the name column's
// length; the partner column is empty when there is no partner to print.
struct VerticalNames {
    QString name, partner;
};
VerticalNames verticalNames(const QString& name, const QString& partner, const QString& honorific, ConvertMode mode);
