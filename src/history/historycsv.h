#pragma once
// The history's measurements as a CSV file that spreadsheet programs set to Polish open as it
// is: semicolons between fields, numbers with a decimal comma, UTF-8 with a byte order mark.

#include "history/measurement.h"

#include <QByteArray>
#include <QList>
#include <QTimeZone>

namespace tiskal {

/// A head line, then one line per measurement: zapisano (the local time of `zone`), rodzaj,
/// opis, data, maszyna, farba, then one column per value name, in the order the names first
/// appear. A value that was recorded as a number is written as that number with a decimal
/// comma ("+18%" as 18, "78,6%" as 78,6), any other as its text. A field holding a semicolon,
/// a quote or a line break stands in quotes with its quotes doubled; lines end with CR LF.
QByteArray historyCsv(const QList<Measurement> &measurements,
                      const QTimeZone &zone = QTimeZone::systemTimeZone());

} // namespace tiskal
