#pragma once
// The open-file dialog of "w&czytaj…" in the colour measurement window. The workspace holds one;
// tests install their own.

#include <QObject>
#include <QString>

#include <memory>

class QWidget;

namespace tiskal {

class Workspace;

class MeasurementFileDialog : public QObject
{
    Q_OBJECT

public:
    /// The measurement file to read; empty when cancelled.
    virtual QString openMeasurementsName(QWidget *parent) = 0;
};

/// The Qt file dialog with the filter "Pomiary CGATS (*.txt *.cgats *.it8 *.cie);;Wszystkie pliki (*)".
class QtMeasurementFileDialog : public MeasurementFileDialog
{
    Q_OBJECT

public:
    QString openMeasurementsName(QWidget *parent) override;
};

MeasurementFileDialog &measurementFileDialog(Workspace &workspace);
/// Replaces the workspace's measurement file dialog; the workspace owns it from now on.
void setMeasurementFileDialog(Workspace &workspace, std::unique_ptr<MeasurementFileDialog> dialog);

} // namespace tiskal
