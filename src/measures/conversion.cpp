/*
 * Turns the text of one edited converter field into the texts of the other fields of its group.
 * stepsFrom() picks the table of steps for the edited field, and przelicz() runs each step's
 * factor on the parsed number in table order, formatting each result into its target's text. A
 * step whose result fails keeps the last good working value, so a later output can repeat an
 * earlier one. After a length edit, the four length texts are gathered into LengthTexts, the
 * edited one as typed, and sprawdzDlugosc() turns each one's length into a background.
 */
#include "measures/conversion.h"

#include <array>
#include <span>

namespace tiskal {

namespace {

const QString lengthPattern = QStringLiteral("0.0###");
const QString rulingPattern = QStringLiteral("0.0##");
const QString periodPattern = QStringLiteral("0.0###");

// Texts of up to 10 characters stay white; an 11th character turns the field red.
constexpr qsizetype longestWhiteLength = 10;

// One output of a conversion: the target field, how its value follows from the edited one,
// and the pattern it is written with.
struct Step
{
    ConverterField target;
    double (*compute)(double x);
    // Read only for ruling outputs; length outputs go through formatuj(), which writes with
    // lengthPattern in any case.
    const QString *pattern;
};

// The factors are these decimal constants, not exact quotients, so that the converter gives
// the same figures as the printed conversion tables its users check against.
const std::array<Step, 3> fromMm = {{
    {ConverterField::Cale, [](double x) { return x / 25.4; }, &lengthPattern},
    {ConverterField::Punkty, [](double x) { return x * 2.659574469; }, &lengthPattern},
    {ConverterField::Cm, [](double x) { return x / 10; }, &lengthPattern},
}};
const std::array<Step, 3> fromCm = {{
    {ConverterField::Cale, [](double x) { return x / 2.54; }, &lengthPattern},
    {ConverterField::Punkty, [](double x) { return x * 26.59574468; }, &lengthPattern},
    {ConverterField::Mm, [](double x) { return x * 10; }, &lengthPattern},
}};
const std::array<Step, 3> fromCale = {{
    {ConverterField::Cm, [](double x) { return x * 2.54; }, &lengthPattern},
    {ConverterField::Punkty, [](double x) { return x * 67.55319149; }, &lengthPattern},
    {ConverterField::Mm, [](double x) { return x * 25.4; }, &lengthPattern},
}};
const std::array<Step, 3> fromPunkty = {{
    {ConverterField::Cale, [](double x) { return x * 0.014803149; }, &lengthPattern},
    {ConverterField::Cm, [](double x) { return x * 0.0376; }, &lengthPattern},
    {ConverterField::Mm, [](double x) { return x * 0.376; }, &lengthPattern},
}};
// Stala is the screen period in mm: 60 lines per cm gives 10 / 60 = 0.1667 mm, and 60 · 2.54 =
// 152.4 lines per inch. A ruling of 0 divides by zero and has no finite period.
const std::array<Step, 2> fromLcm = {{
    {ConverterField::Lcal, [](double x) { return x * 2.54; }, &rulingPattern},
    {ConverterField::Stala, [](double x) { return 10 / x; }, &periodPattern},
}};
// 150 lines per inch is 150 / 2.54 = 59.06 lines per cm, so a period of 10 / 59.06 = 0.1693 mm.
const std::array<Step, 2> fromLcal = {{
    {ConverterField::Lcm, [](double x) { return x / 2.54; }, &rulingPattern},
    {ConverterField::Stala, [](double x) { return 10 / (x / 2.54); }, &periodPattern},
}};
// A period of 0.2 mm gives 1 / 0.2 · 10 = 50 lines per cm and 1 / 0.2 · 25.4 = 127 lines per inch.
const std::array<Step, 2> fromStala = {{
    {ConverterField::Lcm, [](double x) { return 1 / x * 10; }, &rulingPattern},
    {ConverterField::Lcal, [](double x) { return 1 / x * 25.4; }, &rulingPattern},
}};

std::span<const Step> stepsFrom(ConverterField edited)
{
    switch (edited) {
    case ConverterField::Mm:
        return fromMm;
    case ConverterField::Cm:
        return fromCm;
    case ConverterField::Cale:
        return fromCale;
    case ConverterField::Punkty:
        return fromPunkty;
    case ConverterField::Lcm:
        return fromLcm;
    case ConverterField::Lcal:
        return fromLcal;
    case ConverterField::Stala:
        return fromStala;
    }
    // Reached only by a value outside the enum; the empty span then yields a conversion with no
    // texts and no backgrounds.
    return {};
}

bool isLength(ConverterField field)
{
    return field == ConverterField::Mm || field == ConverterField::Cm || field == ConverterField::Cale ||
           field == ConverterField::Punkty;
}

// Any field other than mm, cm or inches maps to the points text; przelicz() calls this only with
// the four length fields.
QString &textOf(LengthTexts &texts, ConverterField field)
{
    switch (field) {
    case ConverterField::Mm:
        return texts.mm;
    case ConverterField::Cm:
        return texts.cm;
    case ConverterField::Cale:
        return texts.cale;
    default:
        return texts.punkty;
    }
}

} // namespace

QString formatuj(std::optional<double> working, const NumberFormat &format)
{
    return working ? formatPattern(*working, lengthPattern, format) : QString();
}

QList<FieldBackground> sprawdzDlugosc(const LengthTexts &texts)
{
    const auto backgroundOf = [](const QString &text) {
        return text.size() > longestWhiteLength ? Background::Red : Background::White;
    };
    return {
        {ConverterField::Cm, backgroundOf(texts.cm)},
        {ConverterField::Mm, backgroundOf(texts.mm)},
        {ConverterField::Cale, backgroundOf(texts.cale)},
        {ConverterField::Punkty, backgroundOf(texts.punkty)},
    };
}

Conversion przelicz(ConverterField edited, QStringView text, const NumberFormat &format)
{
    const std::optional<double> x = parseNumber(text, format);
    Conversion conversion;
    // The working value keeps the last result that could be computed; an output whose own
    // result fails is written with the working value as it stands.
    std::optional<double> working;
    for (const Step &step : stepsFrom(edited)) {
        // Example: editing Lcm with "0" gives Lcal 0 · 2.54 = 0, which becomes the working value.
        // The period 10 / 0 is not finite, so Stala is written from the working 0 as well. An
        // unreadable text leaves x empty, so every output is the empty text.
        if (const std::optional<double> result = x ? finiteValue(step.compute(*x)) : std::nullopt)
            working = result;
        const QString written = isLength(edited) ? formatuj(working, format)
                                : working        ? formatPattern(*working, *step.pattern, format)
                                                 : QString();
        conversion.texts.append({step.target, written});
    }
    if (isLength(edited)) {
        LengthTexts lengths;
        // The edited field keeps its text as typed, so its own length also decides its background.
        textOf(lengths, edited) = text.toString();
        for (const WrittenText &written : std::as_const(conversion.texts))
            textOf(lengths, written.field) = written.text;
        conversion.backgrounds = sprawdzDlugosc(lengths);
    }
    return conversion;
}

} // namespace tiskal
