#pragma once
// The colour measurement: L*a*b* of the paper, the four solids and the three overprints against
// the aims of the print standard (FOGRA51) or of an approved sheet, with the differences, a ΔE
// verdict per patch and the spot colour tone value (SCTV) of a tint.
//
// On every keystroke the window reads its 24 entry texts, the seven SCTV texts and its settings
// (formula, tolerances, the aims of the chosen reference) into a ColourInput; przeliczBarwe()
// returns the text of every result label with the verdicts (ColourResult), which the window
// writes back. A verdict is taken on ΔE as shown, to one decimal, so it always agrees with what
// the operator reads. The chart (colourchart.h) and the report (colourreport.h) work from the same
// texts; a measurement file (measurementfile.h) fills entry texts through measuredTexts(); the
// settings live in "tiskal.ini" (coloursettings.h).

#include "colour/colourdifference.h"
#include "colour/colourpatches.h"
#include "colour/coloursettings.h"
#include "colour/measurementfile.h"
#include "shell/numbers.h"

#include <QString>

#include <optional>

namespace tiskal {

/// The three entry texts of a colour: txtL_i, txta_i, txtb_i.
struct LabTexts
{
    QString L;
    QString a;
    QString b;

    friend bool operator==(const LabTexts &, const LabTexts &) = default;
};

/// A colour's three texts as read: the colour when all three are numbers; `empty` when a field is
/// empty; `bad` when a filled field is no number or lies outside its range (L* 0 to 100, a* and b*
/// -200 to 200).
struct LabEntry
{
    std::optional<Lab> lab;
    bool empty = false;
    bool bad = false;

    /// All three fields hold a measurement.
    bool measured() const { return lab && !bad; }
};

LabEntry readLabEntry(const LabTexts &texts, const NumberFormat &format);

/// The SCTV group: solid txtLs, txtas, txtbs; tint txtLt, txtat, txtbt; nominal tone txtnominal.
struct SctvTexts
{
    LabTexts solid;
    LabTexts tint;
    QString nominal;
};

struct ColourInput
{
    PerPatch<LabTexts> measured;
    PerPatch<std::optional<Lab>> aims;
    DeltaEFormula formula = DeltaEFormula::DE00;
    ColourTolerances tolerances;
    SctvTexts sctv;
};

/// How lbldE_i is coloured: red outside its tolerance, navy within it, as designed without one.
enum class Verdict { None, Within, Outside };

struct ColourRowResult
{
    QString lblcel; // the aim, "56,1  -34,9  -52,5", or "-" without one
    QString lbldL;  // measured minus aim, "+1,2", "-0,4", "0,0"
    QString lblda;
    QString lbldb;
    QString lbldE; // the chosen formula, "2,3"
    Verdict verdict = Verdict::None;

    friend bool operator==(const ColourRowResult &, const ColourRowResult &) = default;
};

struct ColourResult
{
    PerPatch<ColourRowResult> rows;
    QString lblzgodnosc; // "w tolerancji: 4 z 5", empty when no patch has a verdict
    QString lblSCTV;     // "50,8%"
    QString lblSCTVodch; // "odchyłka: +0,8"
};

/// Every result of the window. A row without an aim shows "-" as its aim and no results; a row
/// with a bad field shows "-" in its four results, one with an empty field no results. The SCTV
/// shows nothing until paper, solid and tint hold numbers, "-" when one is out of range or the
/// solid equals the paper; its deviation needs a nominal tone from 1 to 99.
ColourResult przeliczBarwe(const ColourInput &input, const NumberFormat &format);

/// The texts of an imported colour: two decimals ("95,00").
LabTexts measuredTexts(const Lab &lab, const NumberFormat &format);

/// The entry texts after importing a measurement file: each patch the file holds shows its values
/// (measuredTexts()), the others keep their texts.
PerPatch<LabTexts> withMeasurements(PerPatch<LabTexts> texts, const Measurements &measurements,
                                    const NumberFormat &format);

/// The approved sheet after "=> wzorzec": a patch whose three fields hold a measurement takes it,
/// the others keep what they had.
PerPatch<std::optional<Lab>> takeAsSheet(const PerPatch<LabTexts> &measured,
                                         PerPatch<std::optional<Lab>> sheet, const NumberFormat &format);

/// What lblzgodnosc starts with, and what lblSCTVodch starts with.
inline const QString complianceCaption = QStringLiteral("w tolerancji: ");
inline const QString deviationCaption = QStringLiteral("odchyłka: ");
/// What stands between the three values of lblcel_i.
inline const QString aimSeparator = QStringLiteral("  ");

} // namespace tiskal
