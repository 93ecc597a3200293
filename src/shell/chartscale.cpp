/*
 * Maps chart values to pixels. chartScale() fixes the plotting rectangle inside the margins and
 * rounds each tick to a whole pixel through toPixel(), which is linear on both axes with y turned
 * upside down.
 */
#include "shell/chartscale.h"

#include <algorithm>
#include <cmath>

namespace tiskal {

QPointF ChartScale::toPixel(QPointF value) const
{
    // xLow maps to plot.left() and xHigh to left plus width; for example with left 48, width 400
    // and range 0–100, the value 25 gives 148.
    const double x = plot.left() + (value.x() - xLow) / (xHigh - xLow) * plot.width();
    // y is flipped: yLow maps to bottom() + 1 and yHigh to top(); for example with top 16 and
    // height 300, yLow gives 316 and yHigh gives 16.
    const double y = plot.bottom() + 1 - (value.y() - yLow) / (yHigh - yLow) * plot.height();
    return {x, y};
}

ChartScale chartScale(QSize area, const ChartMargins &margins, double xLow, double xHigh, double yLow,
                      double yHigh, const QList<ChartTickValue> &xTicks, const QList<ChartTickValue> &yTicks)
{
    ChartScale scale;
    scale.xLow = xLow;
    scale.xHigh = xHigh;
    scale.yLow = yLow;
    scale.yHigh = yHigh;
    // The size is at least 1 px, so an area smaller than its margins still gives a plot of nonzero
    // size.
    const int width = std::max(1, area.width() - margins.left - margins.right);
    const int height = std::max(1, area.height() - margins.top - margins.bottom);
    scale.plot = QRect(margins.left, margins.top, width, height);
    for (const ChartTickValue &tick : xTicks)
        scale.xTicks << ChartTick{int(std::lround(scale.toPixel({tick.value, yLow}).x())), tick.label};
    for (const ChartTickValue &tick : yTicks)
        scale.yTicks << ChartTick{int(std::lround(scale.toPixel({xLow, tick.value}).y())), tick.label};
    return scale;
}

} // namespace tiskal
