#pragma once

class QWidget;

// Orders the Tab key through a window's controls as they stand on screen: row
// by row from the top (controls whose tops lie within half a control's height
// form one row), left to right within a row.
void setTabOrderAsLaidOut(QWidget* window);
