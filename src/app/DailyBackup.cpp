/*
 * Runs makeDailyBackupOf on a worker thread launched by start, and the destructor joins that
 * thread, so the object outlives the backup. A DbError on the worker comes back as a queued call
 * to report, which runs on the object's own thread.
 */
#include "app/DailyBackup.h"

#include "store/Backups.h"
#include "store/DbError.h"
#include "ui/Dialogs.h"

#include <QTextStream>

using namespace Qt::StringLiterals;

DailyBackup::DailyBackup(const QString& rosterPath, const QByteArray& key, Dialogs& d)
    : path(rosterPath), password(key), dialogs(d)
{
}

DailyBackup::~DailyBackup()
{
    if (worker.joinable())
        worker.join();
}

void DailyBackup::start()
{
    worker = std::thread([this] {
        try {
            makeDailyBackupOf(path, password);
        } catch (const DbError& e) {
            const QString failure = e.message();
            // The message is copied into the lambda because the exception object is gone once the
            // queued call runs.
            QMetaObject::invokeMethod(this, [this, failure] { report(failure); }, Qt::QueuedConnection);
        }
    });
}

void DailyBackup::report(const QString& failure)
{
    const QString note = u"バックアップを作れませんでした。\n%1"_s.arg(failure);
    QTextStream(stderr) << note << Qt::endl;
    dialogs.message(nullptr, note);
}
