#pragma once
// The tone value settings beyond the two patch values: the formula (Murray-Davies or
// Yule-Nielsen with its factor n), whether densities count from paper white, and the targets
// with their tolerances and spread limits that the increases are compared with.
//
// They live in the group [tony] of "tiskal.ini" in the settings folder, beside the two settings
// files, which they never touch. The dialog "±" turns its texts into ToneSettings through
// readToneDialog() (which checks them in the order the user is told about them), the window
// writes them with writeToneSettings() and reads them with readToneSettings() when it is created.
// The defaults (Murray-Davies, no paper white, no comparison) leave no trace in the results, the
// labels or the report: tone values by Murray-Davies from absolute densities, nothing compared.

#include "shell/inifile.h"
#include "shell/numbers.h"
#include "tone/tonevalues.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <optional>
#include <utility>
#include <variant>

namespace tiskal {

inline const QString toneSettingsFileName = iniFileName;

/// Targets and limits per patch: [0] the first patch (pole1), [1] the second (pole2).
struct ToneTargets
{
    std::array<std::optional<double>, 2> cmy;       // target increase of cyan, magenta, yellow
    std::array<std::optional<double>, 2> black;     // target increase of black
    std::array<std::optional<double>, 2> tolerance; // allowed deviation either way, >= 0
    std::array<std::optional<double>, 2> spread;    // largest allowed C, M, Y spread, >= 0

    /// Every one of the eight values is there.
    bool complete() const;

    friend bool operator==(const ToneTargets &, const ToneTargets &) = default;
};

struct ToneSettings
{
    ToneFormula formula = ToneFormula::MurrayDavies;
    std::optional<double> n = defaultYuleN; // kept even while Murray-Davies is chosen
    bool paperWhite = false;
    bool compare = false; // only ever true with complete targets
    ToneTargets targets;

    /// What przeliczTony() needs of them.
    ToneOptions options() const;

    friend bool operator==(const ToneSettings &, const ToneSettings &) = default;
};

/// The formula, n (with Yule-Nielsen) and paper white as "tiskal.ini" names and writes them
/// ("tony/wzor" and "murray-davies"), n as plain number text in `format`: what a recorded
/// measurement keeps of the settings in force.
QList<std::pair<QString, QString>> toneSettingsInForce(const ToneSettings &settings,
                                                       const NumberFormat &format);

/// Reads the group [tony] of an INI file. A missing file or key gives the default; a value that
/// does not parse counts as missing (n outside 1 to 10, a negative tolerance or limit too), and
/// comparison stays off unless all eight targets and limits are there.
ToneSettings readToneSettings(const QString &iniPath);

/// `existing` (the INI file as it is, possibly empty) with its group [tony] replaced by
/// `settings`; every other line stays as it was.
QByteArray withToneSettings(QByteArrayView existing, const ToneSettings &settings);

/// Writes `settings` into the group [tony] of the INI file, keeping its other groups, through
/// the program's file writer. The system's description of a failure, or nothing.
std::optional<QString> writeToneSettings(const QString &iniPath, const ToneSettings &settings);

/// What the dialog "±" holds, as the user typed it.
struct ToneDialogTexts
{
    bool yuleNielsen = false;
    QString n;
    bool paperWhite = false;
    bool compare = false;
    std::array<QString, 2> cmy;
    std::array<QString, 2> black;
    std::array<QString, 2> tolerance;
    std::array<QString, 2> spread;
};

/// The dialog's texts for `settings`, numbers as plain number text.
ToneDialogTexts toneDialogTexts(const ToneSettings &settings, const NumberFormat &format);

/// Checks the dialog's texts in order: with Yule-Nielsen, n from 1 to 10 ("Zła wartość
/// współczynnika n"); with comparison, each target a number ("Zła wartość docelowa") and each
/// tolerance and spread limit a number >= 0 ("Zła wartość tolerancji"). The settings to store,
/// or the message. Without comparison whatever parses is kept and the rest stored empty.
std::variant<ToneSettings, QString> readToneDialog(const ToneDialogTexts &texts, const NumberFormat &format);

} // namespace tiskal
