/*
 * Turns the entry texts of the tab "Oprawa" into result label texts by way of JobValue figures, so
 * an empty entry leaves the labels that depend on it empty and a bad one makes them "-". The block
 * thickness is computed the same way for both covers. The soft branch reads only its own two
 * entries and returns early, which leaves lbltektura empty. The hard branch reads only the four
 * board entries and fills all four labels.
 */
#include "job/binding.h"

#include "job/jobvalue.h"

#include <cmath>

namespace tiskal {

namespace {

const QString blockPattern = QStringLiteral("#,##0.00");
const QString sizePattern = QStringLiteral("#,##0.0");

// The boards of a case are this much narrower than the page, for the hinge.
constexpr double boardInset = 3;

// "352,0 × 245,0": "-" or empty when either side is.
QString sizeText(const JobValue &width, const JobValue &height, const NumberFormat &format)
{
    // The step's result is thrown away: from() is used only to merge the two states, so an empty
    // side empties the whole text and a bad side gives a single "-", never half a size.
    const JobValue both = JobValue::from([](double, double) { return 0.0; }, width, height);
    if (!both.hasValue())
        return shownValue(both, sizePattern, format);
    return shownValue(width, sizePattern, format) + QStringLiteral(" × ") +
           shownValue(height, sizePattern, format);
}

} // namespace

BindingResult obliczOprawe(const BindingInput &input, const NumberFormat &format)
{
    const auto entry = [&](const QString &text, const EntryRule &rule) {
        return readEntry(text, rule, format);
    };
    // Pages must be whole, at least 2 and even, so 7 pages make the block, and everything built on
    // it, bad.
    const JobValue pages =
        entry(input.txtstron, wholeRule(2)).checked([](double p) { return std::fmod(p, 2) == 0; });
    const JobValue thickness = entry(input.txtgrubpap, positiveRule());
    const JobValue width = entry(input.txtszerbl, positiveRule());
    const JobValue height = entry(input.txtwysbl, positiveRule());

    BindingResult result;
    // For example, 200 pages of 0.1 mm paper give 200 / 2 · 0.1 = 10 mm, since each leaf carries
    // two pages.
    const JobValue block = JobValue::from([](double p, double t) { return p / 2 * t; }, pages, thickness);
    result.lblblok = shownValue(block, blockPattern, format);

    if (input.cover == Cover::Soft) {
        const JobValue allowance = entry(input.txtdodatek, nonNegativeRule());
        const JobValue bleed = entry(input.txtspadokl, nonNegativeRule());
        const JobValue spine = JobValue::from([](double b, double d) { return b + d; }, block, allowance);
        const JobValue coverWidth = JobValue::from(
            [](double w, double s, double b) { return 2 * w + s + 2 * b; }, width, spine, bleed);
        const JobValue coverHeight =
            JobValue::from([](double h, double b) { return h + 2 * b; }, height, bleed);
        result.lblgrzbiet = shownValue(spine, sizePattern, format);
        result.lblokladka = sizeText(coverWidth, coverHeight, format);
        return result;
    }

    const JobValue board = entry(input.txttektura, nonNegativeRule());
    const JobValue joint = entry(input.txtrowek, nonNegativeRule());
    const JobValue turnIn = entry(input.txtzawiniecie, nonNegativeRule());
    const JobValue edge = entry(input.txtkrawedz, nonNegativeRule());
    // A page of 3 mm or narrower leaves a board width of 0 or less, which checked() makes bad, so
    // the board text and the cover width, and with it the cover text, show "-".
    const JobValue boardWidth =
        JobValue::from([](double w) { return w - boardInset; }, width).checked([](double w) {
            return w > 0;
        });
    const JobValue boardHeight = JobValue::from([](double h, double e) { return h + 2 * e; }, height, edge);
    // The spine strip spans the block and the thickness of both boards: a 10 mm block with 2 mm
    // board gives 14 mm.
    const JobValue spine = JobValue::from([](double b, double t) { return b + 2 * t; }, block, board);
    // For example, a 150 mm page gives 147 mm boards, and with a 14 mm spine, 8 mm joints and 15
    // mm turn-in the spread is 2 · 147 + 14 + 2 · 8 + 2 · 15 = 354 mm.
    const JobValue coverWidth =
        JobValue::from([](double bw, double s, double j, double z) { return 2 * bw + s + 2 * j + 2 * z; },
                       boardWidth, spine, joint, turnIn);
    const JobValue coverHeight =
        JobValue::from([](double bh, double z) { return bh + 2 * z; }, boardHeight, turnIn);
    result.lblgrzbiet = shownValue(spine, sizePattern, format);
    result.lblokladka = sizeText(coverWidth, coverHeight, format);
    result.lbltektura = sizeText(boardWidth, boardHeight, format);
    return result;
}

} // namespace tiskal
