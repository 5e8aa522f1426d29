#pragma once

#include <QFile>
#include <QTemporaryDir>

#include <sys/mount.h>

// A small file system of its own (tmpfs), for a disk that fills up or media
// that are read-only. Mounting needs root; mounted() says whether it worked.
class TmpfsMount {
public:
    explicit TmpfsMount(const char* options) : opts(options)
    {
        ok = ::mount("tmpfs", QFile::encodeName(dir.path()).constData(), "tmpfs", 0, opts) == 0;
    }
    ~TmpfsMount()
    {
        if (ok)
            ::umount2(QFile::encodeName(dir.path()).constData(), MNT_DETACH);
    }
    bool mounted() const { return ok; }
    QString filePath(const QString& name) const { return dir.filePath(name); }
    bool makeReadOnly()
    {
        return ::mount(nullptr, QFile::encodeName(dir.path()).constData(), nullptr, MS_REMOUNT | MS_RDONLY, opts) == 0;
    }

private:
    QTemporaryDir dir;
    const char* opts;
    bool ok = false;
};
