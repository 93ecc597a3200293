#pragma once
// Writing a report file so that a failure never costs the user what the file held before.

#include <QByteArray>
#include <QString>

#include <optional>

namespace tiskal {

enum class SaveMode { Replace, Append };

/// Writes `bytes` to the file at `path`, replacing it or adding them after its last byte (a
/// missing file is created either way). The whole new content goes to a temporary file in the
/// same folder, which then takes the file's place, so on any failure the file keeps its old
/// bytes and nothing is left behind. Returns the system's description of a failure, or nothing
/// when the file was written.
std::optional<QString> writeReportFile(const QString &path, const QByteArray &bytes, SaveMode mode);

} // namespace tiskal
