#pragma once

#include <QString>

// Makes a folder of the program's data (the roster's folder, its backups, the
// postal data) with every missing level owner-only (0700) whatever the umask,
// as the files in them are. A folder already there is left as it is.
// Returns 0, or the errno of the level that could not be made.
int makePrivateFolder(const QString& path);
