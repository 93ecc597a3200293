/*
 * Computes trapping and perlenie for each ink pair and, on request, hue error and greyness for
 * each ink, all from the 18 density texts, and tells which entry fields a print order uses. The
 * pair table names its inks in the fixed order C+M, C+Y, M+Y. printed() reorders each pair by
 * where its letters stand in the order's text. trappingFields() turns that into field indices read
 * through the second ink's filter. shownFields() and przeliczFarby() both build on
 * trappingFields(), so the fields the window shows are the ones the figures read.
 */
#include "ink/inkparameters.h"

#include <algorithm>
#include <cmath>

namespace tiskal {

namespace {

constexpr int cyan = 0;
constexpr int magenta = 1;
constexpr int yellow = 2;

// Entries follow the PrintOrder enum, so printOrderText() can index the array by the enum's value.
const std::array<QString, 6> orderTexts = {QStringLiteral("CMY"), QStringLiteral("CYM"),
                                           QStringLiteral("MCY"), QStringLiteral("MYC"),
                                           QStringLiteral("YCM"), QStringLiteral("YMC")};
constexpr std::array<char16_t, 3> inkLetters = {u'C', u'M', u'Y'};

struct Pair
{
    int first;
    int second;
};
// Pair rows in their fixed order, inks named as in the pair (not as printed).
constexpr std::array<Pair, 3> pairs = {{{cyan, magenta}, {cyan, yellow}, {magenta, yellow}}};

// The pair's inks in the order they are printed.
Pair printed(PrintOrder order, Pair pair)
{
    const QString &letters = printOrderText(order);
    const auto place = [&](int ink) { return letters.indexOf(QChar(inkLetters[std::size_t(ink)])); };
    // Example: under YMC the pair {cyan, magenta} gives place(C) = 2 and place(M) = 1, so it
    // becomes {magenta, cyan} and magenta is taken as printed first.
    return place(pair.first) < place(pair.second) ? pair : Pair{pair.second, pair.first};
}

// The escaped sign is shown literally, after figures that the code has already multiplied to
// percent. The plain sign below shows a fraction as a percent, as the header describes.
const QString unscaledPercent = QStringLiteral("0.0\\%");
const QString scaledPercent = QStringLiteral("0.0%");

} // namespace

QString printOrderText(PrintOrder order)
{
    return orderTexts[static_cast<std::size_t>(order)];
}

std::optional<PrintOrder> printOrderFromText(QStringView text)
{
    for (PrintOrder order : printOrders) {
        if (printOrderText(order) == text)
            return order;
    }
    return std::nullopt;
}

std::array<TrappingFields, 3> trappingFields(PrintOrder order)
{
    std::array<TrappingFields, 3> fields{};
    for (std::size_t p = 0; p < pairs.size(); ++p) {
        const Pair inks = printed(order, pairs[p]);
        const int filter = inks.second;
        // Example: under CMY, pair 0 is C+M with filter M (1). That gives overprint 9 + 0 + 1 = 10
        // (lbl1M), first solid 3·0 + 1 = 1 (lblCM) and second solid 3·1 + 1 = 4 (lblMM).
        fields[p] = {overprintField(int(p), filter), solidField(inks.first, filter),
                     solidField(inks.second, filter)};
    }
    return fields;
}

std::array<QString, 3> pairCaptions(PrintOrder order)
{
    std::array<QString, 3> captions;
    for (std::size_t p = 0; p < pairs.size(); ++p) {
        const Pair inks = printed(order, pairs[p]);
        captions[p] =
            QStringLiteral("%1 + %2:")
                .arg(QChar(inkLetters[std::size_t(inks.first)]), QChar(inkLetters[std::size_t(inks.second)]));
    }
    return captions;
}

InkFieldFlags shownFields(PrintOrder order, bool colourParameters)
{
    InkFieldFlags flags{};
    for (const TrappingFields &fields : trappingFields(order)) {
        for (int field : {fields.overprint, fields.firstSolid, fields.secondSolid})
            flags[std::size_t(field)] = true;
    }
    if (colourParameters) {
        // Solids run from field 0 (CC) to field 8 (YY), so this loop marks all nine.
        for (int field = solidField(cyan, cyan); field <= solidField(yellow, yellow); ++field)
            flags[std::size_t(field)] = true;
    }
    return flags;
}

InkResult przeliczFarby(const InkInput &input, const NumberFormat &format)
{
    const auto number = [&](int field) { return parseNumber(input.texts[std::size_t(field)], format); };

    InkResult result;
    const std::array<TrappingFields, 3> fields = trappingFields(input.order);
    for (std::size_t p = 0; p < fields.size(); ++p) {
        const std::optional<double> dop = number(fields[p].overprint);
        const std::optional<double> d1 = number(fields[p].firstSolid);
        const std::optional<double> d2 = number(fields[p].secondSolid);
        // A missing or unreadable text blanks both figures of this pair only; the other pairs are
        // still computed.
        if (!dop || !d1 || !d2) {
            result.trapping[p] = noValue;
            result.perlenie[p] = noValue;
            continue;
        }
        // A division by zero or an overflow gives no finite value, which formatPattern() shows
        // as "-".
        result.trapping[p] = formatPattern((*dop - *d1) / *d2 * 1000 / 10, unscaledPercent, format);
        // With the same numbers: (1 − 10^(0.10 − 1.40)) / (1 − 10^(−1.50)) × 100 = 0.9499 / 0.9684
        // × 100 ≈ 98.1.
        result.perlenie[p] = formatPattern(
            (1 - std::pow(10.0, *d1 - *dop)) / (1 - std::pow(10.0, -*d2)) * 100, unscaledPercent, format);
    }

    // Without the flag, `colour` stays empty.
    if (!input.colourParameters)
        return result;
    ColourParameters colour;
    for (int ink : {cyan, magenta, yellow}) {
        // The ink's density through its own filter is taken as the highest without comparing;
        // the two through the other filters are sorted, so their order does not matter.
        const std::optional<double> h = number(solidField(ink, ink));
        // For cyan (0), a reads through magenta (1) and b through yellow (2). For yellow (2), a
        // reads through cyan (0) and b through magenta (1).
        const std::optional<double> a = number(solidField(ink, (ink + 1) % 3));
        const std::optional<double> b = number(solidField(ink, (ink + 2) % 3));
        const auto i = std::size_t(ink);
        if (!h || !a || !b) {
            colour.hueError[i] = noValue;
            colour.greyness[i] = noValue;
            continue;
        }
        const double low = std::min(*a, *b);
        const double high = std::max(*a, *b);
        colour.greyness[i] = formatPattern(low / *h, scaledPercent, format);
        // Example: cyan h 1.40 with 0.20 and 0.60 through the other filters gives greyness 0.20 /
        // 1.40 = 14.3% and hue error 0.40 / 1.20 = 33.3%.
        colour.hueError[i] = formatPattern((high - low) / (*h - low), scaledPercent, format);
    }
    result.colour = colour;
    return result;
}

} // namespace tiskal
