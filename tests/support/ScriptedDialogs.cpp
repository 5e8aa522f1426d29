#include "support/ScriptedDialogs.h"

Dialogs::Answer ScriptedDialogs::message(QWidget*, const QString& text, Buttons buttons)
{
    shown << text;
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    if (answers.empty())
        return Answer::No;
    const Answer next = answers.front();
    answers.pop_front();
    return next;
}

QString ScriptedDialogs::nextFile(const QString& filter)
{
    fileFilters << filter;
    if (files.empty())
        return {};
    const QString next = files.front();
    files.pop_front();
    return next;
}

QStringList ScriptedDialogs::openFileNames(QWidget*, const QString& filter)
{
    return nextFile(filter).split(u'\n', Qt::SkipEmptyParts);
}

QString ScriptedDialogs::openFileName(QWidget*, const QString& filter)
{
    return nextFile(filter);
}

QString ScriptedDialogs::saveFileName(QWidget*, const QString& filter)
{
    return nextFile(filter);
}

QString ScriptedDialogs::saveFileName(QWidget*, const QStringList& fileTypes, int& type)
{
    type = 0;
    if (!types.empty()) {
        type = types.front();
        types.pop_front();
    }
    return nextFile(fileTypes.join(QStringLiteral(";;")));
}

int ScriptedDialogs::choose(QWidget*, const QString&, const QStringList& items)
{
    offered << items;
    if (choices.empty())
        return 0;
    const int next = choices.front();
    choices.pop_front();
    return next;
}

std::optional<QString> ScriptedDialogs::askPassword(QWidget*, const QString& prompt)
{
    passwordPrompts << prompt;
    if (passwords.empty())
        return std::nullopt;
    const QString next = passwords.front();
    passwords.pop_front();
    return next;
}
