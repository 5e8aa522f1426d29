#pragma once

#include <QDir>
#include <QString>
#include <QStringList>
#include <functional>

class App;
class MainWindow;
class PictureBook;
class QWidget;
class ScriptedDialogs;

// Goes through the program as a user does, from the main window on the sample
// roster: opens each window the manual shows with sample content in it, hands
// it to the picture book, and prints the samples into PDF files of the work
// folder. A message box the tour does not expect is an error.
class WindowTour {
public:
    WindowTour(App& app, ScriptedDialogs& dialogs, PictureBook& book, const QString& workFolder);

    // The main window and the windows it opens itself.
    void mainWindows();
    // The entry window, its link and group dialogs, the import windows.
    void entryWindows();
    // The print screen, its settings, a run's progress and a page of each print type.
    void printWindows();
    // 郵便番号更新 while it reads Japan Post's file.
    void postalUpdate();

private:
    // Clicks a button of a window and returns the window it opens.
    QWidget* open(QWidget* from, const QString& button, const QString& window);
    void grabChild(QWidget* from, const QString& button, const QString& window, const QString& picture);
    void findRecord(QWidget* entry, const QString& surname, const QString& given);
    void importWindows(QWidget* entry);
    void settingsPictures(QWidget* frame);
    // A print run of the button (１件印刷 or 全件印刷) into a PDF file of the work folder.
    QString print(QWidget* frame, const QString& button, const QString& pdf);
    void printedSample(QWidget* frame, const QString& type, int steps, const QString& button, const QString& picture);
    // Grabs the window titled `title` while it is shown during `action` (a
    // progress dialog lives only inside its run); false when none was shown.
    bool grabDuring(const QString& title, const QString& picture, const std::function<void()>& action);
    // The message boxes shown since the last look: each must begin with the text expected in its place.
    void expectMessages(const QString& step, const QStringList& expected = {});

    MainWindow& main;
    ScriptedDialogs& dialogs;
    PictureBook& book;
    QDir work;
};
