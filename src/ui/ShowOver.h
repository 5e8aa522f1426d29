#pragma once

class QWidget;

// Opens a child window over its opener: places the child's top-left corner at
// the opener's plus the offset (twips), shows it and disables the opener. The
// child is deleted when it closes, however it closes, and the opener is enabled
// again when the child is gone. A child still open goes with its opener.
void showOver(QWidget* opener, QWidget* child, int offsetLeftTwips = 0, int offsetTopTwips = 0);
