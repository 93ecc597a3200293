#pragma once
// Stand-in measurement windows and scripted report dialogs for testing the report actions
// without the real windows.

#include "report/reportdata.h"
#include "report/reportdialogs.h"
#include "reportfixtures.h"
#include "shell/workspace.h"

#include <QPageSize>
#include <QPrinter>
#include <QWidget>

namespace tiskal::test {

class StandInTone : public QWidget, public WorkspaceWindow, public ToneReportSource
{
public:
    ToneReportData toneReportData() const override { return data; }
    ToneReportData data = toneFilled();
};

class StandInInk : public QWidget, public WorkspaceWindow, public InkReportSource
{
public:
    InkReportData inkReportData() const override { return data; }
    InkReportData data = inkStartState();
};

inline void registerStandIns(Workspace &workspace)
{
    workspace.registerCalculator(Calculator::Tone, [](Workspace &) -> QWidget * { return new StandInTone; });
    workspace.registerCalculator(Calculator::Ink, [](Workspace &) -> QWidget * { return new StandInInk; });
}

/// Answers the save-as dialog with `fileName` (empty: cancelled) and the printer dialog with a
/// PDF printer writing `pdfFile` (empty: cancelled).
class ScriptedReportDialogs : public ReportDialogs
{
public:
    QString saveFileName(QWidget *) override
    {
        ++saveDialogs;
        return fileName;
    }
    bool preparePrinter(QPrinter &printer, QWidget *) override
    {
        ++printDialogs;
        if (pdfFile.isEmpty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfFile);
        printer.setPageSize(pageSize);
        return true;
    }

    QString fileName;
    QString pdfFile;
    QPageSize pageSize{QPageSize::A4};
    int saveDialogs = 0;
    int printDialogs = 0;
};

inline ScriptedReportDialogs *installScriptedReportDialogs(Workspace &workspace)
{
    auto dialogs = std::make_unique<ScriptedReportDialogs>();
    ScriptedReportDialogs *raw = dialogs.get();
    setReportDialogs(workspace, std::move(dialogs));
    return raw;
}

} // namespace tiskal::test
