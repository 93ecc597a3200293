#pragma once
// Drawing the printed report on a printer.

#include "report/reportdata.h"
#include "report/reportprint.h"

#include <QString>

#include <optional>

class QPrinter;

namespace tiskal {

/// `drukujRaport`: prints the report as one job in the printer's default font, a column being
/// the font's average character width, with a new page only where the lines do not fit. Returns
/// a description of the failure, or nothing when the job was sent.
std::optional<QString> drukujRaport(QPrinter &printer, const ReportInput &input);

/// Prints any report's lines the same way, as one job.
std::optional<QString> printLines(QPrinter &printer, const QList<PrintLine> &lines);

} // namespace tiskal
