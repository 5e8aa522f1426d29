#pragma once

#include <QString>

class QWidget;

// Message boxes go through this interface so that tests can answer them.
class Dialogs {
public:
    enum class Buttons { Ok, YesNo };
    enum class Answer { Ok, Yes, No };

    virtual ~Dialogs() = default;
    // A message titled "メッセージ", without an icon.
    virtual Answer message(QWidget* parent, const QString& text, Buttons buttons = Buttons::Ok) = 0;
};

// The real, modal message boxes.
class MessageBoxDialogs : public Dialogs {
public:
    Answer message(QWidget* parent, const QString& text, Buttons buttons = Buttons::Ok) override;
};
