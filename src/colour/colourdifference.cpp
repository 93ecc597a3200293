/*
 * Computes the colour differences and the SCTV declared in the header. ΔE*ab and ΔE00 convert both
 * colours to Little CMS's cmsCIELab and call its functions. ΔE94 and the SCTV are worked out here
 * from the coordinates. deltaE() picks the formula by the enum.
 */
#include "colour/colourdifference.h"

#include <lcms2.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace tiskal {

namespace {

cmsCIELab toLcms(const Lab &lab)
{
    return cmsCIELab{lab.L, lab.a, lab.b};
}

// The graphic-arts weighting of ΔE94.
constexpr double k1 = 0.045;
constexpr double k2 = 0.015;

using Vector = std::array<double, 3>;

// The SCTV coordinates of a colour.
Vector sctvVector(const Lab &lab)
{
    // Maps a colour into the SCTV space, where the paper's vector is the origin of both distances
    // in sctv(); for example Lab (50, 50, 0) gives (61.6, 50, 50).
    return {lab.L + 116 * lab.a / 500, lab.L, lab.L - 116 * lab.b / 200};
}

double distance(const Vector &x, const Vector &y)
{
    return std::hypot(x[0] - y[0], x[1] - y[1], x[2] - y[2]);
}

} // namespace

double deltaE76(const Lab &x, const Lab &y)
{
    const cmsCIELab first = toLcms(x);
    const cmsCIELab second = toLcms(y);
    return cmsDeltaE(&first, &second);
}

double deltaE94(const Lab &reference, const Lab &sample)
{
    // Both weights below use only the reference's chroma, so swapping the arguments changes the
    // result; for example reference a* 30, b* 40 gives C 50, sC = 1 + 0.045·50 = 3.25 and sH = 1 +
    // 0.015·50 = 1.75.
    const double chromaReference = std::hypot(reference.a, reference.b);
    const double chromaSample = std::hypot(sample.a, sample.b);
    const double dL = reference.L - sample.L;
    const double dC = chromaReference - chromaSample;
    const double da = reference.a - sample.a;
    const double db = reference.b - sample.b;
    // ΔH² is what is left of Δa² + Δb² beyond ΔC²; rounding can make it a hair below zero.
    const double dH2 = std::max(0.0, da * da + db * db - dC * dC);
    const double sC = 1 + k1 * chromaReference;
    const double sH = 1 + k2 * chromaReference;
    return std::sqrt(dL * dL + (dC / sC) * (dC / sC) + dH2 / (sH * sH));
}

double deltaE00(const Lab &x, const Lab &y)
{
    const cmsCIELab first = toLcms(x);
    const cmsCIELab second = toLcms(y);
    return cmsCIE2000DeltaE(&first, &second, 1, 1, 1);
}

double deltaE(DeltaEFormula formula, const Lab &reference, const Lab &sample)
{
    switch (formula) {
    case DeltaEFormula::DE94:
        return deltaE94(reference, sample);
    case DeltaEFormula::DE76:
        return deltaE76(reference, sample);
    case DeltaEFormula::DE00:
        break;
    }
    // DE00 breaks out of the switch to reach this return, which also serves any value outside the
    // three enumerators.
    return deltaE00(reference, sample);
}

std::optional<double> sctv(const Lab &paper, const Lab &solid, const Lab &tint)
{
    const Vector p = sctvVector(paper);
    const double full = distance(sctvVector(solid), p);
    // A solid whose SCTV vector equals the paper's would divide by zero; the mapping is
    // invertible, so this happens exactly when the two Lab values are equal.
    if (full == 0)
        return std::nullopt;
    const double value = 100 * distance(sctvVector(tint), p) / full;
    // Non-finite inputs would carry NaN or infinity through the division, and such results are
    // reported as no value.
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace tiskal
