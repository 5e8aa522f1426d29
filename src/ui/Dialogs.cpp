#include "ui/Dialogs.h"

#include <QMessageBox>

using namespace Qt::StringLiterals;

Dialogs::Answer MessageBoxDialogs::message(QWidget* parent, const QString& text, Buttons buttons)
{
    const bool yesNo = buttons == Buttons::YesNo;
    QMessageBox box(QMessageBox::NoIcon, u"メッセージ"_s, text,
                    yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent);
    const int pressed = box.exec();
    if (!yesNo)
        return Answer::Ok;
    return pressed == QMessageBox::Yes ? Answer::Yes : Answer::No;
}
