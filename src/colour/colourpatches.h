#pragma once
// The eight patches that the colour measurement compares, in the order of the window's rows:
// paper, the four solids and the three two-colour overprints, with the aims of the print standard.

#include "colour/colourdifference.h"

#include <QString>

#include <array>
#include <cstddef>
#include <optional>

namespace tiskal {

enum class ColourPatch { Paper, Cyan, Magenta, Yellow, Black, Red, Green, Blue };

inline constexpr std::size_t patchCount = 8;

inline constexpr std::array<ColourPatch, patchCount> colourPatches = {
    ColourPatch::Paper, ColourPatch::Cyan, ColourPatch::Magenta, ColourPatch::Yellow,
    ColourPatch::Black, ColourPatch::Red,  ColourPatch::Green,   ColourPatch::Blue};

/// One value per patch, in the order of colourPatches; `labs[std::size_t(patch)]`.
template<class T>
using PerPatch = std::array<T, patchCount>;

/// The row heads: "papier", "Cyan", ... "Blue (C+M)".
const PerPatch<QString> &patchNames();

/// The kinds of patch that share a tolerance.
enum class PatchKind { Paper, Chromatic, Black, Overprint };

PatchKind patchKind(ColourPatch patch);

/// A measurement the window takes: L* from 0 to largestL, a* and b* from -largestAb to largestAb.
inline constexpr double largestL = 100;
inline constexpr double largestAb = 200;
bool labInRange(const Lab &lab);

/// The aims of ISO 12647-2:2013 for premium coated paper (PC1), as the FOGRA51 characterisation
/// data give them (D50, 2°, M1).
const PerPatch<Lab> &fogra51();

} // namespace tiskal
