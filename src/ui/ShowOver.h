#pragma once

#include <QPoint>

class QWidget;

// Opens a child window over its opener: places the child's top-left corner at
// the position given, shows it and disables the opener. The child is deleted
// when it closes, however it closes, and the opener is enabled again when the
// child is gone. A child still open goes with its opener.
void showAt(QWidget* opener, QWidget* child, QPoint topLeft);

// The same, the child placed at the opener's top-left corner plus the offset (twips).
void showOver(QWidget* opener, QWidget* child, int offsetLeftTwips = 0, int offsetTopTwips = 0);
