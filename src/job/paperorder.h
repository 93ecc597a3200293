#pragma once
// The job calculator: paper to order, ink to buy, spine and cover of a book.
//
// Each tab of the window `frmzlecenie` reads its entry texts into a plain input and writes the
// result texts of one function back, on every keystroke: obliczPapier() here for the tab
// "Papier", obliczFarbe() (inkorder.h) for "Farba", which also reads the gross sheets and the
// printing sheet of the first tab, and obliczOprawe() (binding.h) for "Oprawa". Every figure
// goes through JobValue (jobvalue.h): an empty entry leaves its results empty, a bad one makes
// them "-", and the other results stand. All sheet counts are whole sheets. jobreport.h turns a
// tab's captions and texts into report lines.

#include "shell/numbers.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tiskal {

/// What the paper price is given per, in the order of the list `cbojednostka`.
enum class JobPriceUnit { Kilogram, ThousandSheets, Tonne };

/// "zł/kg", "zł/1000 ark.", "zł/t".
QStringList jobPriceUnitCaptions();

/// The entries of the tab "Papier", as typed.
struct PaperOrderInput
{
    QString txtnaklad;      // copies N, whole, >= 1
    QString txtarkegz;      // printing sheets (forms) per copy s, whole, >= 1
    QString txtuzytki;      // pieces per printing sheet u, whole, >= 1
    QString txtszerark;     // printing sheet, mm, > 0
    QString txtwysark;      // printing sheet, mm, > 0
    QString txtciecia;      // printing sheets cut from a paper sheet c, whole, >= 1
    QString txtnarzad;      // make-ready sheets per form m, whole, >= 0; empty is 0
    QString txtprzebieg;    // running overs, percent, >= 0; empty is 0
    QString txtwykonczenie; // finishing overs, percent, >= 0; empty is 0
    QString txtgramatura;   // g/m², > 0
    QString txtcena;        // price per unit, >= 0
    JobPriceUnit unit = JobPriceUnit::Kilogram;
    QString txtryza;                 // sheets per ream, whole, >= 1
    bool chkpelneryzy = false;       // order whole reams
    std::optional<double> vatPapier; // percent; unset until the settings were read
};

/// The result labels of the tab "Papier".
struct PaperOrderResult
{
    QString lblnetto;      // net printing sheets, "#,##0"
    QString lblnaddatek;   // overs, "#,##0"
    QString lblbrutto;     // gross printing sheets, "#,##0"
    QString lblarkpapieru; // paper sheets, "#,##0"
    QString lblryz;        // reams, "#,##0.0" ("#,##0" for whole reams)
    QString lblmasa;       // kg, "#,##0.00"
    QString lblcenanetto;  // "##,##0.00 zł"
    QString lblcenabrutto; // "##,##0.00 zł"
    QString lblwyliczenie; // how the overs were reached

    friend bool operator==(const PaperOrderResult &, const PaperOrderResult &) = default;
};

/// net n = ⌈N · s / u⌉; overs o = s · m + ⌈n · (przebieg + wykończenie) / 100⌉, where a hair of
/// binary rounding above a whole sheet orders no extra sheet; gross b = n + o; paper sheets
/// a = ⌈b / c⌉, raised to whole reams on request; reams a / ream; mass a · (w · h · c / 10⁶) ·
/// g / 1000 kg; the net price from the unit and the gross price with the paper VAT on the net as
/// shown (whole grosze). A negative price, from a hand-edited VAT rate, is "-".
PaperOrderResult obliczPapier(const PaperOrderInput &input, const NumberFormat &format);

/// The caption of the gross price: "cena brutto (VAT 22%):"; without a rate the place of the
/// number stays empty.
QString grossPriceCaption(std::optional<double> vatPapier, const NumberFormat &format);

/// The whole-number pattern of the job calculator, digit groups with the locale's separator.
inline const QString wholePattern = QStringLiteral("#,##0");
/// Masses in kg, the ink included.
inline const QString massPattern = QStringLiteral("#,##0.00");
/// Prices, as in the paper window's price units.
inline const QString jobPricePattern = QStringLiteral("##,##0.00 zł");

} // namespace tiskal
