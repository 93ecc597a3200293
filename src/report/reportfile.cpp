/*
 * Builds a report file's whole new content in memory, with the old bytes first when appending, and
 * hands it to writeFile.
 */
#include "report/reportfile.h"

#include "shell/filewriter.h"

#include <QFile>
#include <QFileInfo>

namespace tiskal {

std::optional<QString> writeReportFile(const QString &path, const QByteArray &bytes, SaveMode mode)
{
    QByteArray content;
    if (mode == SaveMode::Append && QFileInfo(path).isFile()) {
        QFile old(path);
        if (!old.open(QIODevice::ReadOnly))
            return old.errorString();
        content = old.readAll();
        // A read failure returns before writeFile, so the existing file is never touched.
        if (old.error() != QFileDevice::NoError)
            return old.errorString();
    }
    content += bytes;
    return writeFile(path, content);
}

} // namespace tiskal
