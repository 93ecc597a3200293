// The ink parameter computation on the eighteen typed densities, every print order and flag.

#include "checks.h"
#include "fuzzinput.h"

#include "ink/inkparameters.h"

using namespace tiskal;
using namespace tiskal::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput in(data, size);
    const NumberFormat format = NumberFormat::polish();
    InkInput input;
    // The order index is drawn below the size of printOrders, so every listed print order can be
    // reached; the flag decides whether colour parameters are asked for.
    input.order = printOrders[std::size_t(in.choice(int(printOrders.size())))];
    input.colourParameters = in.flag();
    // Every density text gets its own fuzzed text, so any of them may be empty, malformed or a
    // number.
    for (QString &text : input.texts)
        text = in.text();
    const auto isNumberAt = [&](int field) { return isNumber(input.texts[std::size_t(field)], format); };

    const InkResult result = przeliczFarby(input, format);
    // For each of the three pairs, trappingFields names the overprint and two solid fields that
    // the chosen order reads, and the loop checks that pair's results.
    const std::array<TrappingFields, 3> fields = trappingFields(input.order);
    for (std::size_t p = 0; p < 3; ++p) {
        checkShown(result.trapping[p], "a trapping shows a number or \"-\"");
        checkShown(result.perlenie[p], "a perlenie figure shows a number or \"-\"");
        const bool numbers = isNumberAt(fields[p].overprint) && isNumberAt(fields[p].firstSolid) &&
                             isNumberAt(fields[p].secondSolid);
        // The rule runs one way only: a missing number forces noValue on both figures, while three
        // numbers still allow "-".
        if (!numbers)
            check(result.trapping[p] == noValue && result.perlenie[p] == noValue,
                  "a density that is no number leaves its pair without values",
                  result.trapping[p] + QStringLiteral(" | ") + result.perlenie[p]);
    }
    check(result.colour.has_value() == input.colourParameters, "colour parameters only when asked for");
    if (result.colour) {
        for (int ink = 0; ink < 3; ++ink) {
            const auto i = std::size_t(ink);
            checkShown(result.colour->hueError[i], "a hue error shows a number or \"-\"");
            checkShown(result.colour->greyness[i], "a greyness shows a number or \"-\"");
            // The three solid densities of one ink, at indices 0 to 2, feed its hue error and
            // greyness, so any one that is no number must leave both without values.
            const bool numbers = isNumberAt(solidField(ink, 0)) && isNumberAt(solidField(ink, 1)) &&
                                 isNumberAt(solidField(ink, 2));
            if (!numbers)
                check(result.colour->hueError[i] == noValue && result.colour->greyness[i] == noValue,
                      "a density that is no number leaves its ink without values");
        }
    }
    return 0;
}
