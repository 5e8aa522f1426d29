#pragma once

#include "ui/Dialogs.h"

#include <QStringList>
#include <deque>

// Answers message boxes from a script and records every text shown.
class ScriptedDialogs : public Dialogs {
public:
    Answer message(QWidget* parent, const QString& text, Buttons buttons = Buttons::Ok) override;

    // The answer to the next Yes/No question (default: No).
    void answerNext(Answer answer) { answers.push_back(answer); }

    QStringList shown;

private:
    std::deque<Answer> answers;
};
