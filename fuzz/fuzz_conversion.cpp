// The length and ruling converter on a typed text in any of its seven fields.

#include "checks.h"
#include "fuzzinput.h"

#include "measures/conversion.h"

#include <cmath>

using namespace tiskal;
using namespace tiskal::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput in(data, size);
    const NumberFormat format = NumberFormat::polish();
    const auto edited = static_cast<ConverterField>(in.choice(7));
    const QString text = in.text();
    const Conversion conversion = przelicz(edited, text, format);
    const bool length = int(edited) < 4;
    check(conversion.texts.size() == (length ? 3 : 2), "the other fields of the group are written", text);
    const bool number = isNumber(text, format);
    const double magnitude = number ? std::fabs(*parseNumber(text, format)) : 0;
    LengthTexts lengths;
    for (const WrittenText &written : conversion.texts) {
        check(written.field != edited && (int(written.field) < 4) == length,
              "a conversion writes the other fields of its group", text);
        // A working value that never got a value is written as the empty text.
        if (!number)
            check(written.text.isEmpty(), "a text that is no number converts to empty fields", written.text);
        else if (written.text == noValue)
            // A result whose text would not read back as a number lies near the largest double,
            // which the factors (at most about 70) and the reciprocals reach only from a value
            // beyond 1e300 or below 1e-300.
            check(magnitude > 1e300 || magnitude < 1e-300,
                  "a converted field shows \"-\" only for a value at the ends of the range", text);
        else
            check(written.text.isEmpty() || showsValue(written.text), "a converted field shows a value",
                  text + QStringLiteral(" -> ") + written.text);
        if (length) {
            (written.field == ConverterField::Mm     ? lengths.mm
             : written.field == ConverterField::Cm   ? lengths.cm
             : written.field == ConverterField::Cale ? lengths.cale
                                                     : lengths.punkty) = written.text;
        }
    }
    if (!length) {
        check(conversion.backgrounds.isEmpty(), "a ruling colours no field");
        return 0;
    }
    (edited == ConverterField::Mm     ? lengths.mm
     : edited == ConverterField::Cm   ? lengths.cm
     : edited == ConverterField::Cale ? lengths.cale
                                      : lengths.punkty) = text;
    check(conversion.backgrounds == sprawdzDlugosc(lengths), "a length over ten characters shows red", text);
    return 0;
}
