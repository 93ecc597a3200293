#pragma once
// The report buttons of the two measurement windows. Each action reads both windows through the
// workspace (creating a missing one hidden, in its start state), builds the report and saves,
// copies or prints it. `raportFarb` is true when the ink parameters window asks.

class QWidget;

namespace tiskal {

class Workspace;

/// "&zachowaj": asks for a file, replaces it or appends to it (`append`, the window's
/// "dodawaj do pliku"), and confirms. Errors are shown under the asking window's own title.
void saveReport(Workspace &workspace, QWidget *window, bool raportFarb, bool append);

/// "&kopiuj": puts the report text on the clipboard.
void copyReport(Workspace &workspace, bool raportFarb);

/// "&drukuj": asks for a printer and prints the report in columns.
void printReport(Workspace &workspace, QWidget *window, bool raportFarb);

} // namespace tiskal
