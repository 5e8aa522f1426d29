#include "ui/Dialogs.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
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

QString MessageBoxDialogs::openFileName(QWidget* parent, const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, QString(), QString(), filter);
}

QStringList MessageBoxDialogs::openFileNames(QWidget* parent, const QString& filter)
{
    return QFileDialog::getOpenFileNames(parent, QString(), QString(), filter);
}

QString MessageBoxDialogs::saveFileName(QWidget* parent, const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, QString(), QString(), filter);
}

QString MessageBoxDialogs::saveFileName(QWidget* parent, const QStringList& types, int& type)
{
    QString chosen = types.value(0);
    const QString path = QFileDialog::getSaveFileName(parent, QString(), QString(), types.join(u";;"_s), &chosen);
    type = std::max(0, int(types.indexOf(chosen)));
    return path;
}

int MessageBoxDialogs::choose(QWidget* parent, const QString& prompt, const QStringList& items)
{
    bool ok = false;
    const QString chosen = QInputDialog::getItem(parent, u"メッセージ"_s, prompt, items, 0, false, &ok);
    return ok ? int(items.indexOf(chosen)) : -1;
}

std::optional<QString> MessageBoxDialogs::askPassword(QWidget* parent, const QString& prompt)
{
    bool ok = false;
    const QString typed = QInputDialog::getText(parent, u"パスワード"_s, prompt, QLineEdit::Password, QString(), &ok);
    return ok ? std::optional(typed) : std::nullopt;
}
