#pragma once
// The one way the program writes a file: every file it saves (settings, reports, pictures)
// goes through here, so a failure never costs the user what the file held before.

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
/// their bytes and no temporary file is left behind. Returns the system's description of a
/// failure, or nothing when every file was written.
std::optional<QString> writeFiles(const QList<FileContent> &files);

/// writeFiles() for one file.
std::optional<QString> writeFile(const QString &path, const QByteArray &bytes);

} // namespace tiskal
