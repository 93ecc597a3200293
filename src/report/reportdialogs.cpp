#include "report/reportdialogs.h"

#include "shell/workspace.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace tiskal {

QString QtReportDialogs::saveFileName(QWidget *parent)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The report action asks about an existing file itself, with its own wording.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // The filter reads "pliki tekstowe"; its pattern is not spelled out beside it.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilter(QStringLiteral("pliki tekstowe (*.txt)"));
    dialog.selectFile(QStringLiteral("default.txt"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

bool QtReportDialogs::preparePrinter(QPrinter &printer, QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

ReportDialogs &reportDialogs(Workspace &workspace)
{
    return workspaceService<ReportDialogs, QtReportDialogs>(workspace);
}

void setReportDialogs(Workspace &workspace, std::unique_ptr<ReportDialogs> dialogs)
{
    setWorkspaceService(workspace, std::move(dialogs));
}

} // namespace tiskal
