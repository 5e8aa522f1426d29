#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

// A CUPS scheduler of the test's own: its configuration, spool and socket in a
// temporary folder, and a queue "rostera-test" (also the default) whose device
// keeps each job's data in jobs/N. Needs cupsd and root; available() says why not.
class CupsScheduler {
public:
    CupsScheduler()
    {
        if (!QFile::exists(QStringLiteral("/usr/sbin/cupsd"))) {
            why = QStringLiteral("cupsd is not installed (Debian package cups-daemon)");
            return;
        }
        if (geteuid() != 0) {
            why = QStringLiteral("cupsd runs its backends as root only when started by root");
            return;
        }
        configure();
        daemon.start(QStringLiteral("/usr/sbin/cupsd"), {QStringLiteral("-f"), QStringLiteral("-c"), path(u"cupsd.conf"),
                                                         QStringLiteral("-s"), path(u"cups-files.conf")});
        if (!QTest::qWaitFor([&] { return QFile::exists(socket()); }, 10000)) {
            why = QStringLiteral("cupsd did not start: ") + QString::fromLocal8Bit(daemon.readAllStandardError());
            return;
        }
        const int added = run(QStringLiteral("lpadmin"), {QStringLiteral("-p"), QStringLiteral("rostera-test"), QStringLiteral("-E"),
                                                          QStringLiteral("-v"), QStringLiteral("save:") + path(u"jobs"), QStringLiteral("-m"), QStringLiteral("raw")});
        if (added != 0 || run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), QStringLiteral("rostera-test")}) != 0)
            why = QStringLiteral("lpadmin could not add the queue");
    }
    ~CupsScheduler()
    {
        daemon.terminate();
        daemon.waitForFinished(5000);
    }

    bool available() const { return why.isEmpty(); }
    const QString& unavailableBecause() const { return why; }
    QString socket() const { return dir.filePath(QStringLiteral("cups.sock")); }
    // The data of the n-th job (1-based) once the queue has written it whole; empty after the timeout.
    QByteArray job(int n) const
    {
        const QString file = dir.filePath(QStringLiteral("jobs.%1").arg(n));
        QTest::qWaitFor([&] { return QFile::exists(file + QStringLiteral(".done")); }, 30000);
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // How many jobs the queue has written.
    int jobCount() const
    {
        return int(QDir(dir.path()).entryList({QStringLiteral("jobs.*.done")}, QDir::Files).size());
    }
    // The scheduler's log, where each job's options stand.
    QString log() const
    {
        QFile f(dir.filePath(QStringLiteral("error_log")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private:
    QString path(const char16_t* name) const { return dir.filePath(QString::fromUtf16(name)); }
    void write(const char16_t* name, const QString& text, QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner)
    {
        QFile f(path(name));
        f.open(QIODevice::WriteOnly);
        f.write(text.toUtf8());
        f.close();
        f.setPermissions(permissions);
    }
    void configure()
    {
        for (const char* sub : {"spool", "tmp", "cache", "state", "bin/backend"})
            QDir(dir.path()).mkpath(QString::fromLatin1(sub));
        QFile::link(QStringLiteral("/usr/lib/cups/daemon"), path(u"bin/daemon"));
        QFile::link(QStringLiteral("/usr/lib/cups/filter"), path(u"bin/filter"));
        write(u"cupsd.conf", QStringLiteral("Listen %1\nLogLevel debug\nDefaultAuthType None\nWebInterface No\n"
                                            "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                            "<Policy default>\n  <Limit All>\n    Order deny,allow\n    Allow all\n  </Limit>\n</Policy>\n")
                                 .arg(socket()));
        write(u"cups-files.conf", QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nTempDir %1/tmp\nCacheDir %1/cache\n"
                                                 "StateDir %1/state\nServerBin %1/bin\nDataDir /usr/share/cups\n"
                                                 "ErrorLog %1/error_log\nAccessLog %1/access_log\nPageLog %1/page_log\n")
                                      .arg(dir.path()));
        // Run as root (owner-only), it keeps job N in jobs.N, then marks it done.
        write(u"bin/backend/save", QStringLiteral("#!/bin/sh\n[ $# -eq 0 ] && { echo 'direct save \"Unknown\" \"Save\"'; exit 0; }\n"
                                                  "out=\"${DEVICE_URI#save:}.$1\"\ncat \"${6:--}\" > \"$out\" && touch \"$out.done\"\n"),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    int run(const QString& program, const QStringList& arguments)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("CUPS_SERVER"), socket());
        p.setProcessEnvironment(env);
        p.start(program, arguments);
        p.waitForFinished(20000);
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

    QTemporaryDir dir;
    QProcess daemon;
    QString why;
};
