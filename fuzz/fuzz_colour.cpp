// The colour measurement: measurement files as the reader gets them, and the differences, verdicts
// and SCTV on typed texts.

#include "checks.h"
#include "fuzzinput.h"

#include "colour/colourmeasurement.h"

#include <cmath>

using namespace tiskal;
using namespace tiskal::fuzz;

namespace {

const NumberFormat format = NumberFormat::polish();

// Any file: refused, or at least one patch whose texts read back as its values.
void checkReader(const QByteArray &bytes)
{
    // The reading holds either a fault or the measurements; a fault ends the check with nothing to
    // test.
    const MeasurementReading reading = readMeasurements(bytes);
    if (std::holds_alternative<MeasurementFault>(reading))
        return; // the window shows the message and changes nothing
    const Measurements &measurements = std::get<Measurements>(reading);
    PerPatch<LabTexts> before;
    // Every field starts as "1", "2", "3", so a patch the file lacks can be seen to keep exactly
    // these texts.
    for (LabTexts &texts : before)
        texts = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    const PerPatch<LabTexts> after = withMeasurements(before, measurements, format);
    bool any = false;
    for (std::size_t patch = 0; patch < patchCount; ++patch) {
        const std::optional<Lab> &lab = measurements.patches[patch];
        if (!lab) {
            check(after[patch] == before[patch], "a patch the file lacks keeps its fields");
            continue;
        }
        any = true;
        check(std::isfinite(lab->L) && std::isfinite(lab->a) && std::isfinite(lab->b),
              "a read value is finite");
        // Each of the L, a and b texts must show a number and parse back with the same format.
        for (const QString *text : {&after[patch].L, &after[patch].a, &after[patch].b}) {
            check(showsValue(*text), "an imported field shows a number", *text);
            check(parseColourNumber(*text, format).has_value(), "an imported field reads back", *text);
        }
    }
    check(any, "a file that is read holds a patch");
}

LabTexts labTexts(FuzzInput &in)
{
    // Three texts from the input, in the order L, a, b.
    return {in.text(), in.text(), in.text()};
}

void checkDifferences(FuzzInput &in)
{
    ColourInput input;
    for (LabTexts &texts : input.measured)
        texts = labTexts(in);
    for (std::optional<Lab> &aim : input.aims) {
        if (in.flag())
            aim = Lab{in.byte() * largestL / 255, in.byte() * 2 * largestAb / 255 - largestAb,
                      in.byte() * 2 * largestAb / 255 - largestAb};
    }
    input.formula =
        std::array{DeltaEFormula::DE00, DeltaEFormula::DE94, DeltaEFormula::DE76}[std::size_t(in.choice(3))];
    for (std::optional<double> *tolerance : {&input.tolerances.paper, &input.tolerances.chromatic,
                                             &input.tolerances.black, &input.tolerances.overprint})
        *tolerance = in.flag() ? std::optional(in.choice(100) / 10.0) : std::nullopt;
    input.sctv = {labTexts(in), labTexts(in), in.numberText()};

    const ColourResult result = przeliczBarwe(input, format);
    int judged = 0;
    int within = 0;
    for (std::size_t patch = 0; patch < patchCount; ++patch) {
        const ColourRowResult &row = result.rows[patch];
        const LabEntry entry = readLabEntry(input.measured[patch], format);
        for (const QString *text : {&row.lbldL, &row.lblda, &row.lbldb, &row.lbldE})
            check(text->isEmpty() || *text == noValue || showsValue(*text),
                  "a result shows a number, - or nothing", *text);
        // An empty or "-" difference must come without a verdict.
        if (row.lbldE.isEmpty() || row.lbldE == noValue) {
            check(row.verdict == Verdict::None, "no verdict without a difference");
            continue;
        }
        // A shown difference proves that both the measured entry and the patch's aim were present,
        // which the references below rely on.
        check(entry.measured() && input.aims[patch].has_value(),
              "a difference needs a measurement and an aim");
        const std::optional<double> shown = parseShown(row.lbldE, QString(), format);
        check(shown && *shown >= 0 && !row.lbldE.startsWith(u'-'), "a difference is not negative", row.lbldE);
        const Lab &measured = *entry.lab;
        const Lab &aim = *input.aims[patch];
        const double e00 = deltaE00(aim, measured);
        const double e76 = deltaE76(aim, measured);
        const double e94 = deltaE94(aim, measured);
        check(e00 >= 0 && e76 >= 0 && e94 >= 0, "every difference is >= 0");
        check(e76 == deltaE76(measured, aim), "dE76 is symmetric");
        // dE00 is compared in both directions with a margin of 1e-9, while dE76 must match
        // exactly.
        check(std::abs(e00 - deltaE00(measured, aim)) < 1e-9, "dE00 is symmetric",
              QStringLiteral("%1 / %2").arg(e00).arg(deltaE00(measured, aim)));
        // The tolerance is picked by the kind of patch, such as paper or black.
        const std::optional<double> tolerance = input.tolerances.of(patchKind(colourPatches[patch]));
        check((row.verdict != Verdict::None) == tolerance.has_value(),
              "a verdict where there is a tolerance");
        if (row.verdict != Verdict::None) {
            ++judged;
            within += row.verdict == Verdict::Within;
            // The verdict follows the shown, rounded value rather than the exact difference: a
            // shown 2.0 against a tolerance of 2.0 is within, whatever the unrounded value.
            check((row.verdict == Verdict::Within) == (*shown <= *tolerance),
                  "the verdict follows the shown value");
        }
    }
    // With 2 of 3 judged patches within, the label must read "w tolerancji: 2 z 3"; with none
    // judged it must be empty.
    const QString count =
        judged ? QStringLiteral("w tolerancji: %1 z %2").arg(within).arg(judged) : QString();
    check(result.lblzgodnosc == count, "the count counts the verdicts", result.lblzgodnosc);
    for (const QString *text : {&result.lblSCTV, &result.lblSCTVodch})
        check(!text->contains(u"nan", Qt::CaseInsensitive) && !text->contains(u"inf", Qt::CaseInsensitive),
              "the SCTV shows no nan or inf", *text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput in(data, size);
    // The first flag picks the target: the reader gets all remaining bytes as a file, otherwise
    // the input feeds the typed fields.
    if (in.flag())
        checkReader(in.rest());
    else
        checkDifferences(in);
    return 0;
}
