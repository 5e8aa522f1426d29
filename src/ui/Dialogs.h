#pragma once

#include <QStringList>
#include <optional>

class QWidget;

// Message boxes go through this interface so that tests can answer them.
class Dialogs {
public:
    enum class Buttons { Ok, YesNo };
    enum class Answer { Ok, Yes, No };

    virtual ~Dialogs() = default;
    // A message titled "メッセージ", without an icon.
    virtual Answer message(QWidget* parent, const QString& text, Buttons buttons = Buttons::Ok) = 0;
    // The file chosen in an open or a save dialog (filter like "ＣＳＶファイル(*.csv)");
    // empty when the user cancels. The save dialog asks before replacing a file.
    virtual QString openFileName(QWidget* parent, const QString& filter) = 0;
    // Several files chosen in an open dialog; empty when the user cancels.
    virtual QStringList openFileNames(QWidget* parent, const QString& filter) = 0;
    virtual QString saveFileName(QWidget* parent, const QString& filter) = 0;
    // The same with a choice of file types; type is set to the index of the one chosen.
    virtual QString saveFileName(QWidget* parent, const QStringList& types, int& type) = 0;
    // One of the items chosen from a short list under the prompt; -1 when the user cancels.
    virtual int choose(QWidget* parent, const QString& prompt, const QStringList& items) = 0;
    // A password typed (masked) under the prompt; nullopt when the user cancels.
    virtual std::optional<QString> askPassword(QWidget* parent, const QString& prompt) = 0;
};

// The real, modal message boxes.
class MessageBoxDialogs : public Dialogs {
public:
    Answer message(QWidget* parent, const QString& text, Buttons buttons = Buttons::Ok) override;
    QString openFileName(QWidget* parent, const QString& filter) override;
    QStringList openFileNames(QWidget* parent, const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& filter) override;
    QString saveFileName(QWidget* parent, const QStringList& types, int& type) override;
    int choose(QWidget* parent, const QString& prompt, const QStringList& items) override;
    std::optional<QString> askPassword(QWidget* parent, const QString& prompt) override;
};
