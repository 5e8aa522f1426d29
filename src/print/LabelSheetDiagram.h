#pragma once

#include <QWidget>

// The picture of the label settings: the top-left corner of a sheet with three
// light-blue rounded labels, the margins c and d, the label size e and f, the
// gaps g and h, and the counts a across and b down.
class LabelSheetDiagram : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};
