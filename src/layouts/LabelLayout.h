#pragma once

#include <QRectF>
#include <QString>

class Target;
struct PrintContext;
struct PrintValues;

// One sheet of labels from the member at the row on; returns the row
// after every member placed or passed over (a partner whose principal is in the
// group is on the principal's label). The sheet grid comes from labelset; on
// the first sheet of a run (row 1) the slots before labelStart stay empty.
int drawLabelSheet(Target& target, const PrintContext& context, int row);

// An address as lines of at most width characters at x, each after dy
// more space: broken before the first digit, else after width characters; a
// last line that starts with a digit is right-aligned with full-width spaces.
// Always ends, and never prints a text twice. A line whose ink would pass right
// (twips) is condensed, then set smaller (printFitted).
void drawAddressLines(Target& target, const QString& text, double x, double dy, int width, double right);

// The columns of labels a sheet prints: a, at most 11.
int labelColumns(const PrintValues& values);
// Where the label of a row and column (0-based) lies on the sheet (twips), by the
// label geometry (its mm counted as labelTwipsPerMm).
QRectF labelPlace(const PrintValues& values, int row, int column);

// The labels a sheet holds: a × b.
int labelsPerSheet(const PrintValues& values);
