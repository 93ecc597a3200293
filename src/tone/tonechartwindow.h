#pragma once
// The chart window frmwykres: the tone value increases of the four colours against the nominal
// tone value, as the tone values window shows them. That window owns it (one at a time), hands it
// new ToneChartData after every recomputation and closes it when it closes itself. The window
// around the chart, with "&kopiuj" and "&zapisz…", is the shell's chart window.

#include "shell/chartwindow.h"
#include "tone/toneassessment.h"

namespace tiskal {

/// The drawing area; paints with paintToneChart().
class ToneChartView : public ChartOf<ToneChartData>
{
    Q_OBJECT

public:
    explicit ToneChartView(const NumberFormat &format, QWidget *parent = nullptr);
};

class frmwykres : public ChartWindowOf<ToneChartData>
{
    Q_OBJECT

public:
    /// `owner` is the window the calculator windows belong to (the palette), or none.
    frmwykres(Workspace &workspace, QWidget *owner);
};

} // namespace tiskal
