#pragma once
// The file and printer dialogs of the report actions. The workspace holds one ReportDialogs;
// the program uses the Qt dialogs, tests install their own to choose a file or a PDF printer
// without a dialog.

#include <QObject>
#include <QString>

#include <memory>

class QPrinter;
class QWidget;

namespace tiskal {

class Workspace;

class ReportDialogs : public QObject
{
    Q_OBJECT

public:
    /// The save-as dialog proposing "default.txt" with the single filter "pliki tekstowe" for
    /// "*.txt"; it does not ask about an existing file. An empty result means cancelled.
    virtual QString saveFileName(QWidget *parent) = 0;
    /// The printer dialog, which sets up `printer`; false when cancelled.
    virtual bool preparePrinter(QPrinter &printer, QWidget *parent) = 0;
};

/// The Qt file dialog and print dialog.
class QtReportDialogs : public ReportDialogs
{
    Q_OBJECT

public:
    QString saveFileName(QWidget *parent) override;
    bool preparePrinter(QPrinter &printer, QWidget *parent) override;
};

/// The workspace's report dialogs; the Qt ones unless others were installed.
ReportDialogs &reportDialogs(Workspace &workspace);

/// Replaces the workspace's report dialogs; the workspace owns them from now on.
void setReportDialogs(Workspace &workspace, std::unique_ptr<ReportDialogs> dialogs);

} // namespace tiskal
