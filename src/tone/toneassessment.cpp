/*
 * Reads the increase labels back into numbers and judges, charts and scales them. Both assessTones
 * and toneChartData read each label through shownIncrease, so a label without a trailing percent
 * sign counts as no value in both. toneChartData fixes the increase axis range and step, and
 * toneChartScale turns those into ticks for the shell's chart scale.
 */
#include "tone/toneassessment.h"

#include <algorithm>
#include <cmath>

namespace tiskal {

namespace {

const QString spreadPattern = QStringLiteral("0\\%");
constexpr double tick = 10;

bool isBlack(std::size_t colour)
{
    return colour == static_cast<std::size_t>(ToneColour::Black);
}

} // namespace

std::optional<double> shownIncrease(const QString &label, const NumberFormat &format)
{
    // "-" has no percent sign and gives nothing; "+17%" passes "+17" to parseNumber.
    if (!label.endsWith(u'%'))
        return std::nullopt;
    return parseNumber(QStringView(label).chopped(1), format);
}

ToneAssessment assessTones(const ShownIncreases &increases, const ToneTargets &targets,
                           const NumberFormat &format)
{
    ToneAssessment assessment;
    for (std::size_t patch = 0; patch < 2; ++patch) {
        std::optional<double> lowest, highest;
        bool allChromatic = true;
        for (std::size_t colour = 0; colour < increases.size(); ++colour) {
            const std::optional<double> shown = shownIncrease(increases[colour][patch], format);
            const std::optional<double> target = isBlack(colour) ? targets.black[patch] : targets.cmy[patch];
            const std::optional<double> tolerance = targets.tolerance[patch];
            // A verdict needs the increase, the target and the tolerance: shown 17, target 14,
            // tolerance 3 gives |3| <= 3, within.
            if (shown && target && tolerance)
                assessment.withinTolerance[colour][patch] = std::abs(*shown - *target) <= *tolerance;
            // Black gets a verdict but takes no part in the spread.
            if (isBlack(colour))
                continue;
            // One chromatic colour without a value leaves this patch's spread at its default.
            if (!shown) {
                allChromatic = false;
                continue;
            }
            lowest = std::min(lowest.value_or(*shown), *shown);
            highest = std::max(highest.value_or(*shown), *shown);
        }
        // C 14, M 17, Y 12 gives a spread of 5; without a limit spreadAboveLimit stays false.
        if (allChromatic && lowest && highest) {
            const double spread = *highest - *lowest;
            assessment.spread[patch] = formatPattern(spread, spreadPattern, format);
            assessment.spreadAboveLimit[patch] = targets.spread[patch] && spread > *targets.spread[patch];
        }
    }
    return assessment;
}

ToneChartData toneChartData(const ShownIncreases &increases, std::optional<double> pole1,
                            std::optional<double> pole2, const std::optional<ToneTargets> &targets,
                            const NumberFormat &format)
{
    ToneChartData data;
    const std::array<std::optional<double>, 2> patches = {pole1, pole2};
    // The range starts at 0, so the axis always holds zero.
    double low = 0, high = 0;
    for (std::size_t colour = 0; colour < increases.size(); ++colour) {
        ToneChartCurve &curve = data.curves[colour];
        curve.line << QPointF(0, 0);
        for (std::size_t patch = 0; patch < patches.size(); ++patch) {
            const std::optional<double> shown = shownIncrease(increases[colour][patch], format);
            // A point needs both the increase and its patch value: pole1 40 with "+17%" gives (40,
            // 17).
            if (!shown || !patches[patch])
                continue;
            const QPointF point(*patches[patch], *shown);
            curve.line << point;
            curve.markers << point;
            low = std::min(low, *shown);
            high = std::max(high, *shown);
        }
        curve.line << QPointF(100, 0);
        // A colour with no measured point has no curve: a line along the axis would read as
        // an increase of 0.
        if (curve.markers.isEmpty())
            curve.line.clear();
    }
    if (targets) {
        for (std::size_t patch = 0; patch < patches.size(); ++patch) {
            const std::optional<double> tolerance = targets->tolerance[patch];
            // Bars need the patch value and the tolerance; a target 14 with tolerance 3 at x 40
            // gives a bar from 11 to 17.
            if (!patches[patch] || !tolerance)
                continue;
            for (const bool black : {false, true}) {
                const std::optional<double> target = black ? targets->black[patch] : targets->cmy[patch];
                if (!target)
                    continue;
                data.bars << ToneChartBar{*patches[patch], *target - *tolerance, *target + *tolerance, black};
                low = std::min(low, *target - *tolerance);
                high = std::max(high, *target + *tolerance);
            }
        }
    }
    constexpr double mostTicks = 50;
    // A range of 0 to 700 needs 70 steps of 10, so the step becomes 100.
    while ((high - low) / data.yStep > mostTicks)
        data.yStep *= 10;
    // Ends round outward to whole steps, spanning at least 30: low 0, high 12, step 10 gives yLow
    // 0, yHigh max(20, 30) = 30.
    data.yLow = std::floor(low / data.yStep) * data.yStep;
    data.yHigh = std::max(std::ceil(high / data.yStep) * data.yStep, data.yLow + 3 * tick);
    return data;
}

ToneChartScale toneChartScale(const ToneChartData &data, QSize area, const NumberFormat &format)
{
    constexpr double xLow = 0;
    constexpr double xHigh = 100;
    QList<ChartTickValue> xTicks;
    // Eleven x ticks, 0 to 100.
    for (double x = xLow; x <= xHigh; x += tick)
        xTicks << ChartTickValue{x, plainNumber(x, format)};
    QList<ChartTickValue> yTicks;
    // One y tick per step, both ends included.
    for (double y = data.yLow; y <= data.yHigh; y += data.yStep)
        yTicks << ChartTickValue{y, plainNumber(y, format)};
    return chartScale(area, ChartMargins{}, xLow, xHigh, data.yLow, data.yHigh, xTicks, yTicks);
}

} // namespace tiskal
