#pragma once
// The chart window frmwykresbarwy: the a*b* plane with each patch's aim and measurement, as the
// colour measurement window shows them. That window owns it (one at a time), hands it new
// ColourChartData after every keystroke and closes it when it closes itself. The window around the
// chart, with "&kopiuj" and "&zapisz…", is the shell's chart window.

#include "colour/colourchart.h"
#include "shell/chartwindow.h"

namespace tiskal {

/// The drawing area; paints with paintColourChart().
class ColourChartView : public ChartOf<ColourChartData>
{
    Q_OBJECT

public:
    explicit ColourChartView(const NumberFormat &format, QWidget *parent = nullptr);
};

class frmwykresbarwy : public ChartWindowOf<ColourChartData>
{
    Q_OBJECT

public:
    /// `owner` is the window the calculator windows belong to (the palette), or none.
    frmwykresbarwy(Workspace &workspace, QWidget *owner);
};

} // namespace tiskal
