/*
 * Converts the coverage, ink film and make-ready entries of the tab "Farba", together with the
 * gross sheet label and the printing sheet of the tab "Papier", into kilograms of ink for each
 * side and in total. Every step goes through JobValue, so an empty entry leaves results empty and
 * a bad one makes them "-".
 */
#include "job/inkorder.h"

#include "job/jobvalue.h"
#include "job/paperorder.h"

namespace tiskal {

namespace {

constexpr double largestCoverage = 400;
constexpr double squareMillimetresPerSquareMetre = 1e6;
constexpr double gramsPerKilogram = 1000;

} // namespace

// The list is built once, on the first call. The window fills its stock combo box from it in this
// order and takes the default film from its first entry.
const QList<InkStock> &inkStocks()
{
    static const QList<InkStock> stocks = {
        {QStringLiteral("powlekane błyszczące"), 1.1},
        {QStringLiteral("powlekane matowe"), 1.3},
        {QStringLiteral("niepowlekane"), 1.5},
    };
    return stocks;
}

InkOrderResult obliczFarbe(const InkOrderInput &input, const NumberFormat &format)
{
    const auto entry = [&](const QString &text, const EntryRule &rule) {
        return readEntry(text, rule, format);
    };
    const JobValue coverFront = entry(input.txtpokrprzod, nonNegativeRule(true, largestCoverage));
    const JobValue coverBack = entry(input.txtpokrtyl, nonNegativeRule(true, largestCoverage));
    const JobValue film = entry(input.txtwydajnosc, positiveRule());
    const JobValue makeReady = entry(input.txtnarzadfarby, nonNegativeRule(true));
    const JobValue coloursFront = entry(input.txtkolprzod, wholeRule(0, 8));
    const JobValue coloursBack = entry(input.txtkoltyl, wholeRule(0, 8, true));

    // The first tab's figures are needed, not typed here: without them the ink shows "-".
    const std::optional<double> shownGross = parseShown(input.lblbrutto, u"", format);
    // Gross is read back from the label's shown text, so any text that parseShown() rejects makes
    // it bad rather than empty; a shown negative is bad as well.
    const JobValue gross =
        (shownGross ? JobValue(*shownGross) : JobValue::bad()).checked([](double b) { return b >= 0; });
    // needed() turns an empty sheet size into a bad one too, so a missing size gives "-" instead
    // of empty results.
    const auto needed = [](const JobValue &figure) { return figure.hasValue() ? figure : JobValue::bad(); };
    const JobValue width = needed(entry(input.txtszerark, positiveRule()));
    const JobValue height = needed(entry(input.txtwysark, positiveRule()));

    const auto side = [&](const JobValue &coverage) {
        return JobValue::from(
            [](double b, double w, double h, double p, double g) {
                // For example, 10 000 sheets of 700 × 1000 mm at 250 % and 1.1 g/m² give 10 000 ·
                // 0.7 · 250 / 100 · 1.1 / 1000 = 19.25 kg.
                return b * (w * h / squareMillimetresPerSquareMetre) * p / 100 * g / gramsPerKilogram;
            },
            gross, width, height, coverage, film);
    };
    const JobValue front = side(coverFront);
    const JobValue back = side(coverBack);
    // Each colour of both sides adds the make-ready grams, so 4 + 0 colours at 50 g add 0.2 kg. An
    // empty back colour count counts as 0, but an empty front count leaves the total empty.
    const JobValue total = JobValue::from([](double f, double b, double cf, double cb,
                                             double m) { return f + b + (cf + cb) * m / gramsPerKilogram; },
                                          front, back, coloursFront, coloursBack, makeReady);

    return {shownValue(front, massPattern, format), shownValue(back, massPattern, format),
            shownValue(total, massPattern, format)};
}

} // namespace tiskal
