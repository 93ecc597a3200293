#pragma once
// The report buttons of the two measurement windows. Each action reads both windows through the
// workspace (creating a missing one hidden, in its start state), builds the report and saves,
// copies or prints it. `raportFarb` is true when the ink parameters window asks.
//
// Other calculators with a report of their own build its text and printed lines themselves
// (starting with reportHeader() and printedHeader(), from toneJobFields()) and hand them to
// saveReportText(), copyReportText() and printReportLines(), which save, copy and print them
// exactly as the measurement windows' reports are.

#include "report/reportdata.h"
#include "report/reportprint.h"

#include <QList>
#include <QString>

class QWidget;

namespace tiskal {

class Workspace;

/// The tone values window as a report reads it; its job fields (description, date, machine,
/// ink) head every report. The window is created hidden, in its start state, when it does not
/// exist.
ToneReportData toneJobFields(Workspace &workspace);

/// Saves a report text as "&zachowaj" does: asks for a file, asks before replacing or
/// appending to an existing one (`append`, the window's "dodawaj do pliku"), writes the text
/// in Windows-1250 followed by CR LF and confirms. A failure is shown under `errorTitle`.
void saveReportText(Workspace &workspace, QWidget *window, const QString &raport, bool append,
                    const QString &errorTitle);

/// Puts a report text on the clipboard, as "&kopiuj" does.
void copyReportText(const QString &raport);

/// Asks for a printer and prints the lines as one job, as "&drukuj" does.
void printReportLines(Workspace &workspace, QWidget *window, const QList<PrintLine> &lines);

/// "&zachowaj": asks for a file, replaces it or appends to it (`append`, the window's
/// "dodawaj do pliku"), and confirms. Errors are shown under the asking window's own title.
void saveReport(Workspace &workspace, QWidget *window, bool raportFarb, bool append);

/// "&kopiuj": puts the report text on the clipboard.
void copyReport(Workspace &workspace, bool raportFarb);

/// "&drukuj": asks for a printer and prints the report in columns.
void printReport(Workspace &workspace, QWidget *window, bool raportFarb);

} // namespace tiskal
