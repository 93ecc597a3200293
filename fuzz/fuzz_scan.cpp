// The scan size and price on typed sizes, resolution and price, every type and unit, and a VAT
// rate that may come from a hand-edited settings file.

#include "checks.h"
#include "fuzzinput.h"

#include "measures/scan.h"

using namespace tiskal;
using namespace tiskal::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput in(data, size);
    const NumberFormat format = NumberFormat::polish();
    ScanInput input;
    input.txtSzer = in.text();
    input.txtWys = in.text();
    input.txtRozd = in.text();
    // With n types, choices 0 to n - 1 use a listed type's text. Choice n types any text into the
    // combo box instead.
    const int type = in.choice(int(scanTypes().size()) + 1);
    input.cboBit = type < scanTypes().size() ? scanTypes().at(type).text : in.text();
    input.txtCena = in.text();
    input.unit = in.flag() ? ScanPriceUnit::Megabyte : ScanPriceUnit::SquareCentimetre;
    input.chkvat = in.flag();
    // The rate may be unset, as a hand-edited settings file may leave it.
    input.vatNaswietl = in.optionalSetting();

    const ScanResult result = obliczSkan(input, format);
    // Inputs and both results are joined for the failure message.
    const QString detail = QStringList{input.txtSzer, input.txtWys,    input.txtRozd, input.cboBit,
                                       input.txtCena, result.lblWlkPl, result.lblCena}
                               .join(QStringLiteral(" | "));
    checkShown(result.lblWlkPl, "a scan size shows a number or \"-\"");
    if (result.lblWlkPl != noValue) {
        // The unit is taken from the size text's ending: " KB" if present, " MB" otherwise. The
        // leading '-' test also catches a shown "-0", which parses to -0 and passes >= 0.
        const bool kb = result.lblWlkPl.endsWith(u" KB");
        const std::optional<double> shown = parseShown(result.lblWlkPl, kb ? u" KB" : u" MB", format);
        check(shown && *shown >= 0 && !result.lblWlkPl.startsWith(u'-'), "a scan size is not negative",
              detail);
    } else {
        // With no size shown, the price must be "-" too.
        check(result.lblCena == noValue, "no size, no price", detail);
    }
    // Scan prices carry the " zł" suffix; the check is on any shown price, with or without a size.
    checkPrice(result.lblCena, u" zł", format, "a scan price is \"-\" or not negative");
    return 0;
}
