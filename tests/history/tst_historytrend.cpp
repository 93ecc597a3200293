/*
 * Checks the pure trend functions behind the history chart: which series each measurement kind
 * offers, how a series gets its tolerance band from the targets, how the value axis is fitted
 * around points and band, when a chart is cut to its newest points, and which time ticks suit a
 * span. The helpers in the anonymous namespace look a series up by value name and build one set of
 * tone targets that several band rows share. Each data-driven slot reads its rows from the
 * matching _data slot through QFETCH.
 */
#include "historyfixtures.h"

#include "history/historytrend.h"

#include <QTest>

using namespace tiskal;
using namespace tiskal::test;

// Registering these types with the meta-type system lets them serve as QTest data columns and
// QFETCH targets.
Q_DECLARE_METATYPE(tiskal::TrendTargets)
Q_DECLARE_METATYPE(std::optional<tiskal::TrendBand>)

namespace {

// Collects only the captions, so a list of series can be compared with plain strings.
QStringList captions(const QList<TrendSeries> &series)
{
    QStringList texts;
    for (const TrendSeries &each : series)
        texts << each.caption;
    return texts;
}

// Searches the full list that trendSeries returns for no kind, which the first test shows holds
// tone, ink and colour together. An unknown name ends the run through qFatal, so a mistyped data
// row cannot pass by finding nothing.
TrendSeries seriesNamed(const QString &valueName)
{
    for (const TrendSeries &each : trendSeries(std::nullopt)) {
        if (each.valueName == valueName)
            return each;
    }
    qFatal("no series %s", qPrintable(valueName));
}

// The first number of each pair belongs to the first patch and the second to the second patch. The
// band rows below show this: cyan at the first patch gives 14 ± 3 = 11..17, and black at the
// second patch gives 15 ± 2 = 13..17.
TrendTargets toneTargets()
{
    ToneTargets tone;
    tone.cmy = {14, 12};
    tone.black = {17, 15};
    tone.tolerance = {3, 2};
    tone.spread = {5, 4};
    TrendTargets targets;
    targets.tone = tone;
    return targets;
}

} // namespace

class tst_HistoryTrend : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachKindHasItsSeries();
    void bandsComeFromTheSettings_data();
    void bandsComeFromTheSettings();
    void theValueAxisHoldsPointsAndBand_data();
    void theValueAxisHoldsPointsAndBand();
    void aLimitedChartStartsAtItsOldestPoint();
    void timeTicksSuitTheSpan_data();
    void timeTicksSuitTheSpan();
};

// Tone has 12 series, ink 3 and colour 8. The list for no kind must equal the three lists joined
// in tone, ink, colour order, so the order of the kinds matters as well as their contents.
void tst_HistoryTrend::eachKindHasItsSeries()
{
    const QList<TrendSeries> tone = trendSeries(MeasurementKind::Tone);
    QCOMPARE(tone.size(), 12);
    QCOMPARE(tone.first(), (TrendSeries{MeasurementKind::Tone, "lblC40pout", "Cyan: przyrost 1. pola"}));
    // Captions three to five are magenta's three series, right after cyan's three, so the tone
    // series go colour by colour, each with its two patches and its contrast.
    QCOMPARE(captions(tone).mid(3, 3),
             (QStringList{"Magenta: przyrost 1. pola", "Magenta: przyrost 2. pola", "Magenta: kontrast"}));
    QCOMPARE(tone.last().valueName, QStringLiteral("lblKkon"));
    QCOMPARE(captions(trendSeries(MeasurementKind::Ink)),
             (QStringList{"przyjmowanie C+M", "przyjmowanie C+Y", "przyjmowanie M+Y"}));
    const QList<TrendSeries> colour = trendSeries(MeasurementKind::Colour);
    QCOMPARE(colour.size(), 8);
    QCOMPARE(colour.at(5), (TrendSeries{MeasurementKind::Colour, "lbldE_5", "ΔE Red (M+Y)"}));
    QCOMPARE(trendSeries(std::nullopt), tone + trendSeries(MeasurementKind::Ink) + colour);
}

void tst_HistoryTrend::bandsComeFromTheSettings_data()
{
    QTest::addColumn<QString>("valueName");
    QTest::addColumn<TrendTargets>("targets");
    QTest::addColumn<std::optional<TrendBand>>("band");

    // By the rows below, the first value bounds paper ΔE (lbldE_0), the second the CMY ΔE
    // (lbldE_2), the third black (lbldE_4), and the empty fourth leaves the overprint lbldE_6
    // without a band. Each colour band starts at 0.
    TrendTargets colour;
    colour.colour = {3.0, 3.5, 5.0, std::nullopt};
    QTest::newRow("cyan at the first patch: the CMY target ± its tolerance")
        << "lblC40pout" << toneTargets() << std::optional(TrendBand{11, 17});
    QTest::newRow("black at the second patch: the Black target")
        << "lblK80pout" << toneTargets() << std::optional(TrendBand{13, 17});
    QTest::newRow("the contrast has no target") << "lblMkon" << toneTargets() << std::optional<TrendBand>();
    // An empty TrendTargets has no tone targets, so even a patch that has a tolerance rule gets no
    // band.
    QTest::newRow("without comparison no band")
        << "lblC40pout" << TrendTargets{} << std::optional<TrendBand>();
    QTest::newRow("paper ΔE up to the paper tolerance")
        << "lbldE_0" << colour << std::optional(TrendBand{0, 3});
    QTest::newRow("magenta ΔE up to the CMY tolerance")
        << "lbldE_2" << colour << std::optional(TrendBand{0, 3.5});
    QTest::newRow("black ΔE up to its own") << "lbldE_4" << colour << std::optional(TrendBand{0, 5});
    QTest::newRow("an overprint without tolerance") << "lbldE_6" << colour << std::optional<TrendBand>();
    // Ink trapping series get no band even when tone targets are set.
    QTest::newRow("trapping has no band") << "lblprzCM" << toneTargets() << std::optional<TrendBand>();
}

void tst_HistoryTrend::bandsComeFromTheSettings()
{
    QFETCH(QString, valueName);
    QFETCH(TrendTargets, targets);
    QFETCH(std::optional<TrendBand>, band);
    QCOMPARE(trendBand(seriesNamed(valueName), targets), band);
}

// The expected limits are the nearest multiples of the step that enclose both the points and the
// band. For example, 12, 18, 21 with step 2 gives 12..22, and the band 9..15 pulls the low end
// down to 8. A single value 20 is widened by one step to 19..21, and no points give the fixed axis
// 0..10.
void tst_HistoryTrend::theValueAxisHoldsPointsAndBand_data()
{
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<std::optional<TrendBand>>("band");
    QTest::addColumn<double>("yLow");
    QTest::addColumn<double>("yHigh");
    QTest::addColumn<double>("yStep");

    QTest::newRow("increases in steps of 2")
        << QList<double>{12, 18, 21} << std::optional<TrendBand>() << 12.0 << 22.0 << 2.0;
    QTest::newRow("the band widens the axis")
        << QList<double>{12, 18} << std::optional(TrendBand{9, 15}) << 8.0 << 18.0 << 2.0;
    QTest::newRow("small ΔE in steps of 0.5")
        << QList<double>{0.4, 2.9} << std::optional(TrendBand{0, 3.5}) << 0.0 << 3.5 << 0.5;
    QTest::newRow("one value gets a step either side")
        << QList<double>{20} << std::optional<TrendBand>() << 19.0 << 21.0 << 1.0;
    QTest::newRow("no point: an empty axis")
        << QList<double>{} << std::optional<TrendBand>() << 0.0 << 10.0 << 2.0;
}

void tst_HistoryTrend::theValueAxisHoldsPointsAndBand()
{
    QFETCH(QList<double>, values);
    QFETCH(std::optional<TrendBand>, band);
    QFETCH(double, yLow);
    QFETCH(double, yHigh);
    QFETCH(double, yStep);
    QList<TrendPoint> points;
    // Points fall one day apart from 1 March, inside the charted month, so the first chart point
    // must have March 1's epoch seconds as x.
    for (qsizetype i = 0; i < values.size(); ++i)
        points << TrendPoint{utc(2024, 3, int(i) + 1), values[i]};
    const TrendChartData data =
        trendChartData(points, band, utc(2024, 3, 1, 0), utc(2024, 4, 1, 0), QTimeZone::utc());
    QCOMPARE(data.yLow, yLow);
    QCOMPARE(data.yHigh, yHigh);
    QCOMPARE(data.yStep, yStep);
    QCOMPARE(data.points.size(), values.size());
    if (!values.isEmpty())
        QCOMPARE(data.points.first(), QPointF(double(utc(2024, 3, 1).toSecsSinceEpoch()), values.first()));
    QCOMPARE(data.band, band);
}

// With one point fewer than trendPointLimit, the chart keeps the requested start and is not marked
// limited. One more point reaches the limit: limited is set, and xLow moves to the oldest point
// while xHigh stays at the requested end.
void tst_HistoryTrend::aLimitedChartStartsAtItsOldestPoint()
{
    const QDateTime from = utc(2024, 1, 1, 0);
    const QDateTime until = utc(2024, 4, 1, 0);
    QList<TrendPoint> points;
    for (int i = 0; i < trendPointLimit - 1; ++i)
        points << TrendPoint{utc(2024, 3, 1).addSecs(60 * i), 15};
    QCOMPARE(trendChartData(points, std::nullopt, from, until, QTimeZone::utc()).xLow,
             double(from.toSecsSinceEpoch()));
    QVERIFY(!trendChartData(points, std::nullopt, from, until, QTimeZone::utc()).limited);

    // This point brings the count up to trendPointLimit.
    points << TrendPoint{utc(2024, 3, 31), 15};
    const TrendChartData limited = trendChartData(points, std::nullopt, from, until, QTimeZone::utc());
    QVERIFY(limited.limited);
    QCOMPARE(limited.xLow, double(utc(2024, 3, 1).toSecsSinceEpoch()));
    QCOMPARE(limited.xHigh, double(until.toSecsSinceEpoch()));
}

// Labels are dd.MM for day and week steps, MM.yyyy for quarter and half-year steps, and the bare
// year for five-year steps. The week row ends on 04.03, after the last chosen day, so a tick can
// stand at the range's upper end.
void tst_HistoryTrend::timeTicksSuitTheSpan_data()
{
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    QTest::addColumn<QStringList>("labels");

    QTest::newRow("a week: every day")
        << QDate(2024, 3, 1) << QDate(2024, 3, 3) << QStringList{"01.03", "02.03", "03.03", "04.03"};
    QTest::newRow("a month: every Monday") << QDate(2024, 3, 1) << QDate(2024, 3, 31)
                                           << QStringList{"04.03", "11.03", "18.03", "25.03", "01.04"};
    QTest::newRow("the last 90 days: every other week")
        << QDate(2024, 2, 18) << QDate(2024, 5, 17)
        << QStringList{"18.02", "03.03", "17.03", "31.03", "14.04", "28.04", "12.05"};
    QTest::newRow("two years: every half year")
        << QDate(2022, 6, 1) << QDate(2024, 5, 31) << QStringList{"07.2022", "01.2023", "07.2023", "01.2024"};
    QTest::newRow("a year and a half: every quarter")
        << QDate(2023, 1, 1) << QDate(2024, 6, 30)
        << QStringList{"01.2023", "04.2023", "07.2023", "10.2023", "01.2024", "04.2024", "07.2024"};
    QTest::newRow("twenty years: every five")
        << QDate(2004, 1, 1) << QDate(2023, 12, 31) << QStringList{"2005", "2010", "2015", "2020"};
}

// The test uses no points, so the ticks come from the range alone. The Warsaw zone makes local
// midnight differ from UTC midnight, so the closing loop fails if any tick sits on a UTC day
// boundary instead of a local one.
void tst_HistoryTrend::timeTicksSuitTheSpan()
{
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    QFETCH(QStringList, labels);
    const QTimeZone warsaw("Europe/Warsaw");
    HistoryFilter filter;
    setLocalDays(filter, first, last, warsaw);
    const TrendChartData data = trendChartData({}, std::nullopt, filter.from, filter.until, warsaw);
    QStringList shown;
    for (const TrendTick &tick : data.xTicks)
        shown << tick.label;
    QCOMPARE(shown, labels);
    QCOMPARE(data.xLow, double(filter.from.toSecsSinceEpoch()));
    QCOMPARE(data.xHigh, double(filter.until.toSecsSinceEpoch()));
    // Ticks stand on local midnights.
    for (const TrendTick &tick : data.xTicks)
        QCOMPARE(QDateTime::fromSecsSinceEpoch(qint64(tick.value), warsaw).time(), QTime(0, 0));
}

TISKAL_TEST_CLASS_APPLESS(tst_HistoryTrend)
#include "tst_historytrend.moc"
