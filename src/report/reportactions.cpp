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
    auto *tone = dynamic_cast<ToneReportSource *>(workspace.ensure(Calculator::Tone));
    auto *ink = dynamic_cast<InkReportSource *>(workspace.ensure(Calculator::Ink));
    ReportInput input;
    input.raportFarb = raportFarb;
    if (tone)
        input.tone = tone->toneReportData();
    if (ink)
        input.ink = ink->inkReportData();
    return input;
}

// Each window shows its save errors under its own title.
QString saveErrorTitle(bool raportFarb)
{
    return raportFarb ? QStringLiteral("Uwaga") : QStringLiteral("Problem");
}

} // namespace

void saveReport(Workspace &workspace, QWidget *window, bool raportFarb, bool append)
{
    const QString question =
        append ? QStringLiteral("Dodać dane do tego pliku?") : QStringLiteral("Zamienić istniejący plik?");
    const QString raport = budujRaport(readWindows(workspace, raportFarb));

    const QString path = reportDialogs(workspace).saveFileName(window);
    if (path.isEmpty())
        return;
    // A folder is no file to replace or extend: saving to it goes straight to the error.
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isDir()) {
        const QString text = QStringLiteral("Plik ") + path + QStringLiteral(" już istnieje.\r\r") + question;
        if (!workspace.dialogs().question(window, QStringLiteral("Uwaga!"), text))
            return;
    }

    const auto failure =
        writeReportFile(path, reportFileBytes(raport), append ? SaveMode::Append : SaveMode::Replace);
    if (failure) {
        workspace.dialogs().message(window, saveErrorTitle(raportFarb),
                                    QStringLiteral("Przy zapisywaniu wystąpił błąd\n") + *failure);
        return;
    }
    workspace.dialogs().message(window, QStringLiteral("Uwaga!"),
                                QStringLiteral("Dane zapisane w pliku: ") + path);
}

void copyReport(Workspace &workspace, bool raportFarb)
{
    const QString raport = budujRaport(readWindows(workspace, raportFarb));
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(raport);
}

void printReport(Workspace &workspace, QWidget *window, bool raportFarb)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!reportDialogs(workspace).preparePrinter(printer, window))
        return;
    if (const auto failure = drukujRaport(printer, readWindows(workspace, raportFarb)))
        workspace.dialogs().message(window, QStringLiteral("Problem"),
                                    QStringLiteral("Przy drukowaniu wystąpił błąd\n") + *failure);
}

} // namespace tiskal
