#pragma once
// The trend chart of the history window: one recorded value (a series) of the filtered
// measurements over time, with the target band where the settings give one.
//
// The window lists the series of the chosen kind (trendSeries()), reads the newest points of
// the chosen one (HistoryStore::trend()) and turns them into chart values here: x in seconds
// since 1970 (UTC), y the recorded number, the axes over whole steps with their ticks and
// labels. The chart is drawn from these values only.

#include "colour/colourpatches.h"
#include "history/historystore.h"
#include "history/measurement.h"
#include "shell/chartscale.h"
#include "shell/numbers.h"
#include "tone/tonesettings.h"

#include <QDateTime>
#include <QList>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QTimeZone>

#include <array>
#include <optional>

namespace tiskal {

/// At most this many of the newest points of a series are drawn, however many measurements
/// the filter holds; a chart that shows fewer than the filter holds starts at its oldest point.
inline constexpr int trendPointLimit = 1000;

/// A value a measurement kind records that makes sense over time.
struct TrendSeries
{
    MeasurementKind kind = MeasurementKind::Tone;
    QString valueName; // lblC40pout
    QString caption;   // "Cyan: przyrost 1. pola"

    friend bool operator==(const TrendSeries &, const TrendSeries &) = default;
};

/// The series of one kind, or of all kinds in the order tone, ink, colour: per colour the
/// increase at each patch and the contrast; the trapping per pair; ΔE per row.
QList<TrendSeries> trendSeries(std::optional<MeasurementKind> kind);

/// A target with its tolerance, from low to high.
struct TrendBand
{
    double low = 0;
    double high = 0;

    friend bool operator==(const TrendBand &, const TrendBand &) = default;
};

/// What the settings say a series should be.
struct TrendTargets
{
    /// The tone values' targets, when their comparison is on.
    std::optional<ToneTargets> tone;
    /// The colour ΔE tolerances by PatchKind: paper, Cyan/Magenta/Yellow, Black, overprints.
    std::array<std::optional<double>, 4> colour;
};

/// Tone increases: their target ± tolerance (CMY or Black target) while comparison is on;
/// colour ΔE: 0 up to the tolerance of the row's kind. Nothing for other series.
std::optional<TrendBand> trendBand(const TrendSeries &series, const TrendTargets &targets);

struct TrendTick
{
    double value = 0;
    QString label;

    friend bool operator==(const TrendTick &, const TrendTick &) = default;
};

struct TrendChartData
{
    QList<QPointF> points; // oldest first
    std::optional<TrendBand> band;
    double xLow = 0; // seconds since 1970, UTC
    double xHigh = 0;
    QList<TrendTick> xTicks; // local midnights, first days of months or of years
    double yLow = 0;
    double yHigh = 10;
    double yStep = 2;
    /// The points are the newest trendPointLimit of more.
    bool limited = false;
};

/// The chart of `points` (as HistoryStore::trend() gives them, at most trendPointLimit) from
/// `from` to `until` (the filter's days; when either is invalid, the points' own span; when the
/// points are limited, from the oldest of them), the value axis over whole steps of 1, 2 or 5
/// times a power of ten that hold every point and the band.
TrendChartData trendChartData(const QList<TrendPoint> &points, const std::optional<TrendBand> &band,
                              const QDateTime &from, const QDateTime &until,
                              const QTimeZone &zone = QTimeZone::systemTimeZone());

/// Room around the plot: the tick labels left and below, the legend right.
inline constexpr ChartMargins trendChartMargins{chartLeftMargin, chartTopMargin, 104, chartBottomMargin};

/// Where the chart lands in a drawing area: the times on x with their ticks, the values on y
/// with a tick every yStep.
ChartScale trendChartScale(const TrendChartData &data, QSize area, const NumberFormat &format);

} // namespace tiskal
