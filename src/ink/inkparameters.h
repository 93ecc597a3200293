#pragma once
// Ink parameters from densities of the three chromatic solids and their overprints.
//
// The window hands przeliczFarby() the print order, the "obliczaj parametry kolorów" flag and
// its 18 entry texts: nine solids (each ink read through the Cyan, Magenta and Yellow filters)
// and nine overprints (pairs C+M, C+Y, M+Y through the same filters). For each pair the
// order decides which ink went down first; the trapping and perlenie figures read the pair's
// overprint, the first ink's solid and the second ink's solid, all through the second ink's
// filter. With the flag set, each ink's hue error and greyness come from its solid row. Every
// output is computed on its own and shows "-" when it cannot be; the window also shows only the
// entry fields that the order (and the flag) use.

#include "shell/numbers.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace tiskal {

/// The order in which the inks go down on paper, first letter first.
enum class PrintOrder { CMY, CYM, MCY, MYC, YCM, YMC };

inline constexpr std::array<PrintOrder, 6> printOrders = {PrintOrder::CMY, PrintOrder::CYM, PrintOrder::MCY,
                                                          PrintOrder::MYC, PrintOrder::YCM, PrintOrder::YMC};

/// "CMY", "CYM" ...: the entries of the print order list.
QString printOrderText(PrintOrder order);
std::optional<PrintOrder> printOrderFromText(QStringView text);

/// The 18 entry fields, in the window's clearing order: solids lblCC, lblCM, lblCY, lblMC ...
/// lblYY ([ink][filter]), then overprints lbl1C, lbl1M, lbl1Y ... lbl3Y ([pair][filter]). Inks and
/// filters go Cyan, Magenta, Yellow; pairs go C+M, C+Y, M+Y.
inline constexpr int inkFieldCount = 18;
using InkTexts = std::array<QString, inkFieldCount>;
using InkFieldFlags = std::array<bool, inkFieldCount>;

constexpr int solidField(int ink, int filter)
{
    return 3 * ink + filter;
}
constexpr int overprintField(int pair, int filter)
{
    return 9 + 3 * pair + filter;
}

/// The fields one trapping and perlenie figure reads: the overprint, the solid of the ink
/// printed first and the solid of the ink printed second, all through the second ink's filter.
struct TrappingFields
{
    int overprint;
    int firstSolid;
    int secondSolid;

    friend bool operator==(const TrappingFields &, const TrappingFields &) = default;
};

std::array<TrappingFields, 3> trappingFields(PrintOrder order);

/// The captions of the three pair rows: the ink printed first, then the second ("Y + M:").
std::array<QString, 3> pairCaptions(PrintOrder order);

/// The entry fields the window shows: those the order's trapping figures read, and with
/// `colourParameters` all nine solids as well.
InkFieldFlags shownFields(PrintOrder order, bool colourParameters);

struct InkInput
{
    PrintOrder order = PrintOrder::CMY;
    bool colourParameters = false; // chkoblpar
    InkTexts texts;
};

/// Hue error and greyness of Cyan, Magenta, Yellow ("0.0%": fractions shown as percent).
struct ColourParameters
{
    std::array<QString, 3> hueError;
    std::array<QString, 3> greyness;

    friend bool operator==(const ColourParameters &, const ColourParameters &) = default;
};

struct InkResult
{
    std::array<QString, 3> trapping; // pairs C+M, C+Y, M+Y, "0.0\%"
    std::array<QString, 3> perlenie; // same pairs, "0.0\%"
    /// Only when the flag is set; otherwise the window keeps its last texts.
    std::optional<ColourParameters> colour;
};

InkResult przeliczFarby(const InkInput &input, const NumberFormat &format);

} // namespace tiskal
