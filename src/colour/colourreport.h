#pragma once
// The colour measurement's report. The window hands over a snapshot of the controls the report
// reads (ColourReportData), exactly as they show, and the tone values window's job fields head it
// as they head every report; these functions turn them into the report text that is saved and
// copied, and into the printed lines with their columns. Nothing is parsed or reformatted: every cell is a
// text the window shows, except that the report writes "dE" where the window shows "ΔE", since the saved
// file's code page (Windows-1250) has no Greek letters.

#include "colour/colourmeasurement.h"
#include "report/reportprint.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tiskal {

/// One row of the grid as a report reads it.
struct ColourReportRow
{
    LabTexts measured; // txtL_i, txta_i, txtb_i
    QString lblcel;    // the aim as shown, "56,1  -34,9  -52,5" or "-"
    QString lbldE;
    Verdict verdict = Verdict::None;
};

/// The colour measurement window as a report reads it.
struct ColourReportData
{
    QString reference; // the text of cbowzorzec
    DeltaEFormula formula = DeltaEFormula::DE00;
    PerPatch<ColourReportRow> rows;
    QString lblzgodnosc;
    QString nominal; // txtnominal
    QString lblSCTV;
    QString lblSCTVodch;
};

/// The lines after the header, each as its cells: an empty line; "Pomiar barwy (wzorzec: …, wzór:
/// dE00)"; the column headings; one line per patch (its head, the three entry texts, the aim's
/// three values, the shown ΔE and "w tolerancji", "poza tolerancją" or "-"); "w tolerancji:" with
/// the count when there is one; "SCTV" with the nominal tone, the SCTV and its deviation when the
/// SCTV shows a value.
QList<QStringList> colourReportLines(const ColourReportData &data);

/// The same lines as printed after the printed header, with the columns their items start at.
QList<PrintLine> printedColourReport(const ColourReportData &data);

/// The whole report text: the job header of the tone values window's fields (lines 1 to 7), then
/// colourReportLines(); lines end with a CR, cells are separated by tabs.
QString colourReport(const ToneReportData &jobFields, const ColourReportData &data);

/// The whole printed report: the printed header, then printedColourReport().
QList<PrintLine> printedColourReport(const ToneReportData &jobFields, const ColourReportData &data);

} // namespace tiskal
