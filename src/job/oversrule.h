#pragma once
// The proposal of "zap&roponuj": make-ready sheets per form and running overs from the colours
// of the two sides. Make-ready is a base plus a number of sheets per plate, where the sheets per
// plate grow with the larger colour count; the running overs add a percentage per side that
// grows with that side's colours. The defaults follow a published sheet-fed practice; a shop
// may set its own in the group [naddatek] of "tiskal.ini", which the program only reads.

#include "shell/numbers.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace tiskal {

struct OversRule
{
    double baza = 30;    // make-ready sheets, whatever the colours
    double plyta1 = 15;  // make-ready sheets per plate when the larger side has 1 colour
    double plyta23 = 25; // … 2 or 3 colours
    double plyta4 = 40;  // … 4 or more colours
    double druk1 = 0.6;  // running overs of a side in 1 colour, percent
    double druk2 = 0.8;  // … in 2 colours
    double druk3 = 1.1;  // … in 3 or more colours

    friend bool operator==(const OversRule &, const OversRule &) = default;
};

/// Reads the group [naddatek] of an INI file: keys baza, plyta1, plyta23, plyta4, druk1, druk2,
/// druk3, numbers written with a point. A missing file or key, and a value that is no number or
/// is negative, leave that value at its default.
OversRule readOversRule(const QString &iniPath);

/// The texts "zap&roponuj" puts into "narząd na formę (ark.):" and "naddatek na druk (%):".
struct OversProposal
{
    QString txtnarzad;
    QString txtprzebieg;

    friend bool operator==(const OversProposal &, const OversProposal &) = default;
};

/// The proposal for the colour texts of the front and the back (whole, 0 to 8; an empty back
/// counts as 0). Make-ready = baza + per-plate sheets · (front + back), rounded up to a whole
/// sheet; running overs = the percentage of the front + that of the back, as plain number text.
/// No proposal while a colour text is empty, no number or out of range.
std::optional<OversProposal> zaproponuj(QStringView kolprzod, QStringView koltyl, const OversRule &rule,
                                        const NumberFormat &format);

} // namespace tiskal
