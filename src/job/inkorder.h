#pragma once
// The tab "Farba": the ink to buy for the gross sheets of the tab "Papier". Each side takes its
// summed coverage (all inks of that side, 0 to 400 %) of the printing sheet at the ink film of
// the chosen stock (g/m² at 100 %); the total adds a make-ready and wash-up allowance per colour
// of both sides.

#include "shell/numbers.h"

#include <QList>
#include <QString>

namespace tiskal {

/// The entries of the stock list `cbopodloze`, in order, with the ink film each puts into
/// "farby przy 100 % (g/m²):".
struct InkStock
{
    QString text;
    double gramsPerSquareMetre;
};
const QList<InkStock> &inkStocks();

/// The entries of the tab "Farba" and what it reads of the tab "Papier".
struct InkOrderInput
{
    QString txtpokrprzod;   // summed coverage of the front, percent, 0 to 400; empty is 0
    QString txtpokrtyl;     // summed coverage of the back, percent, 0 to 400; empty is 0
    QString txtwydajnosc;   // ink at 100 % coverage, g/m², > 0
    QString txtnarzadfarby; // ink per colour for make-ready and wash-up, g, >= 0; empty is 0
    // Of the tab "Papier": the gross printing sheets as shown, the printing sheet and the colours.
    QString lblbrutto;
    QString txtszerark;
    QString txtwysark;
    QString txtkolprzod; // whole, 0 to 8
    QString txtkoltyl;   // whole, 0 to 8; empty is 0
};

/// The result labels of the tab "Farba", kg with "#,##0.00".
struct InkOrderResult
{
    QString lblfarbaprzod;
    QString lblfarbatyl;
    QString lblfarba; // both sides and the make-ready ink

    friend bool operator==(const InkOrderResult &, const InkOrderResult &) = default;
};

/// side = b · (w · h / 10⁶) · coverage / 100 · g/m² / 1000 kg; total = both sides + (front + back
/// colours) · make-ready grams / 1000. Without gross sheets or a printing sheet every result is "-".
InkOrderResult obliczFarbe(const InkOrderInput &input, const NumberFormat &format);

} // namespace tiskal
