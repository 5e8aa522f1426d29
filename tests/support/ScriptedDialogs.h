#pragma once

#include "ui/Dialogs.h"

#include <QStringList>
#include <deque>

// Answers message boxes from a script and records every text shown.
class ScriptedDialogs : public Dialogs {
public:
    Answer message(QWidget* parent, const QString& text, Buttons buttons = Buttons::Ok) override;
    QString openFileName(QWidget* parent, const QString& filter) override;
    // The next scripted file's lines, each a file.
    QStringList openFileNames(QWidget* parent, const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& filter) override;
    // The next scripted file, of the type scripted next (default: the first).
    QString saveFileName(QWidget* parent, const QStringList& types, int& type) override;
    // Chooses the item scripted next (default: the first); records the items offered.
    int choose(QWidget* parent, const QString& prompt, const QStringList& items) override;
    // Types the password scripted next (default: none, as when cancelled); records the prompt.
    std::optional<QString> askPassword(QWidget* parent, const QString& prompt) override;

    // The answer to the next Yes/No question (default: No).
    void answerNext(Answer answer) { answers.push_back(answer); }
    // The file the next file dialog returns (default: none, as when cancelled).
    void chooseFileNext(const QString& path) { files.push_back(path); }
    // The file type the next save dialog with types returns.
    void chooseTypeNext(int type) { types.push_back(type); }

    QStringList shown;
    QStringList fileFilters;  // the filter of every file dialog shown
    std::deque<int> choices;
    QList<QStringList> offered;  // the items of every choice shown
    std::deque<QString> passwords;
    QStringList passwordPrompts;

private:
    QString nextFile(const QString& filter);

    std::deque<Answer> answers;
    std::deque<QString> files;
    std::deque<int> types;
};
