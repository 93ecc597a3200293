/*
 * Tests przeliczTony, which turns the density texts of four colours into tone value, increase and
 * contrast labels, one block per patch per colour. An eight-character mask chooses which blocks
 * run: two characters per colour in C, M, Y, K order, first patch then second; ToneMask::forField
 * derives the blocks that depend on one field. A block that ran but could not compute shows "-" in
 * every label, and a block that did not run is absent. The expected figures follow Murray-Davies,
 * or Yule-Nielsen with paper white when the options ask for them.
 */
#include "tone/tonevalues.h"

#include <QTest>

#include <limits>

using namespace tiskal;

Q_DECLARE_METATYPE(tiskal::ToneColour)
Q_DECLARE_METATYPE(tiskal::ToneField)

namespace {

// Polish number format: a comma is the decimal separator, so "0.50" does not parse.
const NumberFormat comma = NumberFormat::polish();

// Patch values of 40 and 80 are the reference tone values the increases are measured against.
ToneInput withDefaults()
{
    ToneInput input;
    input.pole1 = 40;
    input.pole2 = 80;
    return input;
}

// Blocks that ran, written like a mask, so a wrong selection reads plainly in a failure.
QString blocksThatRan(const ToneResult &result)
{
    QString ran;
    for (const ToneColourLabels &colour : result) {
        ran += colour.firstPatch ? u'1' : u'0';
        ran += colour.secondPatch ? u'1' : u'0';
    }
    return ran;
}

// Absent blocks add nothing, so a list of five texts means both blocks ran.
QStringList labels(const ToneColourLabels &colour)
{
    QStringList texts;
    if (colour.firstPatch)
        texts << colour.firstPatch->toneValue << colour.firstPatch->increase;
    if (colour.secondPatch)
        texts << colour.secondPatch->toneValue << colour.secondPatch->increase
              << colour.secondPatch->contrast;
    return texts;
}

} // namespace

class tst_ToneValues : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void oneColour_data();
    void oneColour();
    void badDensityTextsFailOnlyTheirBlock_data();
    void badDensityTextsFailOnlyTheirBlock();
    void increases_data();
    void increases();
    void unsetPatchValuesFailTheirBlocks();
    void theMaskChoosesTheBlocks_data();
    void theMaskChoosesTheBlocks();
    void fieldsChooseTheBlocksThatDependOnThem_data();
    void fieldsChooseTheBlocksThatDependOnThem();
    void yuleNielsen_data();
    void yuleNielsen();
    void paperWhite_data();
    void paperWhite();
    void aBlockNeverShowsValuesBesideAHyphen_data();
    void aBlockNeverShowsValuesBesideAHyphen();
    void anIncreaseBeyondTheLargestDoubleEmptiesItsBlock_data();
    void anIncreaseBeyondTheLargestDoubleEmptiesItsBlock();
};

void tst_ToneValues::oneColour_data()
{
    QTest::addColumn<ToneColour>("colour");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("solid");
    QTest::addColumn<QStringList>("expected"); // tone value, increase; tone value, increase, contrast

    // Murray-Davies: (1 − 10^−0,5) / (1 − 10^−1,5) = 0,6838 / 0,9684 ≈ 0,706, so 71% and +31% over
    // 40; 0,9 / 0,9684 ≈ 0,929, so 93% and +13%; contrast (1,50 − 1,00) / 1,50 = 33%.
    QTest::newRow("solid 1,50 with patches 0,50 and 1,00 gives 71% +31% and 93% +13% 33%")
        << ToneColour::Cyan << "0,50"
        << "1,00"
        << "1,50" << QStringList{"71%", "+31%", "93%", "+13%", "33%"};
    QTest::newRow("a first patch of 0 has tone value 0% and increase -40%")
        << ToneColour::Magenta << "0"
        << "1,00"
        << "1,50" << QStringList{"0%", "-40%", "93%", "+13%", "33%"};
    QTest::newRow("patches as dense as the solid are 100% with no contrast")
        << ToneColour::Black << "1,5"
        << "1,5"
        << "1,5" << QStringList{"100%", "+60%", "100%", "+20%", "0%"};
    // 0,9369 / 0,9 ≈ 1,041, so 104% and +24% over 80; contrast (1,00 − 1,20) / 1,00 = −20%. The
    // empty first patch fails its block alone.
    QTest::newRow("a second patch denser than the solid goes above 100% with a negative contrast")
        << ToneColour::Yellow << ""
        << "1,20"
        << "1,00" << QStringList{"-", "-", "104%", "+24%", "-20%"};
    // The solid is the denominator of both tone values, so an empty, zero or negative solid fails
    // both blocks.
    QTest::newRow("an empty solid fails both blocks") << ToneColour::Cyan << "0,50"
                                                      << "1,00"
                                                      << "" << QStringList{"-", "-", "-", "-", "-"};
    QTest::newRow("a solid of 0 fails both blocks") << ToneColour::Magenta << "0,50"
                                                    << "1,00"
                                                    << "0" << QStringList{"-", "-", "-", "-", "-"};
    QTest::newRow("a solid of 0,00 fails both blocks") << ToneColour::Yellow << "0,50"
                                                       << "1,00"
                                                       << "0,00" << QStringList{"-", "-", "-", "-", "-"};
    QTest::newRow("a negative solid fails both blocks") << ToneColour::Black << "0,50"
                                                        << "1,00"
                                                        << "-1,5" << QStringList{"-", "-", "-", "-", "-"};
    QTest::newRow("a negative first patch fails only the first block")
        << ToneColour::Cyan << "-0,1"
        << "1,00"
        << "1,50" << QStringList{"-", "-", "93%", "+13%", "33%"};
    QTest::newRow("a negative second patch fails only the second block")
        << ToneColour::Cyan << "0,50"
        << "-1"
        << "1,50" << QStringList{"71%", "+31%", "-", "-", "-"};
    QTest::newRow("an empty second patch fails only the second block")
        << ToneColour::Black << "0,50"
        << ""
        << "1,50" << QStringList{"71%", "+31%", "-", "-", "-"};
}

void tst_ToneValues::oneColour()
{
    QFETCH(ToneColour, colour);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, solid);
    QFETCH(QStringList, expected);

    ToneInput input = withDefaults();
    input.densities[std::size_t(colour)] = {first, second, solid};
    const ToneResult result = przeliczTony(input, ToneMask::all(), comma);
    QCOMPARE(labels(result[std::size_t(colour)]), expected);
    // The other colours, left empty, read nothing of this one.
    for (ToneColour other : toneColours) {
        if (other != colour)
            QCOMPARE(labels(result[std::size_t(other)]), QStringList(5, QStringLiteral("-")));
    }
}

void tst_ToneValues::badDensityTextsFailOnlyTheirBlock_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("an empty text") << "";
    QTest::newRow("letters") << "abc";
    QTest::newRow("a hyphen alone") << "-";
    QTest::newRow("a plus sign alone") << "+";
    QTest::newRow("a separator alone") << ",";
    QTest::newRow("two separators") << "1,2,3";
    QTest::newRow("a point instead of the comma") << "0.50";
    // A leading blank also fails the parse, so texts are not trimmed.
    QTest::newRow("a leading blank") << " 0,5";
}

void tst_ToneValues::badDensityTextsFailOnlyTheirBlock()
{
    QFETCH(QString, text);

    ToneInput input = withDefaults();
    // Only magenta's first patch varies; the second block must still give 93% +13% 33%.
    input.densities[1] = {text, QStringLiteral("1,00"), QStringLiteral("1,50")};
    const ToneResult result = przeliczTony(input, ToneMask::all(), comma);
    QCOMPARE(labels(result[1]), (QStringList{"-", "-", "93%", "+13%", "33%"}));
}

void tst_ToneValues::increases_data()
{
    QTest::addColumn<double>("pole1");
    QTest::addColumn<QString>("increase");

    // Solid 1,50 and first patch 0,50 give a tone value of 70,61.
    QTest::newRow("an increase of -0,29 shows as -0%") << 70.9 << "-0%";
    QTest::newRow("an increase of +0,31 shows as +0%") << 70.3 << "+0%";
    QTest::newRow("an increase just over a half rounds up") << 70.11 << "+1%";
    // 70,61 − 40,4 = 30,21 gives +30%; the rounded 71 would have given +31%.
    QTest::newRow("the increase comes from the unrounded tone value") << 40.4 << "+30%";
    QTest::newRow("a fractional patch value") << 37.5 << "+33%";
    QTest::newRow("a patch value above the tone value") << 90.0 << "-19%";
}

void tst_ToneValues::increases()
{
    QFETCH(double, pole1);
    QFETCH(QString, increase);

    ToneInput input = withDefaults();
    input.pole1 = pole1;
    input.densities[2] = {QStringLiteral("0,50"), QString(), QStringLiteral("1,50")};
    // The mask runs the yellow first block alone, so the empty second patch is never read.
    const ToneResult result = przeliczTony(input, ToneMask::fromText(u"00001000"), comma);
    QCOMPARE(result[2].firstPatch, (FirstPatchLabels{QStringLiteral("71%"), increase}));
}

void tst_ToneValues::unsetPatchValuesFailTheirBlocks()
{
    ToneInput input = withDefaults();
    for (ToneDensities &densities : input.densities)
        densities = {QStringLiteral("0,50"), QStringLiteral("1,00"), QStringLiteral("1,50")};

    // Without a first patch value the first block of every colour fails while the second still
    // computes.
    input.pole1.reset();
    ToneResult result = przeliczTony(input, ToneMask::all(), comma);
    for (const ToneColourLabels &colour : result)
        QCOMPARE(labels(colour), (QStringList{"-", "-", "93%", "+13%", "33%"}));

    input.pole1 = 40;
    input.pole2.reset();
    result = przeliczTony(input, ToneMask::all(), comma);
    for (const ToneColourLabels &colour : result)
        QCOMPARE(labels(colour), (QStringList{"71%", "+31%", "-", "-", "-"}));
}

void tst_ToneValues::theMaskChoosesTheBlocks_data()
{
    QTest::addColumn<QString>("mask");

    QTest::newRow("the cyan first patch alone") << "10000000";
    QTest::newRow("both magenta blocks") << "00110000";
    QTest::newRow("the yellow second patch alone") << "00000100";
    QTest::newRow("the black second patch alone") << "00000001";
    QTest::newRow("every block") << "11111111";
    QTest::newRow("no block") << "00000000";
}

void tst_ToneValues::theMaskChoosesTheBlocks()
{
    QFETCH(QString, mask);

    ToneInput input = withDefaults();
    // A different solid per colour shows that each block reads its own colour.
    const QStringList solids = {"1,50", "1,00", "0,90", "2,00"};
    // Every colour gets the same patches but its own solid, so a block reading the wrong colour
    // would show different figures.
    for (std::size_t i = 0; i < input.densities.size(); ++i)
        input.densities[i] = {QStringLiteral("0,50"), QStringLiteral("0,80"), solids.at(qsizetype(i))};

    const ToneResult result = przeliczTony(input, ToneMask::fromText(mask), comma);
    // Blocks outside the mask stay absent, and those inside show the same labels as in a full run.
    QCOMPARE(blocksThatRan(result), mask);
    const ToneResult all = przeliczTony(input, ToneMask::all(), comma);
    for (std::size_t i = 0; i < result.size(); ++i) {
        if (result[i].firstPatch)
            QCOMPARE(*result[i].firstPatch, *all[i].firstPatch);
        if (result[i].secondPatch)
            QCOMPARE(*result[i].secondPatch, *all[i].secondPatch);
    }
    // Magenta 0,50 under 1,00: 0,6838 / 0,9 ≈ 0,760, so 76%; black contrast (2,00 − 0,80) / 2,00 =
    // 60%.
    QCOMPARE(all[1].firstPatch->toneValue, QStringLiteral("76%"));
    QCOMPARE(all[3].secondPatch->contrast, QStringLiteral("60%"));
}

void tst_ToneValues::fieldsChooseTheBlocksThatDependOnThem_data()
{
    QTest::addColumn<ToneColour>("colour");
    QTest::addColumn<ToneField>("field");
    QTest::addColumn<QString>("mask");

    QTest::newRow("the cyan first patch") << ToneColour::Cyan << ToneField::FirstPatch << "10000000";
    QTest::newRow("the cyan second patch") << ToneColour::Cyan << ToneField::SecondPatch << "01000000";
    // The solid enters both of its colour's blocks, so it marks both characters; a patch marks
    // only its own.
    QTest::newRow("the cyan solid") << ToneColour::Cyan << ToneField::Solid << "11000000";
    QTest::newRow("the magenta first patch") << ToneColour::Magenta << ToneField::FirstPatch << "00100000";
    QTest::newRow("the yellow second patch") << ToneColour::Yellow << ToneField::SecondPatch << "00000100";
    QTest::newRow("the yellow solid") << ToneColour::Yellow << ToneField::Solid << "00001100";
    QTest::newRow("the black solid") << ToneColour::Black << ToneField::Solid << "00000011";
}

void tst_ToneValues::fieldsChooseTheBlocksThatDependOnThem()
{
    QFETCH(ToneColour, colour);
    QFETCH(ToneField, field);
    QFETCH(QString, mask);

    QCOMPARE(ToneMask::forField(colour, field).text(), mask);
}

void tst_ToneValues::yuleNielsen_data()
{
    QTest::addColumn<double>("n");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("solid");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("n = 1 is Murray-Davies") << 1.0 << "1,00"
                                            << "1,50" << QStringList{"71%", "+31%", "93%", "+13%", "33%"};
    // Yule-Nielsen divides every density by n: 1 − 10^(−0,5/1,7) ≈ 0,492 over 1 − 10^(−1,5/1,7) ≈
    // 0,869 gives 57%. The contrast uses the densities alone, so it does not depend on n.
    QTest::newRow("n = 1,7 on solid 1,50 gives 57% +17% and 85% +5%, the contrast unchanged")
        << 1.7 << "1,00"
        << "1,50" << QStringList{"57%", "+17%", "85%", "+5%", "33%"};
    QTest::newRow("n = 10 flattens the curve further")
        << 10.0 << "1,00"
        << "1,50" << QStringList{"37%", "-3%", "70%", "-10%", "33%"};
    QTest::newRow("n = 1,7 still fails a solid of 0") << 1.7 << "1,00"
                                                      << "0" << QStringList(5, QStringLiteral("-"));
}

void tst_ToneValues::yuleNielsen()
{
    QFETCH(double, n);
    QFETCH(QString, second);
    QFETCH(QString, solid);
    QFETCH(QStringList, expected);

    ToneInput input = withDefaults();
    input.densities[0] = {QStringLiteral("0,50"), second, solid};
    ToneOptions options;
    options.formula = ToneFormula::YuleNielsen;
    options.n = n;
    QCOMPARE(labels(przeliczTony(input, ToneMask::all(), comma, options)[0]), expected);
}

void tst_ToneValues::paperWhite_data()
{
    QTest::addColumn<QString>("paper");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("paper 0,07 under 0,57 / 1,07 / 1,57 gives 71% +31%, 93% +13%, 33%")
        << "0,07" << QStringList{"71%", "+31%", "93%", "+13%", "33%"};
    // With paper white on, an empty paper text subtracts nothing: 0,57 under 1,57 gives 75%.
    QTest::newRow("an empty paper density counts as 0")
        << "" << QStringList{"75%", "+35%", "94%", "+14%", "32%"};
    QTest::newRow("a paper density that is no number fails both blocks") << "abc" << QStringList(5, "-");
    QTest::newRow("a negative paper density fails both blocks") << "-0,1" << QStringList(5, "-");
    // 0,60 exceeds the 0,57 first patch, which fails that block; the second block uses 0,47 under
    // 0,97, giving 74%, −6% and 52%.
    QTest::newRow("a paper denser than the first patch fails only its block")
        << "0,60" << QStringList{"-", "-", "74%", "-6%", "52%"};
    // A paper as dense as the solid leaves a solid of 0, which fails both blocks.
    QTest::newRow("a paper as dense as the solid fails both blocks") << "1,57" << QStringList(5, "-");
}

void tst_ToneValues::paperWhite()
{
    QFETCH(QString, paper);
    QFETCH(QStringList, expected);

    ToneInput input = withDefaults();
    input.densities[3] = {QStringLiteral("0,57"), QStringLiteral("1,07"), QStringLiteral("1,57")};
    input.paper[3] = paper;
    ToneOptions options;
    options.paperWhite = true;
    QCOMPARE(labels(przeliczTony(input, ToneMask::all(), comma, options)[3]), expected);
    // Switched off, the paper density is ignored whatever it holds.
    QCOMPARE(labels(przeliczTony(input, ToneMask::all(), comma)[3]),
             (QStringList{"75%", "+35%", "94%", "+14%", "32%"}));
}

void tst_ToneValues::aBlockNeverShowsValuesBesideAHyphen_data()
{
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("solid");
    QTest::addColumn<QStringList>("expected"); // the second block: tone value, increase, contrast

    // 100 × (Ds − D2) overflows a double although the tone value does not.
    QTest::newRow("a 307-digit solid") << "1,00" << QString(u'9') + QString(306, u'0') << QStringList(3, "-");
    QTest::newRow("a 307-digit solid under an as long second patch")
        << QString(u'1') + QString(306, u'0') << QString(u'9') + QString(306, u'0') << QStringList(3, "-");
}

void tst_ToneValues::aBlockNeverShowsValuesBesideAHyphen()
{
    QFETCH(QString, second);
    QFETCH(QString, solid);
    QFETCH(QStringList, expected);

    ToneInput input = withDefaults();
    input.densities[1] = {QString(), second, solid};
    const ToneResult result = przeliczTony(input, ToneMask::all(), comma);
    // The full mask ensures the second block is present before it is dereferenced.
    const SecondPatchLabels &block = *result[1].secondPatch;
    QCOMPARE((QStringList{block.toneValue, block.increase, block.contrast}), expected);
}

void tst_ToneValues::anIncreaseBeyondTheLargestDoubleEmptiesItsBlock_data()
{
    QTest::addColumn<bool>("secondPatch"); // whose target is set
    QTest::addColumn<double>("target");
    QTest::addColumn<QStringList>("expected"); // tone value, increase; tone value, increase, contrast

    // The increase is the tone value less the target: with minus the largest double as the
    // target (a hand-edited settings file), it rounds past the largest double at 15 digits.
    constexpr double largest = std::numeric_limits<double>::max();
    QTest::newRow("minus the largest double as the first target empties the first block")
        << false << -largest << QStringList{"-", "-", "93%", "+13%", "33%"};
    QTest::newRow("minus the largest double as the second target empties the second block")
        << true << -largest << QStringList{"71%", "+31%", "-", "-", "-"};
    QTest::newRow("a target just inside the range still shows its increase")
        << false << -1.79769313486231e308
        << QStringList{"71%", "+179769313486231" + QString(294, u'0') + "%", "93%", "+13%", "33%"};
}

void tst_ToneValues::anIncreaseBeyondTheLargestDoubleEmptiesItsBlock()
{
    QFETCH(bool, secondPatch);
    QFETCH(double, target);
    QFETCH(QStringList, expected);

    ToneInput input = withDefaults();
    (secondPatch ? input.pole2 : input.pole1) = target;
    input.densities[0] = {QStringLiteral("0,50"), QStringLiteral("1,00"), QStringLiteral("1,50")};
    // Cyan 0,50 / 1,00 / 1,50 gives 71% +31% and 93% +13% 33% in whichever block keeps its normal
    // target.
    QCOMPARE(labels(przeliczTony(input, ToneMask::all(), comma)[0]), expected);
}

QTEST_APPLESS_MAIN(tst_ToneValues)
#include "tst_tonevalues.moc"
