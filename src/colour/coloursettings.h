#pragma once
// The settings of the colour measurement: the difference formula, the tolerance of each kind of
// patch, the reference the list chooses (kept between sessions) and the values of the approved
// sheet ("arkusz wzorcowy").
//
// They live in the group [barwa] of "tiskal.ini", written through the program's file writer with
// every other group of the file kept byte for byte. A missing or unreadable value means the
// default. The dialog "±" turns its texts into settings through readColourDialog().

#include "colour/colourpatches.h"
#include "shell/numbers.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>
#include <variant>

namespace tiskal {

/// The ΔE a patch may show and still pass, per kind of patch; no value means no verdict.
struct ColourTolerances
{
    std::optional<double> paper = 3.0;
    std::optional<double> chromatic = 3.5; // Cyan, Magenta, Yellow
    std::optional<double> black = 5.0;
    std::optional<double> overprint; // Red, Green, Blue

    std::optional<double> of(PatchKind kind) const;

    friend bool operator==(const ColourTolerances &, const ColourTolerances &) = default;
};

/// What the measurements are compared with: the print standard or an approved sheet.
enum class ColourReference { Fogra51, Sheet };

struct ColourSettings
{
    DeltaEFormula formula = DeltaEFormula::DE00;
    ColourTolerances tolerances;
    ColourReference reference = ColourReference::Fogra51;
    /// The approved sheet's values; a patch without values has no aim.
    PerPatch<std::optional<Lab>> sheet;

    /// The aims of the chosen reference.
    PerPatch<std::optional<Lab>> aims() const;

    friend bool operator==(const ColourSettings &, const ColourSettings &) = default;
};

/// Reads the group [barwa] of an INI file; a missing file or key, or a value that does not read
/// (a negative tolerance, a sheet value out of range), gives the default. A tolerance key present
/// with an empty value is a kind without verdict.
ColourSettings readColourSettings(const QString &iniPath);

/// Writes `settings` as the group [barwa] of the INI file, keeping its other groups. The system's
/// description of a failure, or nothing.
std::optional<QString> writeColourSettings(const QString &iniPath, const ColourSettings &settings);

/// The formula, the four tolerances (as the dialog "±" shows them, "3,0"; empty without) and the
/// chosen reference under their "tiskal.ini" names ("barwa/wzor" and "de00"): what a recorded
/// measurement keeps of the settings in force. The approved sheet's values show in lblcel_i.
QList<std::pair<QString, QString>> colourSettingsInForce(const ColourSettings &settings,
                                                         const NumberFormat &format);

/// What the dialog "±" holds, as the user typed it.
struct ColourDialogTexts
{
    DeltaEFormula formula = DeltaEFormula::DE00;
    QString paper;
    QString chromatic;
    QString black;
    QString overprint;

    friend bool operator==(const ColourDialogTexts &, const ColourDialogTexts &) = default;
};

/// The dialog's texts for `settings`: tolerances with one to three decimals ("3,0"), empty without.
ColourDialogTexts colourDialogTexts(const ColourSettings &settings, const NumberFormat &format);

/// `settings` with the dialog's formula and tolerances, or the message "Zła wartość tolerancji"
/// when a filled box is not a number >= 0 (comma or point).
std::variant<ColourSettings, QString> readColourDialog(const ColourDialogTexts &texts,
                                                       ColourSettings settings, const NumberFormat &format);

/// A number typed into the colour window or its dialog: the number rules with either a comma or
/// a point as the decimal separator.
std::optional<double> parseColourNumber(QStringView text, const NumberFormat &format);

/// "dE00", "dE94", "dE76": the formula's name in the report.
QString formulaName(DeltaEFormula formula);

} // namespace tiskal
