#pragma once
// The price of the paper lot: a unit price per 1000, 500 or 250 sheets, per sheet or per
// kilogram, applied to the sheet count or the mass of the lot, with the paper VAT added on
// request to the net price as displayed (rounded to two decimals).

#include "shell/numbers.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tiskal {

/// The entries of the price unit list, in their order.
enum class PriceUnit { Sheets1000, Sheets500, Sheets250, Sheet, Kilogram };

/// "1000 ark.", "500 ark.", "250 ark.", "1 ark.", "1 kg".
QStringList priceUnitCaptions();

struct PriceInput
{
    QString cena;                    // unit price in złoty, as typed
    std::optional<PriceUnit> unit;   // none when the list has no entry selected
    bool vat = false;                // the VAT box is checked
    std::optional<double> vatPapier; // paper VAT rate, percent
    QString ilość;                   // sheet count, as shown
    QString masa;                    // mass in kg, as shown
};

/// The price of the lot with "0.00", or noValue when the unit price, the sheet count (for the
/// sheet units), the mass (for "1 kg") or, with VAT, the rate is no number, when the unit price
/// or the result is negative, or when a result overflows.
QString obliczCene(const PriceInput &input, const NumberFormat &numbers);

} // namespace tiskal
