/*
 * Turns measured Lab texts and aims into a*b* points, and fits the plane from -100 to +100 into a
 * centred square of a drawing area, with ticks rounded to whole pixels.
 */
#include "colour/colourchart.h"

#include <algorithm>
#include <cmath>

namespace tiskal {

ChartMark chartMarkOf(ColourPatch patch)
{
    const PatchKind kind = patchKind(patch);
    // Paper and Black get crosses; every other patch kind gets a circle.
    return kind == PatchKind::Paper || kind == PatchKind::Black ? ChartMark::Cross : ChartMark::Circle;
}

ColourChartData colourChartData(const PerPatch<LabTexts> &measured, const PerPatch<std::optional<Lab>> &aims,
                                const NumberFormat &format)
{
    ColourChartData data;
    for (const ColourPatch patch : colourPatches) {
        const auto i = std::size_t(patch);
        ColourChartPoint point;
        point.patch = patch;
        if (aims[i])
            point.aim = QPointF(aims[i]->a, aims[i]->b);
        const LabEntry entry = readLabEntry(measured[i], format);
        if (entry.measured())
            point.measured = QPointF(entry.lab->a, entry.lab->b);
        // A patch with neither an aim nor a readable measurement is left out of the chart.
        if (point.aim || point.measured)
            data.points.append(point);
    }
    return data;
}

QPointF ColourChartScale::toPixel(QPointF ab) const
{
    // -100 lands on the first pixel of the plot and +100 on its last, on both axes.
    const double span = 2 * chartExtent;
    // For a plot with left 40 and width 381, a = -100 maps to 40, 0 to 230 and +100 to 420; y is
    // subtracted from the bottom edge so that positive b* goes up.
    const double x = plot.left() + (ab.x() + chartExtent) / span * (plot.width() - 1);
    const double y = plot.bottom() - (ab.y() + chartExtent) / span * (plot.height() - 1);
    return {x, y};
}

ColourChartScale colourChartScale(QSize area, const NumberFormat &format)
{
    ColourChartScale scale;
    // For a 460 × 460 area, side = 460 - 80 = 380 and the plot starts at (40, 40); std::max keeps
    // the side at least 1 pixel in a tiny area.
    const int side = std::max(1, std::min(area.width(), area.height()) - 2 * colourChartMargin);
    scale.plot = QRect((area.width() - side) / 2, (area.height() - side) / 2, side, side);
    // 200 / 20 gives 10 steps, so the loop makes 11 ticks, from -100 to +100.
    const int ticks = int(std::lround(2 * chartExtent / chartStep));
    for (int t = 0; t <= ticks; ++t) {
        const double value = -chartExtent + t * chartStep;
        // Passing the same value on both axes yields the x of the a* tick and the y of the b* tick
        // in one call.
        const QPointF pixel = scale.toPixel({value, value});
        const QString label = plainNumber(value, format);
        scale.aTicks << ColourChartTick{int(std::lround(pixel.x())), label};
        scale.bTicks << ColourChartTick{int(std::lround(pixel.y())), label};
    }
    return scale;
}

} // namespace tiskal
