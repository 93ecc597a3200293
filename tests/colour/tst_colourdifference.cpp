/*
 * Checks the colour-difference formulas against known values. deltaE00 is compared with the
 * published CIEDE2000 test pairs, read from a tab-separated data file and tried in both orders.
 * deltaE is also checked for dE94, dE76 and its default formula on pairs worked by hand. sctv is
 * checked for the tone value of a tint, given paper and solid. Results must match to four decimals
 * for the differences and to two for the tone value.
 */
#include "colour/colourdifference.h"

#include <QFile>
#include <QTest>

#include <cmath>

using namespace tiskal;

// These declarations let Lab and DeltaEFormula values travel through QTest data columns and
// QFETCH.
Q_DECLARE_METATYPE(tiskal::Lab)
Q_DECLARE_METATYPE(tiskal::DeltaEFormula)

namespace {

// Published values are given to four decimals.
bool agreesToFourDecimals(double computed, double published)
{
    // 0.00005 is half a unit in the fourth decimal, so the test passes only when the computed
    // value rounds to the published one.
    return std::abs(computed - published) < 0.00005;
}

QString described(const Lab &lab)
{
    // Used only in failure messages, so a failing pair names its two colours.
    return QStringLiteral("(%1, %2, %3)").arg(lab.L).arg(lab.a).arg(lab.b);
}

} // namespace

class tst_ColourDifference : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ciede2000AgreesWithThePublishedPairsBothWays_data();
    void ciede2000AgreesWithThePublishedPairsBothWays();
    void differences_data();
    void differences();
    void sctvOfATint_data();
    void sctvOfATint();
};

void tst_ColourDifference::ciede2000AgreesWithThePublishedPairsBothWays_data()
{
    QTest::addColumn<Lab>("first");
    QTest::addColumn<Lab>("second");
    QTest::addColumn<double>("published");

    // G. Sharma, W. Wu, E. N. Dalal: the 34 test pairs of the CIEDE2000 implementation notes,
    // chosen to reach the hue-angle averaging and the zero-chroma cases.
    QFile file(QStringLiteral(TISKAL_COLOUR_DATA "/ciede2000-pairs.tsv"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    int pairs = 0;
    // Blank lines and lines starting with '#' are skipped. Every other line must have eight
    // tab-separated cells: the pair's id, L* a* b* of the first colour, L* a* b* of the second,
    // and the published difference.
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> cells = line.split('\t');
        QCOMPARE(cells.size(), 8);
        const Lab first{cells[1].toDouble(), cells[2].toDouble(), cells[3].toDouble()};
        const Lab second{cells[4].toDouble(), cells[5].toDouble(), cells[6].toDouble()};
        const double published = cells[7].toDouble();
        QTest::addRow("pair %s", cells[0].constData()) << first << second << published;
        // CIEDE2000 gives the same value with its colours swapped, so each pair is also added
        // reversed with the same expected value.
        QTest::addRow("pair %s reversed", cells[0].constData()) << second << first << published;
        ++pairs;
    }
    // Guards against a truncated or mis-split data file: exactly 34 pairs, 68 rows, must have been
    // read.
    QCOMPARE(pairs, 34);
}

void tst_ColourDifference::ciede2000AgreesWithThePublishedPairsBothWays()
{
    QFETCH(Lab, first);
    QFETCH(Lab, second);
    QFETCH(double, published);

    const double computed = deltaE00(first, second);
    QVERIFY2(
        agreesToFourDecimals(computed, published),
        qPrintable(QStringLiteral("%1 %2 gives %3").arg(described(first), described(second)).arg(computed)));
    // The generic entry point with DE00 must give the same value as calling deltaE00 directly.
    QCOMPARE(deltaE(DeltaEFormula::DE00, first, second), computed);
}

void tst_ColourDifference::differences_data()
{
    QTest::addColumn<DeltaEFormula>("formula");
    QTest::addColumn<Lab>("reference");
    QTest::addColumn<Lab>("sample");
    QTest::addColumn<double>("expected");

    const Lab pair17first{50, 2.5, 0};
    const Lab pair17second{73, 25, -18};
    // dE94 is not symmetric. Its chroma weights come from the reference, here of chroma 2.5 one
    // way and about 30.8 (sqrt(25² + 18²)) the other, so swapping the pair changes 34.6892 to
    // 26.1398.
    QTest::newRow("dE94 weights by the reference's chroma: pair 17 one way")
        << DeltaEFormula::DE94 << pair17first << pair17second << 34.6892;
    QTest::newRow("dE94 weights by the reference's chroma: pair 17 the other way")
        << DeltaEFormula::DE94 << pair17second << pair17first << 26.1398;
    // A grey reference has chroma 0, so the weights are 1 and dE94 equals the plain distance:
    // sqrt(3² + 4²) = 5.
    QTest::newRow("dE94 with a grey reference is the Euclidean distance")
        << DeltaEFormula::DE94 << Lab{50, 0, 0} << Lab{53, 4, 0} << 5.0;
    QTest::newRow("dE94 of a colour with itself is 0")
        << DeltaEFormula::DE94 << pair17second << pair17second << 0.0;
    QTest::newRow("dE76 is the Euclidean distance")
        << DeltaEFormula::DE76 << Lab{50, 2, 3} << Lab{50, 5, 7} << 5.0;
    // The differences are 23, 22.5 and 18, giving sqrt(1359.25) ≈ 36.87, larger than dE00's
    // 27.1492 for the same pair.
    QTest::newRow("dE76 counts lightness as much as colour")
        << DeltaEFormula::DE76 << pair17first << pair17second << std::sqrt(23.0 * 23 + 22.5 * 22.5 + 18 * 18);
    // A value-initialised DeltaEFormula must select dE00, since the expected value is the dE00
    // result for pair 17.
    QTest::newRow("dE00 is the formula chosen by default")
        << DeltaEFormula() << pair17first << pair17second << 27.1492;
}

void tst_ColourDifference::differences()
{
    QFETCH(DeltaEFormula, formula);
    QFETCH(Lab, reference);
    QFETCH(Lab, sample);
    QFETCH(double, expected);

    const double computed = deltaE(formula, reference, sample);
    QVERIFY2(agreesToFourDecimals(computed, expected), qPrintable(QString::number(computed, 'f', 6)));
}

void tst_ColourDifference::sctvOfATint_data()
{
    QTest::addColumn<Lab>("paper");
    QTest::addColumn<Lab>("solid");
    QTest::addColumn<Lab>("tint");
    QTest::addColumn<std::optional<double>>("expected");

    const Lab paper{95.00, 1.50, -6.00};
    const Lab magenta{48.06, 75.29, -5.18};
    QTest::newRow("the FOGRA51 magenta 50 % tint")
        << paper << magenta << Lab{70.47, 36.07, -9.54} << std::optional(50.82);
    QTest::newRow("the paper itself is 0 %") << paper << magenta << paper << std::optional(0.0);
    QTest::newRow("the solid itself is 100 %") << paper << magenta << magenta << std::optional(100.0);
    // With the solid equal to the paper there is no span to measure against, so the test expects
    // no value at all rather than a number.
    QTest::newRow("a solid equal to the paper has no tone value")
        << paper << paper << Lab{70, 0, 0} << std::optional<double>();
}

void tst_ColourDifference::sctvOfATint()
{
    QFETCH(Lab, paper);
    QFETCH(Lab, solid);
    QFETCH(Lab, tint);
    QFETCH(std::optional<double>, expected);

    const std::optional<double> computed = sctv(paper, solid, tint);
    // Both must be empty or both present. The value is compared only when one is expected, within
    // 0.005, that is to two decimals.
    QCOMPARE(computed.has_value(), expected.has_value());
    if (expected)
        QVERIFY2(std::abs(*computed - *expected) < 0.005, qPrintable(QString::number(*computed, 'f', 4)));
}

QTEST_APPLESS_MAIN(tst_ColourDifference)
#include "tst_colourdifference.moc"
