#pragma once
// What the tone values window makes of its increases beyond the labels: the verdict on each
// increase against its target, the spread of cyan, magenta and yellow, and the points and scales
// of the chart of the increases. All of it works on the increases as the labels show them (whole
// percents, "-" without a value), so a verdict or a point always agrees with what the operator
// reads, and a block the last keystroke did not recompute still counts as it is shown.

#include "shell/chartscale.h"
#include "shell/numbers.h"
#include "tone/tonesettings.h"
#include "tone/tonevalues.h"

#include <QList>
#include <QPointF>
#include <QSize>
#include <QString>

#include <array>
#include <optional>

namespace tiskal {

/// The increase labels as shown, [colour][patch]: lblC40pout, lblC80pout, lblM40pout ...
using ShownIncreases = std::array<std::array<QString, 2>, 4>;

/// The number an increase label shows ("+17%" gives 17, "-0%" gives 0), or nothing for "-".
std::optional<double> shownIncrease(const QString &label, const NumberFormat &format);

struct ToneAssessment
{
    /// [colour][patch]: whether |shown increase - target| <= tolerance; no value without an
    /// increase. Cyan, magenta and yellow use the CMY target, black the Black target.
    std::array<std::array<std::optional<bool>, 2>, 4> withinTolerance;
    /// Per patch: largest minus smallest shown increase of C, M and Y ("0\%"), "-" unless all three
    /// have one.
    std::array<QString, 2> spread{noValue, noValue};
    /// Per patch: the spread is above its limit.
    std::array<bool, 2> spreadAboveLimit{};
};

/// Judges the shown increases against complete targets.
ToneAssessment assessTones(const ShownIncreases &increases, const ToneTargets &targets,
                           const NumberFormat &format);

// --- the chart -------------------------------------------------------------------------------

/// One colour's curve in chart values (x: nominal tone value, y: increase, both percent).
struct ToneChartCurve
{
    QList<QPointF> line;    // (0, 0), the measured points, (100, 0); empty without a point
    QList<QPointF> markers; // the measured points
};

/// A target with its tolerance at a patch: from target - tolerance to target + tolerance.
struct ToneChartBar
{
    double x = 0;
    double low = 0;
    double high = 0;
    bool black = false; // the Black target; otherwise the CMY one

    friend bool operator==(const ToneChartBar &, const ToneChartBar &) = default;
};

struct ToneChartData
{
    std::array<ToneChartCurve, 4> curves; // cyan, magenta, yellow, black
    QList<ToneChartBar> bars;             // only with comparison
    double yLow = 0;                      // the increase axis, in whole steps
    double yHigh = 30;
    double yStep = 10; // 10 %; a power of ten above that only for absurd increases
};

/// The chart of the shown increases at the patch values pole1 and pole2 (a patch without its
/// value has no points), with the targets' bars when `targets` is given. The increase axis runs
/// over whole tens that hold 0, every point and every bar, at least 0 to 30 (over larger steps
/// when more than 50 tens would be needed).
ToneChartData toneChartData(const ShownIncreases &increases, std::optional<double> pole1,
                            std::optional<double> pole2, const std::optional<ToneTargets> &targets,
                            const NumberFormat &format);

/// Where the chart lands in a drawing area: the shell's chart scale, its x axis the nominal tone
/// value from 0 to 100 % with a tick every 10 %, its y axis the increase with a tick every yStep.
using ToneChartTick = ChartTick;
using ToneChartScale = ChartScale;

ToneChartScale toneChartScale(const ToneChartData &data, QSize area, const NumberFormat &format);

} // namespace tiskal
