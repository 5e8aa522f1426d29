#pragma once

#include "mainwin/MainWindow.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QTest>

// Drives Form1 the way a user does: by its controls' object names.
inline void chooseGroup(MainWindow& w, const QString& group)
{
    auto* box = w.findChild<QComboBox*>(QStringLiteral("Combo1"));
    const int index = box->findText(group);
    box->setCurrentIndex(index);
    emit box->activated(index);
}

inline QString countText(MainWindow& w)
{
    return w.findChild<QLabel*>(QStringLiteral("Label2"))->text();
}

// Double-clicks the cell (row, column) of the roster list.
inline void doubleClickRow(MainWindow& w, int row, int column = 1)
{
    auto* view = w.findChild<QAbstractItemView*>(QStringLiteral("MSFlexGrid1"));
    const QRect cell = view->visualRect(view->model()->index(row, column));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
}

// Lets windows closed by a handler go, as the event loop would.
inline void deleteClosedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Types text into a box the way an input method commits Japanese text.
inline void typeText(QWidget* box, const QString& text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(box, &event);
}
