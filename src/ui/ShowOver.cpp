#include "ui/ShowOver.h"

#include "ui/Twips.h"

#include <QWidget>

void showAt(QWidget* opener, QWidget* child, QPoint topLeft)
{
    child->setAttribute(Qt::WA_DeleteOnClose);
    child->move(topLeft);
    QObject::connect(child, &QObject::destroyed, opener, [opener] { opener->setEnabled(true); });
    QObject::connect(opener, &QObject::destroyed, child, [opener, child] {
        QObject::disconnect(child, nullptr, opener, nullptr);  // the opener is going: nothing to enable
        delete child;
    });
    child->show();
    opener->setEnabled(false);
}

void showOver(QWidget* opener, QWidget* child, int offsetLeftTwips, int offsetTopTwips)
{
    showAt(opener, child, opener->pos() + QPoint(twips(offsetLeftTwips), twips(offsetTopTwips)));
}
