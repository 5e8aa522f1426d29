#include "store/PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>

int makePrivateFolder(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (QFileInfo(absolute).isDir())
        return 0;
    const QString parent = QFileInfo(absolute).absolutePath();
    if (parent != absolute) {
        if (const int error = makePrivateFolder(parent))
            return error;
    }
    const QByteArray name = QFile::encodeName(absolute);
    if (::mkdir(name.constData(), 0700) != 0)
        return errno == EEXIST && QFileInfo(absolute).isDir() ? 0 : errno;
    return ::chmod(name.constData(), 0700) == 0 ? 0 : errno;  // the umask may have taken the owner's bits
}
