#pragma once
// The printed report as data: what is printed on each line and at which character column, and
// where each item lands once the printer font's widths are known. The painter in the report UI
// only draws what placeLines() returns.

#include "report/reportdata.h"

#include <QList>
#include <QString>

#include <functional>

namespace tiskal {

/// One text printed from a character column; column 1 is the left edge of the printable area.
struct PrintItem
{
    int column = 1;
    QString text;

    friend bool operator==(const PrintItem &, const PrintItem &) = default;
};

/// The items of one line, left to right. An empty line has no items.
using PrintLine = QList<PrintItem>;

/// The title line of the printed report.
inline const QString printTitle = QStringLiteral("Raport (Tiskal 1.0)");

/// The header every printed report starts with: two empty lines, the title and its underline,
/// the tone values window's job fields ("Opis: ", "Data: ", "Maszyna: ", "Farba: ") and "Dane"
/// with its underline.
QList<PrintLine> printedHeader(const ToneReportData &tone);

/// The lines of the printed report with the columns their items start at, under the same section
/// conditions as the report text but with the printed wording (title and underlines, "Opis: ",
/// "przy kolejności drukowania: " ...). A hidden entry field of the ink parameters window is left
/// out, so its column stays blank.
QList<PrintLine> printedReport(const ReportInput &input);

/// The width of a text in columns, a column being the average character width of the font.
using TextWidth = std::function<qreal(const QString &text)>;

/// Lays the lines out as they are printed: each item goes to its column on the current line,
/// unless the text before it already reaches past that column, in which case the item starts its
/// column on a new line and the rest of the line follows it there. Returns the printed lines.
QList<PrintLine> placeLines(const QList<PrintLine> &lines, const TextWidth &textWidth);

} // namespace tiskal
