#pragma once
// The one way the program writes a file: every file it saves (settings, reports, pictures)
// goes through here, so a failure never costs the user what the file held before.
//
// Each file's content goes to a temporary file with a short name of its own in the target's
// folder (so a target whose name is as long as the file system allows still has room for it),
// written unbuffered with every write checked, then synced; only when every file of the call
// is complete on disk do they take the places of the old files, one rename each. When a later
// rename fails, the files already renamed get their old content back, so a call either changes
// all its files or none. The folders are synced after the renames.

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace tiskal {

/// A file's path and the whole content it is to hold.
struct FileContent
{
    QString path;
    QByteArray bytes;
};

/// Writes each file's whole content to a temporary file in its folder, and only when all of
/// them are complete puts them in place of the old files. On any failure the old files keep
/// their bytes and no temporary file is left behind. A replaced file's permissions
/// (and, where allowed, its owner) carry over to the new one; a new file gets 0666 less the umask. A path
/// that is a symbolic link writes the file it points to. Returns the system's description of a
/// failure, or nothing when every file was written.
std::optional<QString> writeFiles(const QList<FileContent> &files);

/// writeFiles() for one file.
std::optional<QString> writeFile(const QString &path, const QByteArray &bytes);

/// A write beyond the process's file size limit (ulimit -f) raises SIGXFSZ, which ends the
/// program without a word. With the signal ignored the write fails with "File too large"
/// instead, and the writer reports it like any other failure. Call once at start-up.
void ignoreFileSizeLimitSignal();

} // namespace tiskal
