/*
 * Turns the window's entry texts into result texts. readLabEntry() classifies a colour's three
 * texts. compareRow() formats the aim and signed differences and judges ΔE against the tolerance
 * of the patch's kind. przeliczBarwe() does this for all eight patches, counts the verdicts into
 * the compliance line and then adds the SCTV. Verdicts and the SCTV deviation come from the
 * formatted text parsed again, so they match what is displayed.
 */
#include "colour/colourmeasurement.h"

#include <QStringList>

#include <cmath>

namespace tiskal {

namespace {

const QString oneDecimal = QStringLiteral("0.0");
const QString twoDecimals = QStringLiteral("0.00");
const QString sctvPattern = QStringLiteral("0.0\\%");

constexpr double smallestNominal = 1;
constexpr double largestNominal = 99;

// A difference with its sign, one decimal: "+1,2", "-0,4", and "0,0" for what rounds to zero.
QString signedText(double value, const NumberFormat &format)
{
    if (!std::isfinite(value))
        return noValue;
    const QString magnitude = formatPattern(std::abs(value), oneDecimal, format);
    // The sign is added only when the rounded magnitude is nonzero, so -0.04 shows as 0,0 (with a
    // comma format) rather than -0,0.
    if (parseShown(magnitude, QString(), format) == 0.0)
        return magnitude;
    return (value < 0 ? u'-' : u'+') + magnitude;
}

QString aimText(const std::optional<Lab> &aim, const NumberFormat &format)
{
    if (!aim)
        return noValue;
    return QStringList{formatPattern(aim->L, oneDecimal, format), formatPattern(aim->a, oneDecimal, format),
                       formatPattern(aim->b, oneDecimal, format)}
        .join(aimSeparator);
}

ColourRowResult compareRow(const LabEntry &entry, const std::optional<Lab> &aim, DeltaEFormula formula,
                           const std::optional<double> &tolerance, const NumberFormat &format)
{
    ColourRowResult row;
    row.lblcel = aimText(aim, format);
    // Without an aim the row shows "-" as its aim and leaves the differences empty with no
    // verdict.
    if (!aim)
        return row;
    // A bad field takes precedence over an empty one: a row with one unparsable and one empty
    // field shows "-" in all four results.
    if (entry.bad) {
        row.lbldL = row.lblda = row.lbldb = row.lbldE = noValue;
        return row;
    }
    // Only an empty field reaches here, and it leaves the four results blank.
    if (!entry.lab)
        return row;
    const Lab &measured = *entry.lab;
    row.lbldL = signedText(measured.L - aim->L, format);
    row.lblda = signedText(measured.a - aim->a, format);
    row.lbldb = signedText(measured.b - aim->b, format);
    row.lbldE = formatPattern(deltaE(formula, *aim, measured), oneDecimal, format);
    // The verdict uses ΔE as displayed: a ΔE of 2.04 shown as 2,0 against a tolerance of 2.0 is
    // Within. With no tolerance for the kind, or text that does not parse, the verdict stays None.
    const std::optional<double> shown = parseShown(row.lbldE, QString(), format);
    if (shown && tolerance)
        row.verdict = *shown > *tolerance ? Verdict::Outside : Verdict::Within;
    return row;
}

void computeSctv(const ColourInput &input, ColourResult &result, const NumberFormat &format)
{
    const LabEntry paper = readLabEntry(input.measured[std::size_t(ColourPatch::Paper)], format);
    const LabEntry solid = readLabEntry(input.sctv.solid, format);
    const LabEntry tint = readLabEntry(input.sctv.tint, format);
    // Nothing is shown until paper, solid and tint each hold three numbers. Out-of-range numbers
    // still pass this test and lead to "-" below.
    if (!paper.lab || !solid.lab || !tint.lab)
        return;
    std::optional<double> value;
    if (!paper.bad && !solid.bad && !tint.bad)
        value = sctv(*paper.lab, *solid.lab, *tint.lab);
    // A bad entry, a solid equal to the paper or a non-finite result all give "-".
    result.lblSCTV = value ? formatPattern(*value, sctvPattern, format) : noValue;

    const std::optional<double> nominal = parseColourNumber(input.sctv.nominal, format);
    // Without a parsable nominal tone, lblSCTVodch stays empty.
    if (!nominal)
        return;
    // The displayed SCTV is parsed again with its % suffix, so the deviation agrees with the shown
    // percentage. When that parse yields nothing, or the nominal tone lies outside 1 to 99, the
    // caption is followed by "-".
    const std::optional<double> shown = parseShown(result.lblSCTV, u"%", format);
    const bool nominalGood = *nominal >= smallestNominal && *nominal <= largestNominal;
    result.lblSCTVodch =
        deviationCaption + (shown && nominalGood ? signedText(*shown - *nominal, format) : noValue);
}

} // namespace

LabEntry readLabEntry(const LabTexts &texts, const NumberFormat &format)
{
    LabEntry entry;
    std::array<double, 3> values{};
    const std::array<std::pair<const QString *, double>, 3> fields = {{
        {&texts.L, largestL},
        {&texts.a, largestAb},
        {&texts.b, largestAb},
    }};
    bool allNumbers = true;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const auto &[text, largest] = fields[i];
        // An empty field skips the range check, but the other fields are still read, so empty and
        // bad can both be set.
        if (text->isEmpty()) {
            entry.empty = true;
            allNumbers = false;
            continue;
        }
        const std::optional<double> value = parseColourNumber(*text, format);
        // L* starts at 0, while a* and b* are symmetric: -200 to 200.
        const double smallest = i == 0 ? 0 : -largest;
        if (!value) {
            allNumbers = false;
            entry.bad = true;
        } else {
            values[i] = *value;
            // Out-of-range numbers set bad but still count as numbers. For example, L* 120 yields
            // lab with L = 120 and bad true, which measured() rejects.
            entry.bad = entry.bad || *value < smallest || *value > largest;
        }
    }
    if (allNumbers)
        entry.lab = Lab{values[0], values[1], values[2]};
    return entry;
}

ColourResult przeliczBarwe(const ColourInput &input, const NumberFormat &format)
{
    ColourResult result;
    int judged = 0;
    int within = 0;
    for (const ColourPatch patch : colourPatches) {
        const auto i = std::size_t(patch);
        result.rows[i] = compareRow(readLabEntry(input.measured[i], format), input.aims[i], input.formula,
                                    input.tolerances.of(patchKind(patch)), format);
        if (result.rows[i].verdict != Verdict::None) {
            ++judged;
            if (result.rows[i].verdict == Verdict::Within)
                ++within;
        }
    }
    // Patches without a verdict are left out of both counts. For example, 4 within of 5 judged
    // gives "w tolerancji: 4 z 5"; with none judged the line stays empty.
    if (judged > 0)
        result.lblzgodnosc =
            complianceCaption + QString::number(within) + QStringLiteral(" z ") + QString::number(judged);
    // The SCTV comes last and reads the paper row's entry texts itself.
    computeSctv(input, result, format);
    return result;
}

LabTexts measuredTexts(const Lab &lab, const NumberFormat &format)
{
    return {formatPattern(lab.L, twoDecimals, format), formatPattern(lab.a, twoDecimals, format),
            formatPattern(lab.b, twoDecimals, format)};
}

PerPatch<LabTexts> withMeasurements(PerPatch<LabTexts> texts, const Measurements &measurements,
                                    const NumberFormat &format)
{
    for (std::size_t patch = 0; patch < patchCount; ++patch) {
        // Patches absent from the file keep their current texts, whether typed or imported
        // earlier.
        if (const std::optional<Lab> &lab = measurements.patches[patch])
            texts[patch] = measuredTexts(*lab, format);
    }
    return texts;
}

PerPatch<std::optional<Lab>> takeAsSheet(const PerPatch<LabTexts> &measured,
                                         PerPatch<std::optional<Lab>> sheet, const NumberFormat &format)
{
    for (std::size_t patch = 0; patch < patchCount; ++patch) {
        const LabEntry entry = readLabEntry(measured[patch], format);
        // Only rows whose three fields are numbers in range replace the sheet's aim. Empty or bad
        // rows keep the previous aim, which may be none.
        if (entry.measured())
            sheet[patch] = entry.lab;
    }
    return sheet;
}

} // namespace tiskal
