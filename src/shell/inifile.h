#pragma once
// One group of "tiskal.ini", the INI file beside the two settings files that holds the settings
// going beyond them (each calculator keeps its own group: [tony], [barwa]). A calculator replaces
// its group and nothing else: every other line of the file stays byte for byte, so groups written
// by other calculators, or by a newer program, survive. Numbers are written with a point and read
// back exactly.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

class QSettings;

namespace tiskal {

/// The file that holds the settings beyond the two settings files, in the settings folder.
inline const QString iniFileName = QStringLiteral("tiskal.ini");

/// One line "key=value" of a group.
struct IniEntry
{
    QString key;
    QString value;
};

/// `existing` (the INI file as it is, possibly empty) with its group `group` replaced by
/// `entries`; every other line stays as it was. The group takes the place of the first group of
/// that name, or comes last after a blank line. Lines end as the file's do (CR LF or LF).
QByteArray withIniGroup(QByteArrayView existing, const QString &group, const QList<IniEntry> &entries);

/// Writes `entries` as the group `group` of the INI file, keeping its other groups, through the
/// program's file writer; the folder is made if missing. A file that exists but cannot be read is
/// not replaced. The system's description of a failure, or nothing.
std::optional<QString> writeIniGroup(const QString &iniPath, const QString &group,
                                     const QList<IniEntry> &entries);

/// A number as the INI file holds it: the shortest digits with a point that read back as the same
/// double, never with an exponent; the empty text for no value.
QString iniNumber(std::optional<double> value);

/// The number of `key` in the current group of `ini`, or nothing when it is missing, empty or no
/// number.
std::optional<double> iniNumberValue(const QSettings &ini, const QString &key);

} // namespace tiskal
