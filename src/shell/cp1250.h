#pragma once
// Windows-1250 (Central European) text, the code page of the settings files and saved reports.

#include <QByteArray>
#include <QString>

namespace tiskal {

/// Encodes text in Windows-1250; a character the code page cannot hold becomes "?".
QByteArray toCp1250(QStringView text);

/// Decodes Windows-1250 bytes. Every byte decodes (the five unassigned ones to the control
/// characters of the same number), so arbitrary files can be read and reported on.
QString fromCp1250(QByteArrayView bytes);

} // namespace tiskal
