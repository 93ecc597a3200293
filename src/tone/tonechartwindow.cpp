/*
 * Builds the tone chart window: a ToneChartView that paints ToneChartData through paintToneChart
 * in the workspace's number format, placed inside the shell's generic chart window with fixed
 * object names and title.
 */
#include "tone/tonechartwindow.h"

#include "shell/workspace.h"
#include "tone/tonechartpainter.h"

namespace tiskal {

ToneChartView::ToneChartView(const NumberFormat &format, QWidget *parent)
    : ChartOf(paintToneChart, format, QSize(560, 340),
              QSize(chartLeftMargin + chartRightMargin + 120, chartTopMargin + chartBottomMargin + 100),
              parent)
{
    setObjectName(QStringLiteral("picwykres"));
}

frmwykres::frmwykres(Workspace &workspace, QWidget *owner)
    : ChartWindowOf(workspace, owner, new ToneChartView(workspace.numbers()))
{
    setObjectName(QStringLiteral("frmwykres"));
    setWindowTitle(QStringLiteral(" Tiskal - Przyrost wartości tonalnych"));
}

} // namespace tiskal
