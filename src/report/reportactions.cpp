/*
 * Turns the report buttons into actions. readWindows snapshots the tone and ink windows into a
 * ReportInput, budujRaport or printedReport turns it into text or lines, and the generic save,
 * copy and print helpers deliver the result. Saving and printing go through the workspace's
 * ReportDialogs, so the file and printer dialogs can be replaced. Every failure is shown through
 * the workspace's dialogs and is not returned.
 */
#include "report/reportactions.h"

#include "report/reportdialogs.h"
#include "report/reportfile.h"
#include "report/reportprinting.h"
#include "report/reporttext.h"
#include "shell/workspace.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrinter>
#include <QWidget>

namespace tiskal {

namespace {

// The report always reads both windows; one that does not exist yet is created hidden, in its
// start state.
ReportInput readWindows(Workspace &workspace, bool raportFarb)
{
    ReportInput input;
    input.raportFarb = raportFarb;
    input.tone = toneJobFields(workspace);
    // If the ink window is missing or is not an InkReportSource, input.ink keeps its defaults:
    // every cell is hidden and both flags are false.
    if (auto *ink = dynamic_cast<InkReportSource *>(workspace.ensure(Calculator::Ink)))
        input.ink = ink->inkReportData();
    return input;
}

// Each window shows its save errors under its own title.
QString saveErrorTitle(bool raportFarb)
{
    return raportFarb ? QStringLiteral("Uwaga") : QStringLiteral("Problem");
}

} // namespace

ToneReportData toneJobFields(Workspace &workspace)
{
    auto *tone = dynamic_cast<ToneReportSource *>(workspace.ensure(Calculator::Tone));
    // The same fallback applies here: a failed cast yields an empty default ToneReportData.
    return tone ? tone->toneReportData() : ToneReportData();
}

void saveReportText(Workspace &workspace, QWidget *window, const QString &raport, bool append,
                    const QString &errorTitle)
{
    const QString question =
        append ? QStringLiteral("Dodać dane do tego pliku?") : QStringLiteral("Zamienić istniejący plik?");
    const QString path = reportDialogs(workspace).saveFileName(window);
    // An empty path means the dialog was cancelled, so nothing is written or shown.
    if (path.isEmpty())
        return;
    // A folder is no file to replace or extend: saving to it goes straight to the error.
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isDir()) {
        const QString text = QStringLiteral("Plik ") + path + QStringLiteral(" już istnieje.\r\r") + question;
        // Declining the question ends the action silently and leaves the file untouched.
        if (!workspace.dialogs().question(window, QStringLiteral("Uwaga!"), text))
            return;
    }

    // The append flag picks the SaveMode, so writeReportFile puts the old content in front of the
    // new bytes.
    const auto failure =
        writeReportFile(path, reportFileBytes(raport), append ? SaveMode::Append : SaveMode::Replace);
    if (failure) {
        workspace.dialogs().message(window, errorTitle,
                                    QStringLiteral("Przy zapisywaniu wystąpił błąd\n") + *failure);
        return;
    }
    workspace.dialogs().message(window, QStringLiteral("Uwaga!"),
                                QStringLiteral("Dane zapisane w pliku: ") + path);
}

void copyReportText(const QString &raport)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(raport);
}

void printReportLines(Workspace &workspace, QWidget *window, const QList<PrintLine> &lines)
{
    QPrinter printer(QPrinter::HighResolution);
    // A cancelled printer dialog ends the action without any message.
    if (!reportDialogs(workspace).preparePrinter(printer, window))
        return;
    // printLines returns a description only on failure; a successful print is not confirmed.
    if (const auto failure = printLines(printer, lines))
        workspace.dialogs().message(window, QStringLiteral("Problem"),
                                    QStringLiteral("Przy drukowaniu wystąpił błąd\n") + *failure);
}

void saveReport(Workspace &workspace, QWidget *window, bool raportFarb, bool append)
{
    saveReportText(workspace, window, budujRaport(readWindows(workspace, raportFarb)), append,
                   saveErrorTitle(raportFarb));
}

void copyReport(Workspace &workspace, bool raportFarb)
{
    copyReportText(budujRaport(readWindows(workspace, raportFarb)));
}

void printReport(Workspace &workspace, QWidget *window, bool raportFarb)
{
    printReportLines(workspace, window, printedReport(readWindows(workspace, raportFarb)));
}

} // namespace tiskal
