/*
 * Builds the printed report as lines of column-tagged items and places them against real font
 * widths. printedHeader and printedReport decide only the texts and their starting columns. They
 * pick sections through reportSections, so the printout follows the report text's conditions.
 * placeLines receives a width function from the printing code and breaks a line wherever an item
 * would overlap the text before it.
 */
#include "report/reportprint.h"

#include "report/reporttext.h"

namespace tiskal {

namespace {

// Captions and section titles start at column 14, which labelAt uses by default.
constexpr int leftColumn = 14;

// Column of the three density and filter columns (sections A and B).
constexpr std::array<int, 3> densityColumns = {26, 33, 40};
// Column of the paper density, with paper white.
constexpr int paperColumn = 47;
// Columns of the two patches in the assessment of the increases, wide enough for
// "poza tolerancją".
constexpr std::array<int, 2> assessmentColumns = {26, 44};

PrintLine labelAt(const QString &text, int column = leftColumn)
{
    return {{column, text}};
}

} // namespace

QList<PrintLine> printedHeader(const ToneReportData &tone)
{
    QList<PrintLine> lines;
    lines << PrintLine() << PrintLine();
    lines << labelAt(printTitle) << labelAt(QString(34, u'-')) << PrintLine();
    lines << labelAt(QStringLiteral("Opis: ") + tone.opis) << labelAt(QStringLiteral("Data: ") + tone.data)
          << labelAt(QStringLiteral("Maszyna: ") + tone.maszyna)
          << labelAt(QStringLiteral("Farba: ") + tone.farba);
    lines << PrintLine() << labelAt(QStringLiteral("Dane")) << labelAt(QStringLiteral("----"));
    return lines;
}

QList<PrintLine> printedReport(const ReportInput &input)
{
    const ToneReportData &tone = input.tone;
    const InkReportData &ink = input.ink;
    const ReportSections sections = reportSections(input);
    QList<PrintLine> lines = printedHeader(tone);

    if (sections.toneDensities) {
        lines << PrintLine() << labelAt(QStringLiteral("Gęstości optyczne pól kontrolnych")) << PrintLine();
        PrintLine heading{{densityColumns[0], tone.heading1},
                          {densityColumns[1], tone.heading2},
                          {densityColumns[2], QStringLiteral("100%")}};
        // The paper column appears in the heading and in each row only when paper white is on;
        // otherwise the rows end at column 40.
        if (tone.paper)
            heading.append({paperColumn, paperHeading});
        lines << heading;
        for (std::size_t row = 0; row < tone.rows.size(); ++row) {
            const ToneRow &values = tone.rows[row];
            PrintLine line{{leftColumn, colourNames[row]},
                           {densityColumns[0], values.density1},
                           {densityColumns[1], values.density2},
                           {densityColumns[2], values.densityS}};
            if (tone.paper)
                line.append({paperColumn, (*tone.paper)[row]});
            lines << line;
        }
    }

    if (sections.inkDensities) {
        // Hidden cells are skipped rather than printed blank. Each item carries its own column, so
        // the filters after a hidden one still land under their own headings.
        const auto densityRow = [](const QString &caption, const std::array<InkCell, 3> &cells) {
            PrintLine line{{leftColumn, caption}};
            for (std::size_t filter = 0; filter < cells.size(); ++filter) {
                if (cells[filter].visible)
                    line.append({densityColumns[filter], cells[filter].text});
            }
            return line;
        };
        // The filter heading starts at column 26 with a space. This puts C at 27, M at 34 and Y at
        // 41, each one column right of its density column.
        lines << PrintLine() << labelAt(QStringLiteral("pole apli, filtr dla"), 25)
              << labelAt(QStringLiteral(" C      M      Y"), densityColumns[0]);
        for (std::size_t row = 0; row < ink.solids.size(); ++row)
            lines << densityRow(colourNames[row], ink.solids[row]);
        for (std::size_t pair = 0; pair < ink.overprints.size(); ++pair)
            lines << densityRow(ink.pairCaptions[pair], ink.overprints[pair]);
        lines << PrintLine();
    }

    // The results heading is printed even when no result section follows it.
    lines << PrintLine() << labelAt(QStringLiteral("Wyniki")) << labelAt(QStringLiteral("------"));

    if (sections.toneResults) {
        lines << PrintLine() << labelAt(toneResultsTitle(tone)) << PrintLine();
        // Result values start two columns right of their headings: 28 under 26, 38 under 36 and 48
        // under 46.
        lines << PrintLine{{26, QStringLiteral("pow. ") + tone.heading1},
                           {36, QStringLiteral("pow. ") + tone.heading2},
                           {46, QStringLiteral("kontrast")}};
        for (std::size_t row = 0; row < tone.rows.size(); ++row) {
            const ToneRow &values = tone.rows[row];
            lines << PrintLine{{leftColumn, colourNames[row]},
                               {28, values.increase1},
                               {38, values.increase2},
                               {48, values.contrast}};
        }
        if (const std::optional<ToneAssessmentReport> &assessment = tone.assessment) {
            lines << PrintLine() << labelAt(assessmentTitle) << PrintLine();
            lines << PrintLine{{assessmentColumns[0], QStringLiteral("pow. ") + tone.heading1},
                               {assessmentColumns[1], QStringLiteral("pow. ") + tone.heading2}};
            for (const AssessmentRow &row : assessmentRows(*assessment))
                lines << PrintLine{{leftColumn, row.caption},
                                   {assessmentColumns[0], row.patch1},
                                   {assessmentColumns[1], row.patch2}};
        }
    }

    if (sections.colourParameters) {
        lines << PrintLine() << labelAt(QStringLiteral("Parametry kolorów")) << PrintLine();
        // Greyness values sit at 37, three columns right of their heading at 34. Hue error values
        // share column 26 with their heading.
        lines << PrintLine{{26, QStringLiteral("uchyb")}, {34, QStringLiteral("zszarzenie")}};
        for (std::size_t row = 0; row < ink.hueError.size(); ++row)
            lines << PrintLine{
                {leftColumn, colourNames[row]}, {26, ink.hueError[row]}, {37, ink.greyness[row]}};
    }

    if (sections.inkParameters) {
        lines << PrintLine() << labelAt(QStringLiteral("Parametry farb"))
              << labelAt(QStringLiteral("przy kolejności drukowania: ") + ink.printOrder) << PrintLine();
        // Trapping values print one column right of "przyjm.", and perlenie values two columns
        // right of their heading.
        lines << PrintLine{{26, QStringLiteral("przyjm.")}, {36, QStringLiteral("perlenie")}};
        for (std::size_t pair = 0; pair < ink.trapping.size(); ++pair)
            lines << PrintLine{
                {leftColumn, colourNames[pair]}, {27, ink.trapping[pair]}, {38, ink.perlenie[pair]}};
    }

    return lines;
}

// Positions count from zero, so column n starts at n - 1. Example: "Cyan" at column 14 starts at
// 13 and ends at 17, so an item at column 26 (start 25) stays on the line. A caption 13 columns
// wide at column 14 ends at 26, past 25, so that item and everything after it move to a new line.
QList<PrintLine> placeLines(const QList<PrintLine> &lines, const TextWidth &textWidth)
{
    // Font widths are fractions; a text that ends exactly at the next column must not count as
    // past it because of rounding.
    constexpr qreal tolerance = 1e-6;
    QList<PrintLine> placed;
    for (const PrintLine &line : lines) {
        // Each input line opens at least one output line, so empty lines survive as blank printed
        // lines.
        placed.append(PrintLine());
        qreal position = 0; // in columns from the left edge; column n starts at n - 1
        for (const PrintItem &item : line) {
            const qreal start = item.column - 1;
            if (position > start + tolerance)
                placed.append(PrintLine());
            placed.last().append(item);
            position = start + textWidth(item.text);
        }
    }
    return placed;
}

} // namespace tiskal
