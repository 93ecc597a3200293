/*
 * Tests the colour-measurement screen logic that turns typed Lab texts into shown results.
 * przeliczBarwe takes a ColourInput (measured texts per patch, aims, formula, tolerances and the
 * spot-colour tone fields) and yields one text row per patch, a count of rows within tolerance,
 * and the tone value with its deviation. withMeasurements merges an imported file into the typed
 * texts, measuredTexts formats a Lab for the fields, and takeAsSheet builds a new aim sheet from
 * the measurements. The helpers build inputs against the FOGRA51 aims, and most rows measure only
 * cyan.
 */
#include "colour/colourmeasurement.h"

#include <QTest>

using namespace tiskal;

// These declarations let these types be used as QTest data columns.
Q_DECLARE_METATYPE(tiskal::LabTexts)
Q_DECLARE_METATYPE(tiskal::ColourRowResult)
Q_DECLARE_METATYPE(tiskal::Verdict)
Q_DECLARE_METATYPE(tiskal::DeltaEFormula)
Q_DECLARE_METATYPE(tiskal::SctvTexts)

namespace {

const NumberFormat comma = NumberFormat::polish();

// The FOGRA51 aims as the user would type them.
PerPatch<LabTexts> fogra51Texts()
{
    PerPatch<LabTexts> texts;
    // measuredTexts writes two decimals with a comma, so these texts read back exactly as the
    // aims.
    for (std::size_t patch = 0; patch < patchCount; ++patch)
        texts[patch] = measuredTexts(fogra51()[patch], comma);
    return texts;
}

ColourInput againstFogra51(const PerPatch<LabTexts> &measured = {})
{
    ColourInput input;
    input.measured = measured;
    // Every patch gets its FOGRA51 aim. The measured texts default to empty, which leaves a patch
    // without results.
    for (std::size_t patch = 0; patch < patchCount; ++patch)
        input.aims[patch] = fogra51()[patch];
    return input;
}

// The cyan row (aim 56,12 / -34,90 / -52,52) measured as typed.
ColourRowResult cyanRow(const LabTexts &cyan, DeltaEFormula formula = DeltaEFormula::DE00)
{
    PerPatch<LabTexts> measured;
    measured[std::size_t(ColourPatch::Cyan)] = cyan;
    ColourInput input = againstFogra51(measured);
    input.formula = formula;
    // Only cyan is typed and the other patches stay empty, so only the cyan row is returned and
    // compared.
    return przeliczBarwe(input, comma).rows[std::size_t(ColourPatch::Cyan)];
}

ColourRowResult rowOf(const QString &dL, const QString &da, const QString &db, const QString &dE,
                      Verdict verdict = Verdict::None)
{
    // lblcel shows the aim with one decimal and two spaces between values. The aim is the same in
    // every cyan row, so only the differences and verdict vary.
    return {QStringLiteral("56,1  -34,9  -52,5"), dL, da, db, dE, verdict};
}

} // namespace

namespace tiskal {

// QTest prints this when two rows differ.
char *toString(const ColourRowResult &row)
{
    // QTest finds this overload by argument-dependent lookup, which is why it sits in the tiskal
    // namespace. It prints all six fields joined by " | ", with the verdict as its integer value.
    return QTest::toString(
        QStringList{row.lblcel, row.lbldL, row.lblda, row.lbldb, row.lbldE, QString::number(int(row.verdict))}
            .join(QStringLiteral(" | ")));
}

} // namespace tiskal

class tst_ColourMeasurement : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theAimsThemselvesAreInTolerance();
    void importingFillsOnlyThePatchesOfTheFile();
    void aRowShowsItsDifferences_data();
    void aRowShowsItsDifferences();
    void theVerdictIsTakenOnTheShownValue_data();
    void theVerdictIsTakenOnTheShownValue();
    void theCountLeavesOutKindsWithoutTolerance();
    void aSheetRowWithoutValuesHasNoResults();
    void theSpotColourToneValue_data();
    void theSpotColourToneValue();
    void theSheetTakesOnlyGoodRows();
};

void tst_ColourMeasurement::theAimsThemselvesAreInTolerance()
{
    const ColourResult result = przeliczBarwe(againstFogra51(fogra51Texts()), comma);
    for (const ColourRowResult &row : result.rows) {
        // Measuring exactly the aims gives zero differences, shown as "0,0" with no sign.
        QCOMPARE(row.lbldE, QStringLiteral("0,0"));
        QCOMPARE(row.lbldL, QStringLiteral("0,0"));
    }
    QCOMPARE(result.rows[std::size_t(ColourPatch::Paper)].lblcel, QStringLiteral("95,0  1,5  -6,0"));
    // Red gets no verdict under the default tolerances. Setting an overprint tolerance, as the
    // count test does, adds three more patches to the count.
    QCOMPARE(result.rows[std::size_t(ColourPatch::Red)].verdict, Verdict::None);
    // Five patches have a tolerance by default, and all five pass.
    QCOMPARE(result.lblzgodnosc, QStringLiteral("w tolerancji: 5 z 5"));
    QCOMPARE(measuredTexts(fogra51()[0], comma), (LabTexts{"95,00", "1,50", "-6,00"}));
}

void tst_ColourMeasurement::importingFillsOnlyThePatchesOfTheFile()
{
    PerPatch<LabTexts> typed;
    typed[std::size_t(ColourPatch::Paper)] = {"90", "x", ""};
    typed[std::size_t(ColourPatch::Blue)] = {"24", "21", "-47"};
    Measurements file;
    // 94.995 is expected to show as "95,00" and -52.524 as "-52,52", rounded to the two decimals
    // of the fields.
    file.patches[std::size_t(ColourPatch::Paper)] = Lab{94.995, 1.5, -6};
    file.patches[std::size_t(ColourPatch::Cyan)] = Lab{56.12, -34.9, -52.524};
    // A patch in the file replaces whatever was typed, even an invalid "x". A patch missing from
    // the file keeps its typed text, so Blue is unchanged and Magenta, in neither, stays empty.
    const PerPatch<LabTexts> after = withMeasurements(typed, file, comma);
    QCOMPARE(after[std::size_t(ColourPatch::Paper)], (LabTexts{"95,00", "1,50", "-6,00"}));
    QCOMPARE(after[std::size_t(ColourPatch::Cyan)], (LabTexts{"56,12", "-34,90", "-52,52"}));
    QCOMPARE(after[std::size_t(ColourPatch::Magenta)], LabTexts());
    QCOMPARE(after[std::size_t(ColourPatch::Blue)], typed[std::size_t(ColourPatch::Blue)]);
}

void tst_ColourMeasurement::aRowShowsItsDifferences_data()
{
    QTest::addColumn<LabTexts>("cyan");
    QTest::addColumn<DeltaEFormula>("formula");
    QTest::addColumn<ColourRowResult>("expected");

    const DeltaEFormula de76 = DeltaEFormula::DE76;
    // 57.32 - 56.12 = +1.2 and -35.3 - (-34.9) = -0.4. dE76 is sqrt(1.44 + 0.16) ≈ 1.26, shown as
    // "1,3". Positive differences carry a "+".
    QTest::newRow("measured minus aim, with signs") << LabTexts{"57,32", "-35,3", "-52,52"} << de76
                                                    << rowOf("+1,2", "-0,4", "0,0", "1,3", Verdict::Within);
    QTest::newRow("a point works as well as a comma") << LabTexts{"57.32", "-35.3", "-52,52"} << de76
                                                      << rowOf("+1,2", "-0,4", "0,0", "1,3", Verdict::Within);
    // The differences -0.04 and +0.04 both show as "0,0" without a sign. dE76 is sqrt(0.0016 +
    // 0.0016) ≈ 0.057, which shows as "0,1".
    QTest::newRow("a difference that rounds to zero has no sign")
        << LabTexts{"56,08", "-34,86", "-52,52"} << de76
        << rowOf("0,0", "0,0", "0,0", "0,1", Verdict::Within);
    QTest::newRow("dE00 by default") << LabTexts{"57,32", "-35,3", "-52,52"} << DeltaEFormula::DE00
                                     << rowOf("+1,2", "-0,4", "0,0", "1,1", Verdict::Within);
    // An empty field leaves all results empty with no verdict, while an unreadable or out-of-range
    // value shows "-" in each.
    QTest::newRow("an empty field shows no results")
        << LabTexts{"57", "", "-52"} << de76 << rowOf({}, {}, {}, {});
    QTest::newRow("a letter shows -") << LabTexts{"57", "x", ""} << de76 << rowOf("-", "-", "-", "-");
    QTest::newRow("L* above 100 shows -") << LabTexts{"100,1", "0", "0"} << de76 << rowOf("-", "-", "-", "-");
    QTest::newRow("L* below 0 shows -") << LabTexts{"-0,1", "0", "0"} << de76 << rowOf("-", "-", "-", "-");
    QTest::newRow("a* beyond -200 shows -")
        << LabTexts{"50", "-200,1", "0"} << de76 << rowOf("-", "-", "-", "-");
    // Values exactly on the limits are accepted: L* 0 to 100 and a* from -200. dL = 100 - 56.12 ≈
    // +43.9, da = -165.1, db = 200 + 52.52 ≈ +252.5, and dE76 = sqrt(43.88² + 165.1² + 252.52²) ≈
    // 304.9.
    QTest::newRow("the edges of the ranges are measurements")
        << LabTexts{"100", "-200", "200"} << de76
        << rowOf("+43,9", "-165,1", "+252,5", "304,9", Verdict::Outside);
}

void tst_ColourMeasurement::aRowShowsItsDifferences()
{
    QFETCH(LabTexts, cyan);
    QFETCH(DeltaEFormula, formula);
    QFETCH(ColourRowResult, expected);

    QCOMPARE(cyanRow(cyan, formula), expected);
}

void tst_ColourMeasurement::theVerdictIsTakenOnTheShownValue_data()
{
    QTest::addColumn<QString>("L");
    QTest::addColumn<QString>("dE");
    QTest::addColumn<Verdict>("verdict");

    // Cyan's tolerance is 3,5; with only L* off, dE76 is the difference of L*.
    QTest::newRow("3,54 shows 3,5 and passes 3,5") << "59,66"
                                                   << "3,5" << Verdict::Within;
    // L* 59.67 is 3.55 above the aim, shown as "3,6", which exceeds 3,5 and fails.
    QTest::newRow("3,55 shows 3,6 and fails") << "59,67"
                                              << "3,6" << Verdict::Outside;
    // L* 52.67 is 3.45 below the aim. It shows as "3,5" and passes, because the verdict compares
    // the rounded shown value with the tolerance.
    QTest::newRow("3,45 below the aim shows 3,5 and passes") << "52,67"
                                                             << "3,5" << Verdict::Within;
}

void tst_ColourMeasurement::theVerdictIsTakenOnTheShownValue()
{
    QFETCH(QString, L);
    QFETCH(QString, dE);
    QFETCH(Verdict, verdict);

    // a* and b* are typed equal to the aim, so under dE76 the dE is exactly the L* difference.
    const ColourRowResult row = cyanRow({L, "-34,90", "-52,52"}, DeltaEFormula::DE76);
    QCOMPARE(row.lbldE, dE);
    QCOMPARE(row.verdict, verdict);
}

void tst_ColourMeasurement::theCountLeavesOutKindsWithoutTolerance()
{
    PerPatch<LabTexts> measured = fogra51Texts();
    // Black moves out of tolerance. Magenta's empty L* removes it from the count, so four patches
    // are counted and three pass.
    measured[std::size_t(ColourPatch::Black)].L = "22"; // dE76 6 against Black's 5
    measured[std::size_t(ColourPatch::Magenta)].L.clear();
    ColourInput input = againstFogra51(measured);
    input.formula = DeltaEFormula::DE76;
    ColourResult result = przeliczBarwe(input, comma);
    QCOMPARE(result.rows[std::size_t(ColourPatch::Black)].verdict, Verdict::Outside);
    QCOMPARE(result.lblzgodnosc, QStringLiteral("w tolerancji: 3 z 4"));

    input.tolerances.overprint = 0;
    // Setting an overprint tolerance of 0 adds three patches to the count. They are measured
    // exactly on aim, with dE 0, so all three pass.
    QCOMPARE(przeliczBarwe(input, comma).lblzgodnosc, QStringLiteral("w tolerancji: 6 z 7"));

    // Without any tolerance there is no count text and no verdict, but dE is still shown.
    input.tolerances = ColourTolerances{std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    result = przeliczBarwe(input, comma);
    QCOMPARE(result.lblzgodnosc, QString());
    QCOMPARE(result.rows[std::size_t(ColourPatch::Black)].lbldE, QStringLiteral("6,0"));
    QCOMPARE(result.rows[std::size_t(ColourPatch::Black)].verdict, Verdict::None);
}

void tst_ColourMeasurement::aSheetRowWithoutValuesHasNoResults()
{
    ColourInput input = againstFogra51(fogra51Texts());
    input.aims[std::size_t(ColourPatch::Blue)].reset();
    input.measured[std::size_t(ColourPatch::Green)].a = "x";
    input.aims[std::size_t(ColourPatch::Green)].reset();
    const ColourResult result = przeliczBarwe(input, comma);
    // Without an aim a row shows "-" for the aim and no differences. This holds whether the
    // measurement is good, as for Blue, or unreadable, as for Green.
    for (const ColourPatch patch : {ColourPatch::Blue, ColourPatch::Green})
        QCOMPARE(result.rows[std::size_t(patch)], (ColourRowResult{"-", {}, {}, {}, {}, Verdict::None}));
}

void tst_ColourMeasurement::theSpotColourToneValue_data()
{
    QTest::addColumn<SctvTexts>("sctv");
    QTest::addColumn<QString>("paperL");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("deviation");

    const LabTexts magenta{"48,06", "75,29", "-5,18"};
    const LabTexts tint{"70,47", "36,07", "-9,54"};
    // 50.82 shows as "50,8%". The deviation is the shown value less the nominal tone: 50.8 - 50 =
    // +0.8, and 50.8 - 51 = -0.2.
    QTest::newRow("the FOGRA51 magenta 50 % tint") << SctvTexts{magenta, tint, "50"} << "95,00"
                                                   << "50,8%"
                                                   << "odchyłka: +0,8";
    QTest::newRow("the deviation of what is shown") << SctvTexts{magenta, tint, "51"} << "95,00"
                                                    << "50,8%"
                                                    << "odchyłka: -0,2";
    QTest::newRow("no nominal tone, no deviation") << SctvTexts{magenta, tint, ""} << "95,00"
                                                   << "50,8%"
                                                   << "";
    // An empty nominal tone gives an empty deviation, while a nominal of 100 gives "-".
    QTest::newRow("a nominal tone of 100 is none") << SctvTexts{magenta, tint, "100"} << "95,00"
                                                   << "50,8%"
                                                   << "odchyłka: -";
    // An empty paper L* or a letter in a field leaves both texts empty. A solid equal to the
    // paper, or a value out of range, shows "-" instead.
    QTest::newRow("nothing until the paper is measured") << SctvTexts{magenta, tint, "50"} << ""
                                                         << ""
                                                         << "";
    QTest::newRow("nothing while a field holds a letter")
        << SctvTexts{magenta, {"70", "x", "-9"}, "50"} << "95,00"
        << ""
        << "";
    QTest::newRow("a solid equal to the paper") << SctvTexts{{"95", "1,5", "-6"}, tint, "50"} << "95,00"
                                                << "-"
                                                << "odchyłka: -";
    QTest::newRow("a tint out of range") << SctvTexts{magenta, {"70", "250", "-9"}, "50"} << "95,00"
                                         << "-"
                                         << "odchyłka: -";
}

void tst_ColourMeasurement::theSpotColourToneValue()
{
    QFETCH(SctvTexts, sctv);
    QFETCH(QString, paperL);
    QFETCH(QString, value);
    QFETCH(QString, deviation);

    PerPatch<LabTexts> measured;
    // Only the paper is measured, since it is the reference for the tone value. Its L* comes from
    // each row, so an empty value can be tested.
    measured[std::size_t(ColourPatch::Paper)] = {paperL, "1,50", "-6,00"};
    ColourInput input = againstFogra51(measured);
    input.sctv = sctv;
    const ColourResult result = przeliczBarwe(input, comma);
    QCOMPARE(result.lblSCTV, value);
    QCOMPARE(result.lblSCTVodch, deviation);
}

void tst_ColourMeasurement::theSheetTakesOnlyGoodRows()
{
    PerPatch<std::optional<Lab>> sheet;
    sheet[std::size_t(ColourPatch::Cyan)] = Lab{50, -30, -50};
    sheet[std::size_t(ColourPatch::Magenta)] = Lab{47, 70, -3};
    PerPatch<LabTexts> measured;
    measured[std::size_t(ColourPatch::Paper)] = {"94,5", "1", "-5.5"};
    measured[std::size_t(ColourPatch::Cyan)] = {"55", "", "-50"};
    measured[std::size_t(ColourPatch::Magenta)] = {"48", "300", "-5"};

    // A patch whose three texts are valid, here Paper with a decimal point in "-5.5", takes the
    // measured Lab. A patch with an empty or out-of-range text keeps its old sheet value, and a
    // patch in neither stays empty.
    const PerPatch<std::optional<Lab>> taken = takeAsSheet(measured, sheet, comma);
    QCOMPARE(taken[std::size_t(ColourPatch::Paper)], std::optional(Lab{94.5, 1, -5.5}));
    QCOMPARE(taken[std::size_t(ColourPatch::Cyan)], sheet[std::size_t(ColourPatch::Cyan)]);
    QCOMPARE(taken[std::size_t(ColourPatch::Magenta)], sheet[std::size_t(ColourPatch::Magenta)]);
    QCOMPARE(taken[std::size_t(ColourPatch::Black)], std::nullopt);
}

QTEST_APPLESS_MAIN(tst_ColourMeasurement)
#include "tst_colourmeasurement.moc"
