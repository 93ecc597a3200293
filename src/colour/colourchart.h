#pragma once
// The chart of the colour measurement: the a*b* plane from -100 to +100 on both axes, with each
// patch's aim and measurement. The chromatic patches and overprints are drawn as an aim (hollow
// circle), a measurement (filled dot) and the line between them; paper and Black, which sit near
// the centre, as small crosses. This computes the points and where they land in a drawing area;
// the painter only draws them.

#include "colour/colourmeasurement.h"

#include <QList>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>

namespace tiskal {

/// The plane shown: from -chartExtent to +chartExtent on both axes, ticks every chartStep.
inline constexpr double chartExtent = 100;
inline constexpr double chartStep = 20;

/// How a patch is marked.
enum class ChartMark { Circle, Cross };

ChartMark chartMarkOf(ColourPatch patch);

/// One patch in a*b* values: its aim and its measurement, where it has them.
struct ColourChartPoint
{
    ColourPatch patch = ColourPatch::Paper;
    std::optional<QPointF> aim;
    std::optional<QPointF> measured;
};

struct ColourChartData
{
    QList<ColourChartPoint> points; // every patch with an aim or a measurement, in row order
};

/// The points of the rows whose three fields hold a measurement, and of the aims there are.
ColourChartData colourChartData(const PerPatch<LabTexts> &measured, const PerPatch<std::optional<Lab>> &aims,
                                const NumberFormat &format);

/// A tick of an axis: its pixel position (a whole pixel, so lines drawn there are crisp) and label.
struct ColourChartTick
{
    int position = 0;
    QString label;

    friend bool operator==(const ColourChartTick &, const ColourChartTick &) = default;
};

/// Where the chart lands in a drawing area of a given size, in pixels.
struct ColourChartScale
{
    QRect plot;                    // a square, the plane's edges on its edges
    QList<ColourChartTick> aTicks; // left to right
    QList<ColourChartTick> bTicks; // bottom to top

    /// The pixel of a point in a*b* values.
    QPointF toPixel(QPointF ab) const;
};

/// Room around the plot for the tick labels and the axis names.
inline constexpr int colourChartMargin = 40;

ColourChartScale colourChartScale(QSize area, const NumberFormat &format);

} // namespace tiskal
