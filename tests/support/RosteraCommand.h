#pragma once

#include <QProcess>
#include <QStringList>

// One run of the rostera program (ROSTERA_PATH) on a roster file, as from a shell.
struct CommandRun {
    int status;
    QString output, errors;
};

// ROSTERA_DB and ROSTERA_DB_KEY name the roster; extra adds or replaces variables;
// input is what standard input holds.
inline CommandRun runRostera(const QString& roster, const QByteArray& key, const QStringList& arguments,
                             const QProcessEnvironment& extra = {}, const QByteArray& input = {})
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ROSTERA_DB"), roster);
    env.insert(QStringLiteral("ROSTERA_DB_KEY"), QString::fromUtf8(key));
    env.insert(extra);
    process.setProcessEnvironment(env);
    process.start(QString::fromUtf8(ROSTERA_PATH), arguments);
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}
