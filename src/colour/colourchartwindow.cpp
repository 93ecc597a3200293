/*
 * Plugs paintColourChart into the shared chart view and window. The view gets two sizes, 460 × 460
 * and 240 × 240; the smaller one leaves a 160-pixel plot inside the two 40-pixel margins.
 */
#include "colour/colourchartwindow.h"

#include "colour/colourchartpainter.h"
#include "shell/workspace.h"

namespace tiskal {

ColourChartView::ColourChartView(const NumberFormat &format, QWidget *parent)
    : ChartOf(paintColourChart, format, QSize(460, 460),
              QSize(2 * colourChartMargin + 160, 2 * colourChartMargin + 160), parent)
{
    setObjectName(QStringLiteral("picwykresbarwy"));
}

frmwykresbarwy::frmwykresbarwy(Workspace &workspace, QWidget *owner)
    : ChartWindowOf(workspace, owner, new ColourChartView(workspace.numbers()))
{
    setObjectName(QStringLiteral("frmwykresbarwy"));
    setWindowTitle(QStringLiteral(" Tiskal - Pomiar barwy - a*b*"));
}

} // namespace tiskal
