#include "shell/filewriter.h"

#include <QSaveFile>

#include <memory>
#include <vector>

namespace tiskal {

std::optional<QString> writeFiles(const QList<FileContent> &files)
{
    std::vector<std::unique_ptr<QSaveFile>> written;
    for (const FileContent &content : files) {
        auto file = std::make_unique<QSaveFile>(content.path);
        // Unbuffered, and every write checked: a buffered QSaveFile whose final flush comes up
        // short (a full disk) still commits, putting a cut file in place of the old one.
        if (!file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return file->errorString();
        for (qsizetype done = 0; done < content.bytes.size();) {
            const qint64 count = file->write(content.bytes.constData() + done, content.bytes.size() - done);
            if (count <= 0) {
                const QString error = file->errorString();
                file->cancelWriting();
                return error;
            }
            done += count;
        }
        written.push_back(std::move(file));
    }
    for (const std::unique_ptr<QSaveFile> &file : written)
        if (!file->commit())
            return file->errorString();
    return std::nullopt;
}

std::optional<QString> writeFile(const QString &path, const QByteArray &bytes)
{
    return writeFiles({{path, bytes}});
}

} // namespace tiskal
