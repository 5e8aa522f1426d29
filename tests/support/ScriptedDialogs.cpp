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
