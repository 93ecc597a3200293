/*
 * Builds the colour report in two shapes from the same ColourReportData. colourReportLines()
 * yields rows of cells for headedReport() to join into text. printedColourReport() places the same
 * cells at fixed print columns through tableLine(). Both take patch cells from rowCells() and SCTV
 * cells from sctvCells(), so both shapes list the same values in the same order. The job-field
 * overloads put the matching header first.
 */
#include "colour/colourreport.h"

#include "report/reporttext.h"

namespace tiskal {

namespace {

// The columns of the printed table: the row head, the three entries, the aim's three values, ΔE
// and the verdict.
constexpr int headColumn = 14;
// tableColumns[k] is the print column of the k-th cell after the head. rowCells() yields exactly
// eight cells, and tableLine() drops any beyond eight.
constexpr std::array<int, 8> tableColumns = {26, 34, 42, 50, 57, 64, 71, 77};

QString title(const ColourReportData &data)
{
    return QStringLiteral("Pomiar barwy (wzorzec: ") + data.reference + QStringLiteral(", wzór: ") +
           formulaName(data.formula) + u')';
}

const QStringList headings = {QStringLiteral("L*"),     QStringLiteral("a*"),     QStringLiteral("b*"),
                              QStringLiteral("wz. L*"), QStringLiteral("wz. a*"), QStringLiteral("wz. b*"),
                              QStringLiteral("dE"),     QStringLiteral("ocena")};

QString verdictOf(Verdict verdict)
{
    if (verdict == Verdict::None)
        return verdictText(std::nullopt);
    return verdictText(verdict == Verdict::Within);
}

// The aim's three values as lblcel_i shows them; "-" in each without an aim.
QStringList aimCells(const QString &lblcel)
{
    // Splitting on aimSeparator recovers the three values. Any other count, as for "-", gives
    // three "-" cells so the columns stay aligned.
    const QStringList cells = lblcel.split(aimSeparator);
    return cells.size() == 3 ? cells : QStringList{noValue, noValue, noValue};
}

// A patch's cells after its head.
QStringList rowCells(const ColourReportRow &row)
{
    return QStringList{row.measured.L, row.measured.a, row.measured.b} + aimCells(row.lblcel) +
           QStringList{row.lbldE, verdictOf(row.verdict)};
}

bool showsSctv(const ColourReportData &data)
{
    // Empty means paper, solid or tint lacked numbers, and "-" means no value; neither earns an
    // SCTV line.
    return !data.lblSCTV.isEmpty() && data.lblSCTV != noValue;
}

QStringList sctvCells(const ColourReportData &data)
{
    QString deviation = data.lblSCTVodch;
    // Removes the window's caption so only the signed number lands in the deviation cell.
    if (deviation.startsWith(deviationCaption))
        deviation.remove(0, deviationCaption.size());
    // A % is appended to the nominal tone to match the SCTV cell, but an empty nominal stays empty
    // rather than showing a lone %.
    return {data.nominal.isEmpty() ? QString() : data.nominal + u'%', data.lblSCTV, deviation};
}

QString countText(const QString &lblzgodnosc)
{
    // The text report prints the trimmed caption as its own cell, so only the count, such as "4 z
    // 5", goes in the next cell.
    return lblzgodnosc.startsWith(complianceCaption) ? lblzgodnosc.mid(complianceCaption.size())
                                                     : lblzgodnosc;
}

PrintLine tableLine(const QString &head, const QStringList &cells)
{
    PrintLine line;
    // The headings line passes an empty head, so nothing is placed at headColumn and the headings
    // start at their cells' columns.
    if (!head.isEmpty())
        line.append({headColumn, head});
    for (qsizetype i = 0; i < cells.size() && i < qsizetype(tableColumns.size()); ++i)
        line.append({tableColumns[std::size_t(i)], cells[i]});
    return line;
}

} // namespace

QList<QStringList> colourReportLines(const ColourReportData &data)
{
    QList<QStringList> lines;
    lines.append(QStringList());
    lines.append({title(data)});
    // The empty first cell keeps each heading above its column, since every patch line starts with
    // its name.
    lines.append(QStringList{QString()} + headings);
    for (const ColourPatch patch : colourPatches) {
        const auto i = std::size_t(patch);
        lines.append(QStringList{patchNames()[i]} + rowCells(data.rows[i]));
    }
    if (!data.lblzgodnosc.isEmpty())
        lines.append({complianceCaption.trimmed(), countText(data.lblzgodnosc)});
    if (showsSctv(data))
        lines.append(QStringList{QStringLiteral("SCTV")} + sctvCells(data));
    return lines;
}

QList<PrintLine> printedColourReport(const ColourReportData &data)
{
    QList<PrintLine> lines;
    lines.append(PrintLine());
    lines.append({{headColumn, title(data)}});
    lines.append(PrintLine());
    lines.append(tableLine(QString(), headings));
    for (const ColourPatch patch : colourPatches) {
        const auto i = std::size_t(patch);
        lines.append(tableLine(patchNames()[i], rowCells(data.rows[i])));
    }
    if (!data.lblzgodnosc.isEmpty()) {
        lines.append(PrintLine());
        // The printed report keeps the caption inside the text, as a single item at the head
        // column.
        lines.append({{headColumn, data.lblzgodnosc}});
    }
    if (showsSctv(data)) {
        lines.append(PrintLine());
        lines.append(tableLine(QStringLiteral("SCTV"), sctvCells(data)));
    }
    return lines;
}

QString colourReport(const ToneReportData &jobFields, const ColourReportData &data)
{
    return headedReport(jobFields, colourReportLines(data));
}

QList<PrintLine> printedColourReport(const ToneReportData &jobFields, const ColourReportData &data)
{
    return printedHeader(jobFields) + printedColourReport(data);
}

} // namespace tiskal
