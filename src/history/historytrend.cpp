/*
 * Turns stored trend points into chart values and lists the series each measurement kind offers.
 * trendSeries() gives the value names that HistoryStore::trend() reads. trendBand() matches a
 * series back to its target in the settings. trendChartData() fixes the time span, the day or
 * month ticks and the value axis. trendChartScale() then maps that data onto a drawing area. Value
 * names are built from the same letter, patch and pair tables in both trendSeries() and
 * trendBand(), so those tables must stay in step.
 */
#include "history/historytrend.h"

#include <algorithm>
#include <cmath>

namespace tiskal {

namespace {

// Captions are indexed in step with toneLetters, so index 3 is Black. trendBand() relies on that
// index.
const std::array<QString, 4> toneColourNames = {QStringLiteral("Cyan"), QStringLiteral("Magenta"),
                                                QStringLiteral("Yellow"), QStringLiteral("Black")};
const std::array<QChar, 4> toneLetters = {u'C', u'M', u'Y', u'K'};
const std::array<QString, 3> pairNames = {QStringLiteral("C+M"), QStringLiteral("C+Y"),
                                          QStringLiteral("M+Y")};
const std::array<QString, 3> pairSuffixes = {QStringLiteral("CM"), QStringLiteral("CY"),
                                             QStringLiteral("MY")};
// The two tone patches. Their order gives the "1." and "2." in the captions and the index into the
// targets' cmy, black and tolerance arrays.
const std::array<QString, 2> tonePatches = {QStringLiteral("40"), QStringLiteral("80")};

constexpr double secondsPerDay = 24 * 60 * 60;
// The most ticks an axis aims for. It sets both the time step and the value step.
constexpr int mostTicks = 8;

// Per colour in C, M, Y, K order: the increase at patch 40, the increase at patch 80, then the
// contrast. That gives value names such as lblC40pout, lblC80pout and lblCkon.
QList<TrendSeries> toneSeries()
{
    QList<TrendSeries> series;
    for (std::size_t colour = 0; colour < toneLetters.size(); ++colour) {
        const QString letter = toneLetters[colour];
        const QString name = toneColourNames[colour];
        for (std::size_t patch = 0; patch < tonePatches.size(); ++patch)
            series << TrendSeries{MeasurementKind::Tone,
                                  QStringLiteral("lbl%1%2pout").arg(letter, tonePatches[patch]),
                                  QStringLiteral("%1: przyrost %2. pola").arg(name).arg(patch + 1)};
        series << TrendSeries{MeasurementKind::Tone, QStringLiteral("lbl%1kon").arg(letter),
                              QStringLiteral("%1: kontrast").arg(name)};
    }
    return series;
}

// One trapping series per pair, such as lblprzCM with the caption "przyjmowanie C+M".
QList<TrendSeries> inkSeries()
{
    QList<TrendSeries> series;
    for (std::size_t pair = 0; pair < pairNames.size(); ++pair)
        series << TrendSeries{MeasurementKind::Ink, QStringLiteral("lblprz") + pairSuffixes[pair],
                              QStringLiteral("przyjmowanie ") + pairNames[pair]};
    return series;
}

// One ΔE series per colour row, named by the row number (lbldE_0, lbldE_1, …) and captioned with
// that row's patch name.
QList<TrendSeries> colourSeries()
{
    QList<TrendSeries> series;
    for (std::size_t row = 0; row < patchCount; ++row)
        series << TrendSeries{MeasurementKind::Colour, QStringLiteral("lbldE_%1").arg(row),
                              QStringLiteral("ΔE ") + patchNames()[row]};
    return series;
}

// 1, 2 or 5 times a power of ten, the smallest at least `raw`.
double niceStep(double raw)
{
    // Zero, negative, NaN or infinite steps fall back to 1. This covers a flat series, where the
    // range is 0.
    if (!(raw > 0) || !std::isfinite(raw))
        return 1;
    // Example: raw 0.4125 gives power 0.1. The factors 1 and 2 are too small, so the result is
    // 0.5. Raw 1.5 gives power 1 and a result of 2.
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        // The tiny slack keeps a raw value computed as 2.0000000001 on the step 2 instead of
        // jumping to 5.
        if (factor * power >= raw * (1 - 1e-9))
            return factor * power;
    }
    return 10 * power;
}

QDateTime localMidnight(QDate date, const QTimeZone &zone)
{
    return QDateTime(date, QTime(0, 0), zone);
}

// Ticks at local midnights every `days` days (weeks start on Mondays), labelled "dd.MM".
QList<TrendTick> dayTicks(const QDateTime &from, const QDateTime &until, int days, const QTimeZone &zone)
{
    QList<TrendTick> ticks;
    QDate date = from.toTimeZone(zone).date();
    // Qt counts Monday as day 1, so this moves back to the Monday of that week.
    if (days == 7)
        date = date.addDays(1 - date.dayOfWeek());
    // The first midnight may fall before `from`. It advances the date but gets no tick.
    for (; localMidnight(date, zone) <= until; date = date.addDays(days)) {
        const QDateTime tick = localMidnight(date, zone);
        if (tick >= from)
            ticks << TrendTick{double(tick.toSecsSinceEpoch()), date.toString(QStringLiteral("dd.MM"))};
    }
    return ticks;
}

// Ticks at the first days of every `months` months (of years for 12 and more).
QList<TrendTick> monthTicks(const QDateTime &from, const QDateTime &until, int months, const QTimeZone &zone)
{
    QList<TrendTick> ticks;
    const QDate first = from.toTimeZone(zone).date();
    // Months counted from year 0. Rounding down to a multiple of `months` aligns the ticks to the
    // calendar. Example: from 2023-05-10 with months 3 gives index 24280, rounded to 24279, which
    // is 2023-04-01. April falls before `from` and is skipped, so the first tick is 1 July.
    int index = first.year() * 12 + first.month() - 1;
    index -= index % months;
    for (;; index += months) {
        const QDate date(index / 12, index % 12 + 1, 1);
        const QDateTime tick = localMidnight(date, zone);
        if (tick > until)
            break;
        if (tick >= from)
            ticks << TrendTick{
                double(tick.toSecsSinceEpoch()),
                date.toString(months >= 12 ? QStringLiteral("yyyy") : QStringLiteral("MM.yyyy"))};
    }
    return ticks;
}

QList<TrendTick> timeTicks(const QDateTime &from, const QDateTime &until, const QTimeZone &zone)
{
    // The first step of days (then months of 30.4 days) that gives at most eight ticks wins. A
    // 90-day span gets a tick every 14 days. A 365-day span gets a tick every 2 months (365 / 60.8
    // ≈ 6). Spans too long for 1200 months get no ticks.
    const double days = double(from.secsTo(until)) / secondsPerDay;
    for (const int step : {1, 2, 7, 14}) {
        if (days / step <= mostTicks)
            return dayTicks(from, until, step, zone);
    }
    for (const int step : {1, 2, 3, 6, 12, 24, 60, 120, 240, 600, 1200}) {
        if (days / (30.4 * step) <= mostTicks)
            return monthTicks(from, until, step, zone);
    }
    return {};
}

} // namespace

QList<TrendSeries> trendSeries(std::optional<MeasurementKind> kind)
{
    QList<TrendSeries> series;
    if (!kind || *kind == MeasurementKind::Tone)
        series << toneSeries();
    if (!kind || *kind == MeasurementKind::Ink)
        series << inkSeries();
    if (!kind || *kind == MeasurementKind::Colour)
        series << colourSeries();
    return series;
}

std::optional<TrendBand> trendBand(const TrendSeries &series, const TrendTargets &targets)
{
    // Only the increase series match a name here. A contrast series falls through to the end and
    // gets no band.
    if (series.kind == MeasurementKind::Tone && targets.tone) {
        for (std::size_t colour = 0; colour < toneLetters.size(); ++colour) {
            for (std::size_t patch = 0; patch < tonePatches.size(); ++patch) {
                if (series.valueName !=
                    QStringLiteral("lbl%1%2pout").arg(toneLetters[colour], tonePatches[patch]))
                    continue;
                // Index 3 is K, which uses the Black target. C, M and Y share the cmy target of
                // the same patch.
                const bool black = colour == 3;
                const std::optional<double> target =
                    black ? targets.tone->black[patch] : targets.tone->cmy[patch];
                const std::optional<double> tolerance = targets.tone->tolerance[patch];
                // A band needs both a target and a tolerance for that patch.
                if (!target || !tolerance)
                    return std::nullopt;
                return TrendBand{*target - *tolerance, *target + *tolerance};
            }
        }
    }
    if (series.kind == MeasurementKind::Colour) {
        for (const ColourPatch patch : colourPatches) {
            if (series.valueName != QStringLiteral("lbldE_%1").arg(int(patch)))
                continue;
            // The tolerance is chosen by the patch's kind, so every row of one kind shares a band.
            if (const std::optional<double> tolerance = targets.colour[std::size_t(patchKind(patch))])
                return TrendBand{0, *tolerance};
        }
    }
    return std::nullopt;
}

TrendChartData trendChartData(const QList<TrendPoint> &points, const std::optional<TrendBand> &band,
                              const QDateTime &from, const QDateTime &until, const QTimeZone &zone)
{
    TrendChartData data;
    data.band = band;
    // A full set of points means older measurements were cut off. The axis then starts at the
    // oldest point shown rather than at the filter's first day, so it has no empty stretch.
    data.limited = points.size() >= trendPointLimit;
    QDateTime start = data.limited ? points.first().saved : from;
    QDateTime end = until;
    // With no usable span, the points' own span is used. With no points at all, the span is now.
    if (!start.isValid() || !end.isValid() || start >= end) {
        start = points.isEmpty() ? QDateTime::currentDateTimeUtc() : points.first().saved;
        end = points.isEmpty() ? start : points.last().saved;
        // A single day around a lone point, so that it stands inside the axis.
        if (start.secsTo(end) < secondsPerDay) {
            // Half a day each side: a lone point at 12:00 gets an axis from 00:00 to the next
            // 00:00.
            start = start.addSecs(-qint64(secondsPerDay / 2));
            end = end.addSecs(qint64(secondsPerDay / 2));
        }
    }
    data.xLow = double(start.toSecsSinceEpoch());
    data.xHigh = double(end.toSecsSinceEpoch());
    data.xTicks = timeTicks(start, end, zone);

    std::optional<double> low, high;
    // Widens the running low and high to hold `value`. The first call sets both.
    const auto hold = [&](double value) {
        low = std::min(low.value_or(value), value);
        high = std::max(high.value_or(value), value);
    };
    for (const TrendPoint &point : points) {
        data.points << QPointF(double(point.saved.toSecsSinceEpoch()), point.value);
        hold(point.value);
    }
    // The band is held too, so its edges stay visible even when every point lies inside it.
    if (band) {
        hold(band->low);
        hold(band->high);
    }
    // No points and no band: a fixed 0 to 10 axis.
    if (!low) {
        data.yLow = 0;
        data.yHigh = 10;
        data.yStep = 2;
        return data;
    }
    // Example: values 1.2 to 4.5 give a raw step of 3.3 / 8 ≈ 0.41, so the step is 0.5 and the
    // axis runs 1.0 to 4.5. A single value of 3 gives step 1 and floor and ceil both 3. The
    // widening below then makes the axis 2 to 4.
    data.yStep = niceStep((*high - *low) / mostTicks);
    data.yLow = std::floor(*low / data.yStep) * data.yStep;
    data.yHigh = std::ceil(*high / data.yStep) * data.yStep;
    if (data.yHigh <= data.yLow) {
        data.yLow -= data.yStep;
        data.yHigh += data.yStep;
    }
    return data;
}

ChartScale trendChartScale(const TrendChartData &data, QSize area, const NumberFormat &format)
{
    QList<ChartTickValue> xTicks;
    for (const TrendTick &tick : data.xTicks)
        xTicks << ChartTickValue{tick.value, tick.label};
    QList<ChartTickValue> yTicks;
    // Steps such as 0,1 do not add up exactly; the ticks are counted instead.
    const int steps = int(std::lround((data.yHigh - data.yLow) / data.yStep));
    for (int i = 0; i <= steps; ++i) {
        const double y = data.yLow + i * data.yStep;
        // A tick that should be zero can come out as a tiny residue, such as -0.3 + 3 × 0.1 ≈
        // 5.6e-17. Anything that small against the step is labelled as 0.
        yTicks << ChartTickValue{y, plainNumber(std::abs(y) < data.yStep / 1e6 ? 0.0 : y, format)};
    }
    return chartScale(area, trendChartMargins, data.xLow, data.xHigh, data.yLow, data.yHigh, xTicks, yTicks);
}

} // namespace tiskal
