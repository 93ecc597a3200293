#pragma once
// Tone values of a print run's control strip, by the Murray-Davies or the Yule-Nielsen formula.
//
// For each of cyan, magenta, yellow and black the user types three densities: a first tint
// patch, a second tint patch and the solid. The window hands all twelve texts, the nominal
// tone values of the two patches (settings pole1 and pole2) and a mask to przeliczTony(). The
// mask names the blocks to compute (per colour: the first patch; the second patch with the
// relative contrast), so a keystroke recomputes only the results that depend on its field.
// The result holds the label texts of the blocks that ran; the window leaves the labels of
// the other blocks as they are. A block that cannot be computed shows "-" in all its labels.
// ToneOptions choose the formula and whether densities count from paper white; their defaults
// are Murray-Davies on absolute densities. The verdicts on targets and the chart work on the
// increases as shown (toneassessment.h).

#include "shell/numbers.h"

#include <QString>
#include <QStringView>

#include <array>
#include <bitset>
#include <optional>

namespace tiskal {

enum class ToneColour { Cyan, Magenta, Yellow, Black };

inline constexpr std::array<ToneColour, 4> toneColours = {ToneColour::Cyan, ToneColour::Magenta,
                                                          ToneColour::Yellow, ToneColour::Black};

/// The three density fields of a colour (txtC40in, txtC80in, txtC100in for cyan).
enum class ToneField { FirstPatch, SecondPatch, Solid };

/// Which blocks przeliczTony() computes. Written as eight characters "1" or "0", two per
/// colour in the order cyan, magenta, yellow, black: first the first-patch block, then the
/// second-patch block with the contrast.
class ToneMask
{
public:
    /// No block.
    ToneMask() = default;
    /// Every block: after the settings window and after clearing.
    static ToneMask all();
    /// "10000000" style text; any character other than "1" leaves its block out.
    static ToneMask fromText(QStringView text);
    /// The blocks that depend on a density field: a tint patch its own block, the solid both
    /// blocks of its colour.
    static ToneMask forField(ToneColour colour, ToneField field);

    bool firstPatch(ToneColour colour) const { return m_blocks[position(colour)]; }
    bool secondPatch(ToneColour colour) const { return m_blocks[position(colour) + 1]; }
    QString text() const;

    friend bool operator==(const ToneMask &, const ToneMask &) = default;

private:
    static std::size_t position(ToneColour colour) { return 2 * static_cast<std::size_t>(colour); }
    std::bitset<8> m_blocks;
};

/// The texts of one colour's density fields, as typed.
struct ToneDensities
{
    QString firstPatch;
    QString secondPatch;
    QString solid;
};

struct ToneInput
{
    std::array<ToneDensities, 4> densities; // cyan, magenta, yellow, black
    std::optional<double> pole1;            // nominal tone value of the first patch, percent
    std::optional<double> pole2;            // nominal tone value of the second patch, percent
    std::array<QString, 4> paper;           // paper densities (txtCPin ...), read with paper white only
};

enum class ToneFormula { MurrayDavies, YuleNielsen };

/// The Yule-Nielsen factor n the dialog proposes and a missing or bad value falls back to.
inline constexpr double defaultYuleN = 1.7;

/// How densities become tone values. The defaults: Murray-Davies on absolute densities.
struct ToneOptions
{
    ToneFormula formula = ToneFormula::MurrayDavies;
    double n = defaultYuleN; // the Yule-Nielsen factor, used with that formula only
    bool paperWhite = false; // densities count from the paper's density of their row
};

/// The labels of a first-patch block (lblC40out, lblC40pout for cyan).
struct FirstPatchLabels
{
    QString toneValue;
    QString increase;

    friend bool operator==(const FirstPatchLabels &, const FirstPatchLabels &) = default;
};

/// The labels of a second-patch block (lblC80out, lblC80pout, lblCkon for cyan).
struct SecondPatchLabels
{
    QString toneValue;
    QString increase;
    QString contrast;

    friend bool operator==(const SecondPatchLabels &, const SecondPatchLabels &) = default;
};

/// One colour's blocks; a block that did not run is empty.
struct ToneColourLabels
{
    std::optional<FirstPatchLabels> firstPatch;
    std::optional<SecondPatchLabels> secondPatch;
};

using ToneResult = std::array<ToneColourLabels, 4>;

/// Runs the blocks of `maska`, each on its own: tone value (pattern "0\%"), its increase over
/// the nominal value ("+0\%;-0\%") and, for the second patch, the relative contrast ("0\%").
/// A density that does not parse or is negative, a solid of 0, an unset nominal value or a
/// result too large for a double gives "-" in every label of the block. With paper white each
/// density less its row's paper density (empty: 0) is used; a paper density that does not
/// parse or is negative, or a density below the paper's, fails the block too.
ToneResult przeliczTony(const ToneInput &input, ToneMask maska, const NumberFormat &format,
                        const ToneOptions &options = {});

} // namespace tiskal
