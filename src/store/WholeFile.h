#pragma once

#include <QDir>
#include <QString>

// A file written whole or not at all, the one way every output of the program
// (PDF, CSV, backup, a new roster, the roster under a new password) reaches its
// place: the bytes go to a temporary file beside the target
// (".NAME.rostera-XXXXXX", owner-only), commit() syncs it, renames it over the
// target and syncs the folder, so a crash leaves the old file or the new one,
// never part of one. A target that is a symbolic link is written through: the
// file it leads to is replaced, beside itself, and the link stays.
// The temporary is held under an flock while it is written: one whose writer
// has died is a leftover, removed by the next writer in its folder.
// Failures are errno values (0 for success); the callers word them.
class WholeFile {
public:
    explicit WholeFile(const QString& target);
    ~WholeFile();  // the temporary removed unless committed
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    // Removes its folder's leftovers, then makes the temporary file.
    int create();
    int descriptor() const { return fd; }
    // Where the engine may write the file's contents itself (a backup).
    const QString& temporaryPath() const { return temporary; }
    // Over the target, or (New) only where no file has that name: EEXIST then.
    enum class Placing { Replacing, New };
    int commit(Placing placing = Placing::Replacing);
    void discard();

    const QString& target() const { return path; }

    // Temporaries of writers no longer running, and the engine's journals
    // beside them.
    static void removeLeftovers(const QDir& folder);
    // The file a path leads to through symbolic links (a link to nowhere: the
    // file it names), absolute.
    static QString throughLinks(const QString& target);

private:
    QString path;
    QString temporary;
    int fd = -1;
};
