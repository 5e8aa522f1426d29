#include "password/Keyring.h"

#include <QEventLoop>
#include <QFileInfo>
#include <qt6keychain/keychain.h>

using namespace Qt::StringLiterals;

namespace {

const QString service = u"Rostera"_s;

QString entryOf(const QString& rosterPath)
{
    const QString real = QFileInfo(rosterPath).canonicalFilePath();
    return real.isEmpty() ? QFileInfo(rosterPath).absoluteFilePath() : real;
}

// Runs the job to its end; its error.
QKeychain::Error run(QKeychain::Job& job, const QString& rosterPath)
{
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    job.setKey(entryOf(rosterPath));
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return job.error();
}

} // namespace

namespace keyring {

bool available()
{
    QKeychain::ReadPasswordJob probe(service);
    const QKeychain::Error error = run(probe, u"/"_s);
    return error == QKeychain::NoError || error == QKeychain::EntryNotFound;
}

std::optional<QByteArray> read(const QString& rosterPath)
{
    QKeychain::ReadPasswordJob job(service);
    if (run(job, rosterPath) != QKeychain::NoError)
        return std::nullopt;
    return job.binaryData();
}

bool remember(const QString& rosterPath, const QByteArray& password)
{
    QKeychain::WritePasswordJob job(service);
    job.setBinaryData(password);
    return run(job, rosterPath) == QKeychain::NoError;
}

void forget(const QString& rosterPath)
{
    QKeychain::DeletePasswordJob job(service);
    run(job, rosterPath);
}

} // namespace keyring
