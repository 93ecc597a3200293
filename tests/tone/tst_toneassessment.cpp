/*
 * Tests the pure tone assessment and chart functions, with no windows involved. assessTones turns
 * the shown increase texts into per-colour, per-patch tolerance verdicts and a C/M/Y spread.
 * toneChartData turns the same texts into curves, target bars and a y range in whole tens.
 * toneChartScale maps that range onto pixels with tick positions. A fixed set of targets is shared
 * by the verdict cases.
 */
#include "tone/toneassessment.h"

#include <QTest>

using namespace tiskal;

namespace {

// The Polish format reads increases such as "+16%" and "-0%" with a comma decimal point.
const NumberFormat comma = NumberFormat::polish();

// CMY targets 16 and 12, Black 18 and 14, tolerance 2 and 1, spread at most 4 and 3.
ToneTargets targets()
{
    ToneTargets targets;
    targets.cmy = {16, 12};
    targets.black = {18, 14};
    targets.tolerance = {2, 1};
    targets.spread = {4, 3};
    return targets;
}

// One patch's increases of C, M, Y, K at the first patch; the second patch shows "-".
ShownIncreases firstPatch(const QStringList &labels)
{
    // Colours are indexed C, M, Y, K as 0 to 3. Each entry pairs the first-patch text with noValue
    // for the second patch.
    ShownIncreases increases;
    for (std::size_t colour = 0; colour < 4; ++colour)
        increases[colour] = {labels.at(qsizetype(colour)), noValue};
    return increases;
}

using Verdicts = QList<std::optional<bool>>;

} // namespace

// Verdicts must be a registered metatype to serve as a QTest data column.
Q_DECLARE_METATYPE(Verdicts)

class tst_ToneAssessment : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void verdictsAndSpread_data();
    void verdictsAndSpread();
    void theVerdictJudgesTheIncreaseAsShown();
    void chartPoints();
    void chartBarsAndAxis();
    void chartScale();
};

void tst_ToneAssessment::verdictsAndSpread_data()
{
    QTest::addColumn<QStringList>("labels"); // C, M, Y, K at the first patch
    QTest::addColumn<Verdicts>("verdicts");
    QTest::addColumn<QString>("spread");
    QTest::addColumn<bool>("aboveLimit");

    // At the first patch the targets are 16 for C/M/Y and 18 for K, so every deviation is 0.
    QTest::newRow("on target") << QStringList{"+16%", "+16%", "+16%", "+18%"}
                               << Verdicts{true, true, true, true} << "0%" << false;
    QTest::newRow("a deviation equal to the tolerance is within it")
        << QStringList{"+14%", "+18%", "+16%", "+20%"} << Verdicts{true, true, true, true} << "4%" << false;
    QTest::newRow("one percent beyond the tolerance is out, and the spread above its limit")
        << QStringList{"+13%", "+18%", "+16%", "+21%"} << Verdicts{false, true, true, false} << "5%" << true;
    QTest::newRow("black is judged against its own target")
        << QStringList{"+16%", "+16%", "+16%", "+16%"} << Verdicts{true, true, true, true} << "0%" << false;
    QTest::newRow("minus zero counts as zero")
        << QStringList{"-0%", "+16%", "+16%", "-0%"} << Verdicts{false, true, true, false} << "16%" << true;
    QTest::newRow("a colour without a value has no verdict and leaves no spread")
        << QStringList{"+16%", "-", "+16%", "+18%"} << Verdicts{true, std::nullopt, true, true} << "-"
        << false;
    QTest::newRow("black without a value leaves the spread")
        << QStringList{"+15%", "+17%", "+16%", "-"} << Verdicts{true, true, true, std::nullopt} << "2%"
        << false;
}

void tst_ToneAssessment::verdictsAndSpread()
{
    QFETCH(QStringList, labels);
    QFETCH(Verdicts, verdicts);
    QFETCH(QString, spread);
    QFETCH(bool, aboveLimit);

    const ToneAssessment assessment = assessTones(firstPatch(labels), targets(), comma);
    Verdicts actual;
    // withinTolerance is indexed [colour][patch]. The second patch has no value in any row, so it
    // never gets a verdict.
    for (const auto &colour : assessment.withinTolerance) {
        actual << colour[0];
        QCOMPARE(colour[1], std::nullopt);
    }
    QCOMPARE(actual, verdicts);
    QCOMPARE(assessment.spread[0], spread);
    QCOMPARE(assessment.spreadAboveLimit[0], aboveLimit);
    // With no second-patch values there is no spread to show, and the spread text is noValue.
    QCOMPARE(assessment.spread[1], noValue);
}

void tst_ToneAssessment::theVerdictJudgesTheIncreaseAsShown()
{
    // Solid 1,50 and first patch 0,50 give a tone value of 70,61; against 54,11 the increase is
    // 16,50, shown "+17%". With target 16 and tolerance 0,6 the unrounded deviation (0,5) would
    // pass, the shown one (1) does not: the verdict agrees with what the operator reads.
    ToneInput input;
    input.pole1 = 54.11;
    input.pole2 = 80;
    for (ToneDensities &densities : input.densities)
        densities = {QStringLiteral("0,50"), QString(), QStringLiteral("1,50")};
    // ToneMask::all computes every colour. All four colours have the same densities, so each shows
    // +17% at the first patch.
    const ToneResult result = przeliczTony(input, ToneMask::all(), comma);
    QCOMPARE(result[0].firstPatch->increase, QStringLiteral("+17%"));

    ToneTargets strict = targets();
    strict.black[0] = 16;
    strict.tolerance[0] = 0.6;
    ShownIncreases shown;
    for (std::size_t colour = 0; colour < 4; ++colour)
        shown[colour] = {result[colour].firstPatch->increase, result[colour].secondPatch->increase};
    const ToneAssessment assessment = assessTones(shown, strict, comma);
    // Only cyan's first-patch verdict is checked. Its shown deviation is 17 - 16 = 1.
    QCOMPARE(assessment.withinTolerance[0][0], std::optional<bool>(false));
    strict.tolerance[0] = 1;
    QCOMPARE(assessTones(shown, strict, comma).withinTolerance[0][0], std::optional<bool>(true));
}

void tst_ToneAssessment::chartPoints()
{
    ShownIncreases increases;
    increases[0] = {QStringLiteral("+17%"), QStringLiteral("+5%")};
    increases[1] = {noValue, QStringLiteral("-3%")};
    increases[2] = {noValue, noValue};
    increases[3] = {QStringLiteral("+41%"), QStringLiteral("+12%")};
    // The patches are at 40 and 80. With no targets passed, no bars are drawn.
    const ToneChartData data = toneChartData(increases, 40, 80, std::nullopt, comma);

    // A curve runs from (0, 0) to (100, 0) through its real points. Only the real points get
    // markers.
    QCOMPARE(data.curves[0].line, (QList<QPointF>{{0, 0}, {40, 17}, {80, 5}, {100, 0}}));
    QCOMPARE(data.curves[0].markers, (QList<QPointF>{{40, 17}, {80, 5}}));
    // Magenta has no first-patch value, so its line goes straight to its only point.
    QCOMPARE(data.curves[1].line, (QList<QPointF>{{0, 0}, {80, -3}, {100, 0}}));
    QCOMPARE(data.curves[2].markers, QList<QPointF>());
    QCOMPARE(data.curves[2].line, QList<QPointF>()); // no flat line along the axis
    QCOMPARE(data.curves[3].markers, (QList<QPointF>{{40, 41}, {80, 12}}));
    QVERIFY(data.bars.isEmpty());
    // The axis holds every point in whole tens.
    QCOMPARE(data.yLow, -10.0);
    QCOMPARE(data.yHigh, 50.0);

    // A patch value that is not set leaves that patch's points out.
    const ToneChartData withoutSecond = toneChartData(increases, 40, std::nullopt, std::nullopt, comma);
    QCOMPARE(withoutSecond.curves[0].line, (QList<QPointF>{{0, 0}, {40, 17}, {100, 0}}));
    // Once the -3 at patch 80 is dropped, no point lies below 0.
    QCOMPARE(withoutSecond.yLow, 0.0);
}

void tst_ToneAssessment::chartBarsAndAxis()
{
    ShownIncreases empty;
    for (auto &colour : empty)
        colour = {noValue, noValue};
    const ToneChartData plain = toneChartData(empty, 40, 80, std::nullopt, comma);
    QCOMPARE(plain.yLow, 0.0);
    // With no points at all, the axis still spans 0 to 30.
    QCOMPARE(plain.yHigh, 30.0);

    ToneTargets wide = targets();
    wide.black[0] = 30;
    const ToneChartData data = toneChartData(empty, 40, 80, wide, comma);
    QCOMPARE(data.bars,
             (QList<ToneChartBar>{
                 {40, 14, 18, false}, {40, 28, 32, true}, {80, 11, 13, false}, {80, 13, 15, true}}));
    // The top of the black bar, 32, rounds up to 40.
    QCOMPARE(data.yHigh, 40.0);

    // An absurd increase does not make thousands of ticks.
    empty[0][0] = QStringLiteral("+123456%");
    const ToneChartData absurd = toneChartData(empty, 40, 80, std::nullopt, comma);
    // The tick step grows with the range, so there are at most 50 intervals.
    QVERIFY((absurd.yHigh - absurd.yLow) / absurd.yStep <= 50);
    QVERIFY(absurd.yHigh >= 123456);
}

void tst_ToneAssessment::chartScale()
{
    ToneChartData data;
    data.yLow = -10;
    data.yHigh = 30;
    // The area is a 400 x 200 plot plus the chart margins, so the plot rectangle is known exactly.
    const QSize area(chartLeftMargin + 400 + chartRightMargin, chartTopMargin + 200 + chartBottomMargin);
    const ToneChartScale scale = toneChartScale(data, area, comma);
    QCOMPARE(scale.plot, QRect(chartLeftMargin, chartTopMargin, 400, 200));
    // 40 units over 200 pixels gives 5 pixels per unit, and y grows downward, so -10 sits at the
    // bottom edge.
    QCOMPARE(scale.toPixel({0, -10}), QPointF(chartLeftMargin, chartTopMargin + 200));
    QCOMPARE(scale.toPixel({100, 30}), QPointF(chartLeftMargin + 400, chartTopMargin));
    // x ticks run every 10 from 0 to 100, which makes 11 ticks. The sixth (50) lies 200 pixels in.
    QCOMPARE(scale.xTicks.size(), 11);
    QCOMPARE(scale.xTicks.at(5), (ToneChartTick{chartLeftMargin + 200, QStringLiteral("50")}));
    QCOMPARE(scale.yTicks.size(), 5);
    // The y ticks are -10, 0, 10, 20, 30. Zero is 10 units (50 pixels) above the bottom, so it
    // sits at top + 150.
    QCOMPARE(scale.yTicks.at(1), (ToneChartTick{chartTopMargin + 150, QStringLiteral("0")}));
    QCOMPARE(scale.yTicks.first().label, QStringLiteral("-10"));
}

TISKAL_TEST_CLASS_APPLESS(tst_ToneAssessment)
#include "tst_toneassessment.moc"
