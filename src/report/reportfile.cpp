#include "report/reportfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tiskal {

std::optional<QString> writeReportFile(const QString &path, const QByteArray &bytes, SaveMode mode)
{
    QByteArray content;
    if (mode == SaveMode::Append && QFileInfo(path).isFile()) {
        QFile old(path);
        if (!old.open(QIODevice::ReadOnly))
            return old.errorString();
        content = old.readAll();
        if (old.error() != QFileDevice::NoError)
            return old.errorString();
    }
    content += bytes;

    // Unbuffered, and every write checked: a buffered QSaveFile whose final flush comes up short
    // (a full disk) still commits, putting a cut file in place of the old one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    for (qsizetype done = 0; done < content.size();) {
        const qint64 written = file.write(content.constData() + done, content.size() - done);
        if (written <= 0) {
            const QString error = file.errorString();
            file.cancelWriting();
            return error;
        }
        done += written;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace tiskal
