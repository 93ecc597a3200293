/*
 * Tests how the colour chart is built from the measurement data and how its a*b* plane is fitted
 * into a drawing area. colourChartData turns typed Lab texts and aim values into chart points.
 * chartMarkOf picks the mark drawn for each patch. colourChartScale maps a widget size to a square
 * plot with a pixel mapping and labelled ticks. All texts use the decimal-comma format, as the
 * user types them.
 */
#include "colour/colourchart.h"

#include <QTest>

using namespace tiskal;

namespace {

// The decimal-comma format, so a typed "-36,5" is read as -36.5 and tick labels come out as plain
// integers such as "-100".
const NumberFormat comma = NumberFormat::polish();

} // namespace

class tst_ColourChart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachPatchWithAnAimOrAMeasurementIsAPoint();
    void theMarksOfThePatches();
    void thePlaneIsASquareWithTicksEvery20();
};

// Patches with neither an aim nor a usable measurement give no point, so four points remain. They
// keep patch order: cyan, magenta, yellow, blue. An unreadable or out-of-range text leaves the
// point with its aim only, and a patch without an aim is still drawn from its measurement.
void tst_ColourChart::eachPatchWithAnAimOrAMeasurementIsAPoint()
{
    PerPatch<LabTexts> measured;
    measured[std::size_t(ColourPatch::Cyan)] = {"55", "-36,5", "-50,25"};
    measured[std::size_t(ColourPatch::Magenta)] = {"48", "x", "-5"};  // bad: no measurement
    measured[std::size_t(ColourPatch::Yellow)] = {"120", "-4", "92"}; // out of range: no measurement
    measured[std::size_t(ColourPatch::Blue)] = {"25", "21", "-47"};   // no aim on the sheet
    PerPatch<std::optional<Lab>> aims;
    aims[std::size_t(ColourPatch::Cyan)] = fogra51()[1];
    aims[std::size_t(ColourPatch::Magenta)] = fogra51()[2];
    aims[std::size_t(ColourPatch::Yellow)] = fogra51()[3];

    const ColourChartData data = colourChartData(measured, aims, comma);
    QCOMPARE(data.points.size(), 4);
    QCOMPARE(data.points[0].patch, ColourPatch::Cyan);
    // A point holds a* and b* only: cyan's aim L* 56.12 is dropped, leaving (-34.90, -52.52).
    QCOMPARE(data.points[0].aim, std::optional(QPointF(-34.90, -52.52)));
    QCOMPARE(data.points[0].measured, std::optional(QPointF(-36.5, -50.25)));
    QCOMPARE(data.points[1].patch, ColourPatch::Magenta);
    QCOMPARE(data.points[1].measured, std::nullopt);
    QCOMPARE(data.points[2].measured, std::nullopt);
    QCOMPARE(data.points[3].patch, ColourPatch::Blue);
    QCOMPARE(data.points[3].aim, std::nullopt);
    QCOMPARE(data.points[3].measured, std::optional(QPointF(21, -47)));
}

void tst_ColourChart::theMarksOfThePatches()
{
    // Paper and black are drawn as crosses, the chromatic patches as circles.
    QCOMPARE(chartMarkOf(ColourPatch::Paper), ChartMark::Cross);
    QCOMPARE(chartMarkOf(ColourPatch::Black), ChartMark::Cross);
    QCOMPARE(chartMarkOf(ColourPatch::Yellow), ChartMark::Circle);
    QCOMPARE(chartMarkOf(ColourPatch::Green), ChartMark::Circle);
}

void tst_ColourChart::thePlaneIsASquareWithTicksEvery20()
{
    // A wide area: the square takes its height less the margins and stands in the middle.
    const ColourChartScale scale = colourChartScale(QSize(600, 481), comma);
    // 481 less 40 above and 40 below leaves a 401-pixel square, and its left edge 99 is about (600
    // - 401) / 2. The 200 units from -100 to 100 span 400 pixels, so each unit is 2 pixels. b*
    // grows upward: b* 100 sits at y 40, the top.
    QCOMPARE(scale.plot, QRect(99, 40, 401, 401));
    QCOMPARE(scale.toPixel({-100, -100}), QPointF(99, 440));
    QCOMPARE(scale.toPixel({100, 100}), QPointF(499, 40));
    QCOMPARE(scale.toPixel({0, 0}), QPointF(299, 240));

    // Ticks run from -100 to 100 every 20, which makes 11. Tick 6 is -100 + 6·20 = 20, at x 99 +
    // 120·2 = 339. The b* ticks start at the bottom, y 440.
    QCOMPARE(scale.aTicks.size(), 11);
    QCOMPARE(scale.aTicks.first(), (ColourChartTick{99, "-100"}));
    QCOMPARE(scale.aTicks[6], (ColourChartTick{339, "20"}));
    QCOMPARE(scale.bTicks.first(), (ColourChartTick{440, "-100"}));
    QCOMPARE(scale.bTicks.last(), (ColourChartTick{40, "100"}));

    // An area too small for the margins still has a plot.
    QVERIFY(!colourChartScale(QSize(50, 50), comma).plot.isEmpty());
}

QTEST_APPLESS_MAIN(tst_ColourChart)
#include "tst_colourchart.moc"
