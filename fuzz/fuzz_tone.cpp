// The tone value computation on twelve typed densities and the two patch settings.

#include "checks.h"
#include "fuzzinput.h"

#include "tone/tonevalues.h"

using namespace tiskal;
using namespace tiskal::fuzz;

namespace {

// A block shows values in all its labels or "-" in all of them; a density of the block that is
// no number gives "-" in all.
void checkBlock(const QStringList &labels, bool inputsAreNumbers, const QString &where)
{
    // Counts the labels that show a value rather than "-".
    int values = 0;
    for (const QString &label : labels) {
        checkShown(label, "a tone label shows a number or \"-\"");
        if (label != noValue)
            ++values;
    }
    // A block is all values or all "-", never a mix.
    check(values == 0 || values == labels.size(),
          "a tone block shows values in all its labels or \"-\" in all",
          where + QStringLiteral(": ") + labels.join(QStringLiteral(" | ")));
    // Number inputs may still give "-"; only the converse is checked.
    check(inputsAreNumbers || values == 0, "a density that is no number leaves its block without values",
          where + QStringLiteral(": ") + labels.join(QStringLiteral(" | ")));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput in(data, size);
    const NumberFormat format = NumberFormat::polish();
    ToneInput input;
    // One byte gives eight block bits, lowest bit first in the mask text. Byte 5 (binary 00000101)
    // gives "10100000".
    const std::uint8_t blocks = in.byte();
    QString mask;
    for (int bit = 0; bit < 8; ++bit)
        mask += blocks & (1 << bit) ? u'1' : u'0';
    // Either patch setting may be unset, as a hand-edited settings file may leave it.
    input.pole1 = in.optionalSetting();
    input.pole2 = in.optionalSetting();
    // Three texts are read per colour in this order, matching the densities the window reads.
    for (ToneDensities &d : input.densities) {
        d.firstPatch = in.text();
        d.secondPatch = in.text();
        d.solid = in.text();
    }

    const ToneMask maska = ToneMask::fromText(mask);
    const ToneResult result = przeliczTony(input, maska, format);
    for (const ToneColour colour : toneColours) {
        // The colour's number indexes both its densities and its result labels.
        const auto i = std::size_t(colour);
        const ToneDensities &d = input.densities[i];
        const ToneColourLabels &labels = result[i];
        // The solid density feeds both blocks, so a block's inputs count as numbers only when the
        // solid and that block's patch both are.
        const bool solid = isNumber(d.solid, format);
        const QString where = QStringLiteral("colour %1, densities \"%2\" \"%3\" \"%4\"")
                                  .arg(i)
                                  .arg(d.firstPatch, d.secondPatch, d.solid);
        // A block has labels exactly when the mask runs it.
        check(labels.firstPatch.has_value() == maska.firstPatch(colour),
              "the mask names the blocks that run");
        check(labels.secondPatch.has_value() == maska.secondPatch(colour),
              "the mask names the blocks that run");
        if (labels.firstPatch)
            checkBlock({labels.firstPatch->toneValue, labels.firstPatch->increase},
                       solid && isNumber(d.firstPatch, format), where);
        // The second block adds a contrast label to the tone value and increase.
        if (labels.secondPatch)
            checkBlock(
                {labels.secondPatch->toneValue, labels.secondPatch->increase, labels.secondPatch->contrast},
                solid && isNumber(d.secondPatch, format), where);
    }
    return 0;
}
