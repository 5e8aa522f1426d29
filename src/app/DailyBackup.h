#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <thread>

class Dialogs;

// The day's first backup, made in the background on a connection of its own
// once started (the window up), so a large roster never holds the window back.
// A failure is told on stderr and in a message box. The program waits for it
// at its end: a normal exit never cuts a backup short (and one cut short by a
// crash stays a temporary file, never a backup).
class DailyBackup : public QObject {
public:
    DailyBackup(const QString& rosterPath, const QByteArray& key, Dialogs& dialogs);
    ~DailyBackup() override;

    void start();

private:
    void report(const QString& failure);

    QString path;
    QByteArray password;
    Dialogs& dialogs;
    std::thread worker;
};
