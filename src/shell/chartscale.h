#pragma once
// Where a chart lands in a drawing area: the plotting area inside margins for the tick labels,
// the axis titles and a legend, and the pixel of every chart value and tick. Each chart
// computes its values and ticks in its own core; this maps them onto whole pixels, and
// shell/chartpainter.h paints them on any QPainter, so that the window, the clipboard picture
// and a saved PNG draw the same thing.

#include <QList>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>

namespace tiskal {

/// Room around the plotting area for the tick labels (left, bottom) and the legend (right).
inline constexpr int chartLeftMargin = 48;
inline constexpr int chartTopMargin = 16;
inline constexpr int chartRightMargin = 96;
inline constexpr int chartBottomMargin = 36;

struct ChartMargins
{
    int left = chartLeftMargin;
    int top = chartTopMargin;
    int right = chartRightMargin;
    int bottom = chartBottomMargin;
};

/// A tick of an axis in chart values.
struct ChartTickValue
{
    double value = 0;
    QString label;
};

/// A tick of an axis: its pixel position (a whole pixel, so lines drawn there are crisp) and
/// its label.
struct ChartTick
{
    int position = 0;
    QString label;

    friend bool operator==(const ChartTick &, const ChartTick &) = default;
};

/// Where the chart lands in a drawing area of a given size, in pixels.
struct ChartScale
{
    QRect plot; // the plotting area; the axes run along its left and bottom edges
    double xLow = 0, xHigh = 100;
    double yLow = 0, yHigh = 30;
    QList<ChartTick> xTicks;
    QList<ChartTick> yTicks;

    /// The pixel of a point in chart values.
    QPointF toPixel(QPointF value) const;
};

/// The chart of the value ranges x and y with their ticks in a drawing area of `area`.
ChartScale chartScale(QSize area, const ChartMargins &margins, double xLow, double xHigh, double yLow,
                      double yHigh, const QList<ChartTickValue> &xTicks, const QList<ChartTickValue> &yTicks);

} // namespace tiskal
