/*
 * Provides the per-patch lookups: the row heads, each patch's tolerance kind and the FOGRA51 aims,
 * with the tables built once on first use as function-local statics. Each table is indexed by
 * std::size_t(patch), so its entries must stay in ColourPatch order. labInRange() applies the same
 * limits as readLabEntry().
 */
#include "colour/colourpatches.h"

#include <cmath>

namespace tiskal {

const PerPatch<QString> &patchNames()
{
    static const PerPatch<QString> names = {
        QStringLiteral("papier"),      QStringLiteral("Cyan"),       QStringLiteral("Magenta"),
        QStringLiteral("Yellow"),      QStringLiteral("Black"),      QStringLiteral("Red (M+Y)"),
        QStringLiteral("Green (C+Y)"), QStringLiteral("Blue (C+M)"),
    };
    return names;
}

PatchKind patchKind(ColourPatch patch)
{
    switch (patch) {
    case ColourPatch::Paper:
        return PatchKind::Paper;
    case ColourPatch::Cyan:
    case ColourPatch::Magenta:
    case ColourPatch::Yellow:
        return PatchKind::Chromatic;
    case ColourPatch::Black:
        return PatchKind::Black;
    case ColourPatch::Red:
    case ColourPatch::Green:
    case ColourPatch::Blue:
        // The three overprints fall out of the switch to the return below, which also serves any
        // value outside the enumerators.
        break;
    }
    return PatchKind::Overprint;
}

bool labInRange(const Lab &lab)
{
    // L* must lie between 0 and largestL, while a* and b* are checked symmetrically by magnitude.
    return lab.L >= 0 && lab.L <= largestL && std::abs(lab.a) <= largestAb && std::abs(lab.b) <= largestAb;
}

const PerPatch<Lab> &fogra51()
{
    static const PerPatch<Lab> aims = {{
        {95.00, 1.50, -6.00},
        {56.12, -34.90, -52.52},
        {48.06, 75.29, -5.18},
        {88.94, -4.04, 92.37},
        {16.00, 0.07, -0.33},
        {47.99, 69.33, 45.87},
        {49.45, -65.93, 24.34},
        {24.74, 21.12, -47.45},
    }};
    return aims;
}

} // namespace tiskal
