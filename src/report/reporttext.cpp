/*
 * Builds the plain-text measurement reports. A small writer collects lines, and each line is its
 * cells joined by tabs and ended by a lone CR. reportSections() chooses the sections from the
 * report's source and the check boxes. budujRaport() then writes the header, the data sections,
 * the results heading and the result sections, always in that order. Values go in exactly as the
 * snapshots hold them, and reportFileBytes() encodes the finished text for a save.
 */
#include "report/reporttext.h"

#include "shell/cp1250.h"

#include <QStringList>

namespace tiskal {

namespace {

constexpr QChar lineEnd = u'\r';
constexpr QChar cellSeparator = u'\t';

// Collects report text: line() with no cells adds a blank line (a lone CR), while lines() appends
// text unchanged, so that text must already end its lines with CR.
class ReportWriter
{
public:
    void line(const QStringList &cells = {}) { m_text += reportLine(cells); }
    void lines(const QString &text) { m_text += text; }
    QString text() const { return m_text; }

private:
    QString m_text;
};

// A hidden entry field still yields a cell, only empty, so the cells after it keep their columns.
QString shown(const InkCell &cell)
{
    return cell.visible ? cell.text : QString();
}

// For example "16" and "3" give "16 ±3".
QString targetText(const QString &target, const QString &tolerance)
{
    return target + QStringLiteral(" ±") + tolerance;
}

// For example "5%" and "4" give "5% (do 4)".
QString spreadText(const QString &spread, const QString &limit)
{
    return spread + QStringLiteral(" (do ") + limit + u')';
}

} // namespace

QString verdictText(const std::optional<bool> &within)
{
    if (!within)
        return QStringLiteral("-");
    return *within ? QStringLiteral("w tolerancji") : QStringLiteral("poza tolerancją");
}

QString reportLine(const QStringList &cells)
{
    // No tab follows the last cell; for example {"a", "b"} gives "a\tb\r", and an empty list gives
    // a lone CR, which is a blank line.
    return cells.join(cellSeparator) + lineEnd;
}

QString reportHeader(const ToneReportData &tone)
{
    ReportWriter header;
    header.line({QStringLiteral("opis:"), tone.opis});
    header.line({QStringLiteral("data:"), tone.data});
    header.line({QStringLiteral("maszyna"), tone.maszyna});
    header.line({QStringLiteral("farba:"), tone.farba});
    header.line();
    header.line();
    header.line({QStringLiteral("Dane")});
    return header.text();
}

QString headedReport(const ToneReportData &tone, const QList<QStringList> &lines)
{
    // The lines follow the header with nothing between them.
    QString report = reportHeader(tone);
    for (const QStringList &cells : lines)
        report += reportLine(cells);
    return report;
}

QString toneResultsTitle(const ToneReportData &tone)
{
    const QString title = QStringLiteral("Przyrost wartości tonalnych i kontrast");
    // An empty yuleN means the formula is not in use, so the title stays bare.
    if (tone.yuleN.isEmpty())
        return title;
    return title + QStringLiteral(" (Yule-Nielsen, n = ") + tone.yuleN + u')';
}

QList<AssessmentRow> assessmentRows(const ToneAssessmentReport &assessment)
{
    QList<AssessmentRow> rows;
    // The two target rows come first, CMY then Black; each patch's target is paired with that same
    // patch's tolerance.
    for (const auto &[caption, targets] : {std::pair{QStringLiteral("cel CMY"), assessment.targetCmy},
                                           std::pair{QStringLiteral("cel Black"), assessment.targetBlack}})
        rows.append({caption, targetText(targets[0], assessment.tolerance[0]),
                     targetText(targets[1], assessment.tolerance[1])});
    // One verdict row per entry of withinTolerance, captioned by its index into colourNames, which
    // holds four names.
    for (std::size_t colour = 0; colour < assessment.withinTolerance.size(); ++colour)
        rows.append({colourNames[colour], verdictText(assessment.withinTolerance[colour][0]),
                     verdictText(assessment.withinTolerance[colour][1])});
    // The spread row always comes last, with each patch's spread beside its own limit.
    rows.append({QStringLiteral("rozrzut CMY"), spreadText(assessment.spread[0], assessment.spreadLimit[0]),
                 spreadText(assessment.spread[1], assessment.spreadLimit[1])});
    return rows;
}

ReportSections reportSections(const ReportInput &input)
{
    // A tone report always has its tone sections and an ink report gets them only with
    // includeTone; the ink sections mirror this. For example raportFarb false with includeInk true
    // turns both on.
    const bool tone = !input.raportFarb || input.ink.includeTone;
    const bool ink = input.raportFarb || input.tone.includeInk;
    // The values follow the field order of ReportSections; colour parameters need the ink sections
    // on and their own flag set.
    return {tone, ink, tone, ink && input.ink.colourParameters, ink};
}

QString budujRaport(const ReportInput &input)
{
    const ToneReportData &tone = input.tone;
    const InkReportData &ink = input.ink;
    const ReportSections sections = reportSections(input);
    ReportWriter report;
    // The header comes in as finished text because reportHeader() already ends each of its lines.
    report.lines(reportHeader(tone));

    if (sections.toneDensities) {
        report.line();
        report.line({QStringLiteral("Gęstości optyczne pól kontrolnych")});
        // The paper column is added to the heading and to every row together, so the heading and
        // the rows keep the same cell count.
        QStringList heading = {QString(), tone.heading1, tone.heading2, QStringLiteral("100%")};
        if (tone.paper)
            heading << paperHeading;
        report.line(heading);
        for (std::size_t row = 0; row < tone.rows.size(); ++row) {
            const ToneRow &values = tone.rows[row];
            QStringList cells = {colourNames[row], values.density1, values.density2, values.densityS};
            if (tone.paper)
                cells << (*tone.paper)[row];
            report.line(cells);
        }
    }

    if (sections.inkDensities) {
        report.line();
        report.line({QString(), QStringLiteral("pole apli, filtr dla")});
        report.line({QString(), QStringLiteral("C"), QStringLiteral("M"), QStringLiteral("Y")});
        // Solid rows take their captions from colourNames by index, and overprint rows from
        // pairCaptions.
        for (std::size_t row = 0; row < ink.solids.size(); ++row) {
            const auto &cells = ink.solids[row];
            report.line({colourNames[row], shown(cells[0]), shown(cells[1]), shown(cells[2])});
        }
        for (std::size_t pair = 0; pair < ink.overprints.size(); ++pair) {
            const auto &cells = ink.overprints[pair];
            report.line({ink.pairCaptions[pair], shown(cells[0]), shown(cells[1]), shown(cells[2])});
        }
    }

    // The results heading is written even when no result section follows it.
    report.line();
    report.line();
    report.line({QStringLiteral("Wyniki")});

    if (sections.toneResults) {
        report.line();
        report.line({toneResultsTitle(tone)});
        report.line({QString(), QStringLiteral("pow. ") + tone.heading1,
                     QStringLiteral("pow. ") + tone.heading2, QStringLiteral("kontrast")});
        for (std::size_t row = 0; row < tone.rows.size(); ++row) {
            const ToneRow &values = tone.rows[row];
            report.line({colourNames[row], values.increase1, values.increase2, values.contrast});
        }
        // The assessment block appears only when the tone snapshot carries an assessment.
        if (const std::optional<ToneAssessmentReport> &assessment = tone.assessment) {
            report.line();
            report.line({assessmentTitle});
            report.line({QString(), QStringLiteral("pow. ") + tone.heading1,
                         QStringLiteral("pow. ") + tone.heading2});
            for (const AssessmentRow &row : assessmentRows(*assessment))
                report.line({row.caption, row.patch1, row.patch2});
        }
    }

    if (sections.colourParameters) {
        report.line();
        report.line({QStringLiteral("Parametry kolorów")});
        report.line({QString(), QStringLiteral("uchyb"), QStringLiteral("zszarzenie")});
        for (std::size_t row = 0; row < ink.hueError.size(); ++row)
            report.line({colourNames[row], ink.hueError[row], ink.greyness[row]});
    }

    if (sections.inkParameters) {
        report.line();
        report.line({QStringLiteral("Parametry farb")});
        // The print order fills a single cell on a line of its own.
        report.line({QStringLiteral("kolejność drukowania: ") + ink.printOrder});
        report.line({QString(), QStringLiteral("przyjm."), QStringLiteral("perlenie")});
        // The rows carry the overprint pairs 1 to 3 but are captioned with the ink names.
        for (std::size_t pair = 0; pair < ink.trapping.size(); ++pair)
            report.line({colourNames[pair], ink.trapping[pair], ink.perlenie[pair]});
    }

    return report.text();
}

QByteArray reportFileBytes(QStringView raport)
{
    // The text is encoded as Windows-1250, and only this final ending is CR LF; the lines inside
    // keep their lone CRs.
    return toCp1250(raport) + QByteArrayLiteral("\r\n");
}

} // namespace tiskal
