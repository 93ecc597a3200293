#pragma once
// The report of the job calculator: the active tab's entries and results as lines of a caption
// and what the control shows, exactly as shown, after the job fields of the tone values window
// that head every report. The window hands over a snapshot of the tab's captions and texts;
// these functions only arrange them, for the report text (saved and copied) and for printing.

#include "report/reportdata.h"
#include "report/reportprint.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tiskal {

/// A caption (access key marks included, as the control has it) and the text its control shows.
struct JobReportRow
{
    QString caption;
    QString value;
};

/// One tab as a report reads it: its visible entries and its results, top to bottom, and the
/// explanation of the overs under the results of the tab "Papier".
struct JobTabSnapshot
{
    QList<JobReportRow> entries;
    QList<JobReportRow> results;
    QString note;
};

/// The caption as it reads on screen: "&nakład (egz.):" gives "nakład (egz.):", "&&" gives "&".
QString withoutAccessKey(const QString &caption);

/// The cells of the report lines: each entry as caption and value, an empty line, an empty
/// line and "Wyniki" as in the measurement reports, each result as caption and value, and the
/// note as a line of its own when there is one.
QList<QStringList> jobReportRows(const JobTabSnapshot &tab);

/// The report text: the header lines of every report (reportHeader()), then the rows, each
/// line ended by a CR and its cells separated by tabs.
QString jobReport(const ToneReportData &tone, const JobTabSnapshot &tab);

/// The printed report: the printed header (printedHeader()), the entries with the values in a
/// column of their own, "Wyniki" underlined, the results and the note.
QList<PrintLine> printedJobReport(const ToneReportData &tone, const JobTabSnapshot &tab);

} // namespace tiskal
