#pragma once
// The chart window frmwykres: the tone value increases of the four colours against the nominal
// tone value, as the tone values window shows them. That window owns it (one at a time), hands it
// new ToneChartData after every recomputation and closes it when it closes itself. "&kopiuj"
// puts the picture on the clipboard, "&zapisz…" saves it as PNG through the program's file writer.

#include "tone/toneassessment.h"

#include <QObject>
#include <QWidget>

#include <memory>

class QPushButton;

namespace tiskal {

class Workspace;

/// The save-as dialog of the chart. The workspace holds one; tests install their own.
class ChartFileDialog : public QObject
{
    Q_OBJECT

public:
    /// The PNG file to save to; empty when cancelled.
    virtual QString savePictureName(QWidget *parent) = 0;
};

/// The Qt file dialog proposing "wykres.png".
class QtChartFileDialog : public ChartFileDialog
{
    Q_OBJECT

public:
    QString savePictureName(QWidget *parent) override;
};

ChartFileDialog &chartFileDialog(Workspace &workspace);
/// Replaces the workspace's chart file dialog; the workspace owns it from now on.
void setChartFileDialog(Workspace &workspace, std::unique_ptr<ChartFileDialog> dialog);

/// The drawing area; paints with paintToneChart().
class ToneChartView : public QWidget
{
    Q_OBJECT

public:
    ToneChartView(const NumberFormat &format, QWidget *parent = nullptr);
    void setData(const ToneChartData &data);
    const ToneChartData &data() const { return m_data; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ToneChartData m_data;
    NumberFormat m_format;
};

class frmwykres : public QWidget
{
    Q_OBJECT

public:
    /// `owner` is the window the calculator windows belong to (the palette), or none.
    frmwykres(Workspace &workspace, QWidget *owner);

    void setData(const ToneChartData &data);
    /// The chart as it is drawn now, at the drawing area's size.
    QImage picture() const;

private:
    void copyPicture();
    void savePicture();

    Workspace &m_workspace;
    ToneChartView *m_view = nullptr;
    QPushButton *cmdkopiujwykres = nullptr;
    QPushButton *cmdzapiszwykres = nullptr;
};

} // namespace tiskal
