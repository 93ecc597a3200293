#include "shell/inifile.h"

#include "shell/filewriter.h"
#include "shell/numbers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>

namespace tiskal {

namespace {

// The group header a line opens, if it is one ("[tony]" gives "tony").
std::optional<QByteArray> groupOf(QByteArrayView line)
{
    const QByteArray trimmed = line.toByteArray().trimmed();
    if (!trimmed.startsWith('['))
        return std::nullopt;
    const qsizetype end = trimmed.indexOf(']');
    return end < 0 ? trimmed.mid(1) : trimmed.mid(1, end - 1);
}

} // namespace

QByteArray withIniGroup(QByteArrayView existing, const QString &group, const QList<IniEntry> &entries)
{
    const QByteArray lineEnd =
        existing.contains("\r\n") ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
    const QByteArray name = group.toLatin1();
    QByteArray section = '[' + name + ']' + lineEnd;
    for (const IniEntry &entry : entries)
        section += entry.key.toLatin1() + '=' + entry.value.toUtf8() + lineEnd;

    // The other groups keep their lines byte for byte; the group takes the place of the first
    // one of its name, or comes last.
    QList<QByteArray> lines = existing.toByteArray().split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    QByteArray result;
    bool inGroup = false;
    bool written = false;
    for (const QByteArray &line : lines) {
        if (const std::optional<QByteArray> header = groupOf(line)) {
            inGroup = *header == name;
            if (inGroup && !written) {
                result += section;
                written = true;
            }
        }
        if (!inGroup)
            result += line + '\n';
    }
    if (!written) {
        if (!result.isEmpty() && !result.endsWith(lineEnd + lineEnd))
            result += lineEnd; // a blank line between groups, as QSettings writes them
        result += section;
    }
    return result;
}

std::optional<QString> writeIniGroup(const QString &iniPath, const QString &group,
                                     const QList<IniEntry> &entries)
{
    QByteArray existing;
    QFile file(iniPath);
    if (file.exists()) {
        // Whatever else the file holds must survive; a file that cannot be read is not replaced.
        if (!file.open(QIODevice::ReadOnly))
            return file.errorString();
        existing = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return file.errorString();
        file.close();
    }
    // The user's settings folder exists only from the first save on.
    QDir().mkpath(QFileInfo(iniPath).absolutePath());
    return writeFile(iniPath, withIniGroup(existing, group, entries));
}

QString iniNumber(std::optional<double> value)
{
    if (!value)
        return QString();
    return QLocale::c().toString(*value, 'f', QLocale::FloatingPointShortest);
}

std::optional<double> iniNumberValue(const QSettings &ini, const QString &key)
{
    const QVariant value = ini.value(key);
    // A value with a comma reads as a list, which is no number either.
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return parseNumber(value.toString(), NumberFormat::c());
}

} // namespace tiskal
