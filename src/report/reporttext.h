#pragma once
// Measurement reports. Both measurement windows hand over a snapshot of their controls
// (reportdata.h); a ReportInput joins the two snapshots with the report's source (`raportFarb`).
// reportSections() decides from the source and the three check boxes which sections appear;
// budujRaport() turns the input into the report text that is saved and copied (lines ended by a
// lone CR, cells separated by tabs), reportFileBytes() into the bytes a save writes, and
// printedReport() (reportprint.h) into the printed lines with their columns. The tone settings
// beyond the defaults (paper white, Yule-Nielsen, comparison with targets) add a cell, a title
// and a section only when they are on. Every value is copied
// as the text its control shows: nothing is parsed or reformatted here. The actions in
// reportactions.h read the windows, call these and do the saving, copying and printing.

#include "report/reportdata.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

namespace tiskal {

/// Which of the five sections a report holds; the header and the results heading always appear.
struct ReportSections
{
    bool toneDensities = false;    // A
    bool inkDensities = false;     // B
    bool toneResults = false;      // C
    bool colourParameters = false; // D
    bool inkParameters = false;    // E

    friend bool operator==(const ReportSections &, const ReportSections &) = default;
};

/// The sections of a report from the tone values window (its own data, the ink parameters when
/// its "dołączaj parametry farb" is checked) or from the ink parameters window (its own data, the
/// tone values when its "dołączaj odwzorowanie" is checked); the colour parameters only with
/// "&obliczaj parametry kolorów" checked and the ink parameters included.
ReportSections reportSections(const ReportInput &input);

/// The report text `raport`: header, sections A and B, results heading, sections C, D and E.
/// Every line ends with a CR (no line feed anywhere); cells are separated by tabs; a hidden
/// entry field of the ink parameters window gives an empty cell.
QString budujRaport(const ReportInput &input);

/// A verdict as reports write it: "w tolerancji", "poza tolerancją", or "-" without one.
QString verdictText(const std::optional<bool> &within);

/// One line of a report text: the cells separated by tabs, ended by a CR.
QString reportLine(const QStringList &cells = {});

/// The header every report starts with, from the tone values window's job fields: "opis:",
/// "data:", "maszyna", "farba:", two empty lines and "Dane" (lines ended by a CR).
QString reportHeader(const ToneReportData &tone);

/// A report of a calculator beyond the measurement windows: the header, then each of `lines` as
/// its cells through reportLine().
QString headedReport(const ToneReportData &tone, const QList<QStringList> &lines);

/// What a save writes: the report in Windows-1250 ("?" for characters it cannot hold) followed
/// by one CR LF.
QByteArray reportFileBytes(QStringView raport);

/// The heading of the paper densities' cell, with paper white.
inline const QString paperHeading = QStringLiteral("papier");
/// The title of the assessment of the increases, with comparison.
inline const QString assessmentTitle = QStringLiteral("Ocena przyrostu wartości tonalnych");

/// "Przyrost wartości tonalnych i kontrast", with "(Yule-Nielsen, n = 1,7)" after it when the
/// formula is in use.
QString toneResultsTitle(const ToneReportData &tone);

/// One row of the assessment of the increases: its caption and the texts under the two patches.
struct AssessmentRow
{
    QString caption;
    QString patch1;
    QString patch2;
};

/// The rows of the assessment of the increases, top to bottom, as the report text and the printed
/// report both show them: the targets "cel CMY" and "cel Black" with their tolerance ("16 ±3"),
/// the verdict of each colour ("w tolerancji", "poza tolerancją" or "-" without a value) and
/// "rozrzut CMY" with its limit ("5% (do 4)").
QList<AssessmentRow> assessmentRows(const ToneAssessmentReport &assessment);

/// Row captions of the colour rows, top to bottom.
inline const std::array<QString, 4> colourNames = {QStringLiteral("Cyan"), QStringLiteral("Magenta"),
                                                   QStringLiteral("Yellow"), QStringLiteral("Black")};

} // namespace tiskal
