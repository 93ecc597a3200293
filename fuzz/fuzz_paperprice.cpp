// The paper price on any unit price, sheet count, mass and VAT rate.

#include "checks.h"
#include "fuzzinput.h"

#include "paper/paperprice.h"

using namespace tiskal;
using namespace tiskal::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput in(data, size);
    const NumberFormat format = NumberFormat::polish();
    PriceInput input;
    input.cena = in.text();
    const int unit = in.choice(6);
    input.unit = unit < 5 ? std::optional<PriceUnit>(static_cast<PriceUnit>(unit)) : std::nullopt;
    input.vat = in.flag();
    // The rate comes from a settings file, which a user may have edited by hand.
    input.vatPapier = in.optionalSetting();
    input.ilość = in.text();
    input.masa = in.text();

    const QString price = obliczCene(input, format);
    checkPrice(price, u"", format, "a paper price is \"-\" or not negative");
    if (!isNumber(input.cena, format) || !input.unit || (input.vat && !input.vatPapier))
        check(price == noValue, "a paper price needs a unit price, a unit and, with VAT, a rate", price);
    return 0;
}
