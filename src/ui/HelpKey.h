#pragma once

#include "ui/ManualPage.h"

#include <QObject>
#include <QStringList>

class Dialogs;

// The folders the manual's pages are looked for in, the first first: the
// installed manual and the build tree's (build/bin → build/manual); the build
// tree's first for a program run from one (CMakeCache.txt beside its folder).
QStringList manualFolders(const QString& programFolder);

// F1 in any window of the program, once this exists: the page the window
// declares, opened in the desktop's browser from the first folder that holds
// it. Where none does, or the browser cannot be started, a message says so
// and names the files looked for.
class HelpKey : public QObject {
public:
    HelpKey(Dialogs& dialogs, QStringList folders);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void open(QWidget* window, ManualPage page) const;

    Dialogs& dialogs;
    const QStringList folders;
};
