#pragma once
// Colour differences of two CIELAB colours (D50, 2°), as press-room quality control states them:
// ΔE*ab (CIE 1976), ΔE94 with the graphic-arts constants, and ΔE00 (CIEDE2000), and the spot
// colour tone value (SCTV, ISO 20654). Little CMS 2 computes ΔE*ab and ΔE00 behind these
// functions; its CIE94 is the textile variant with a symmetric weighting, so ΔE94 is computed here.

#include <optional>

namespace tiskal {

struct Lab
{
    double L = 0;
    double a = 0;
    double b = 0;

    friend bool operator==(const Lab &, const Lab &) = default;
};

/// The difference formula of the verdicts; DE00 unless the user chose another.
enum class DeltaEFormula { DE00, DE94, DE76 };

/// ΔE*ab: the Euclidean distance in L*a*b*.
double deltaE76(const Lab &x, const Lab &y);

/// ΔE94 for the graphic arts (kL = 1, K1 = 0.045, K2 = 0.015), weighted by the chroma of the
/// reference: not symmetric, the reference comes first.
double deltaE94(const Lab &reference, const Lab &sample);

/// ΔE00 (CIEDE2000) with kL = kC = kH = 1.
double deltaE00(const Lab &x, const Lab &y);

/// The difference of `sample` from `reference` by `formula`.
double deltaE(DeltaEFormula formula, const Lab &reference, const Lab &sample);

/// The spot colour tone value of a tint, in percent: with V = (L* + 116·a*/500, L*, L* − 116·b*/200),
/// 100 · |Vt − Vp| / |Vs − Vp| for paper, solid and tint. No value when the solid equals the paper.
std::optional<double> sctv(const Lab &paper, const Lab &solid, const Lab &tint);

} // namespace tiskal
