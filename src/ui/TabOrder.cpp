#include "ui/TabOrder.h"

#include <QWidget>
#include <algorithm>

void setTabOrderAsLaidOut(QWidget* window)
{
    QList<QWidget*> controls;
    for (QWidget* w : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->focusPolicy() & Qt::TabFocus)
            controls << w;
    }
    std::sort(controls.begin(), controls.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
    // Row by row: a control starts a new row when it lies below the middle of the row's first control.
    QList<QWidget*> ordered;
    for (qsizetype first = 0; first < controls.size();) {
        const QWidget* head = controls[first];
        qsizetype end = first + 1;
        while (end < controls.size() && controls[end]->y() < head->y() + head->height() / 2)
            ++end;
        QList<QWidget*> row = controls.mid(first, end - first);
        std::sort(row.begin(), row.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
        ordered << row;
        first = end;
    }
    for (qsizetype i = 1; i < ordered.size(); ++i)
        QWidget::setTabOrder(ordered[i - 1], ordered[i]);
}
