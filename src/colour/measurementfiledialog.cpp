/*
 * Supplies the colour measurement window's open-file dialog through the workspace: the Qt version
 * asks for a file filtered by CGATS extensions, and the two free functions fetch the workspace's
 * dialog or hand it a replacement.
 */
#include "colour/measurementfiledialog.h"

#include "shell/workspace.h"

#include <QFileDialog>

namespace tiskal {

QString QtMeasurementFileDialog::openMeasurementsName(QWidget *parent)
{
    // The empty title and start directory leave both to Qt; the second filter lets any file be
    // chosen.
    return QFileDialog::getOpenFileName(
        parent, QString(), QString(),
        QStringLiteral("Pomiary CGATS (*.txt *.cgats *.it8 *.cie);;Wszystkie pliki (*)"));
}

MeasurementFileDialog &measurementFileDialog(Workspace &workspace)
{
    return workspaceService<MeasurementFileDialog, QtMeasurementFileDialog>(workspace);
}

void setMeasurementFileDialog(Workspace &workspace, std::unique_ptr<MeasurementFileDialog> dialog)
{
    setWorkspaceService(workspace, std::move(dialog));
}

} // namespace tiskal
