#include "measures/scan.h"

namespace tiskal {

namespace {

const QString kilobytePattern = QStringLiteral("##0 KB");
const QString megabytePattern = QStringLiteral("###0.00 MB");
const QString pricePattern = QStringLiteral("##,##0.00 zł");
const QString priceSuffix = QStringLiteral(" zł");

constexpr double millimetresPerInch = 25.4;
constexpr double bytesPerKilobyte = 1024;
constexpr double kilobytesPerMegabyte = 1000;

// A negative price is no price, as with the paper price: a negative width or height per cm², or
// a negative VAT rate from a hand-edited settings file. The value is tested, not its display,
// so a price that would show as "-0,00 zł" is none either.
QString priceText(std::optional<double> price, const NumberFormat &format)
{
    return price && *price >= 0 ? formatPattern(*price, pricePattern, format) : noValue;
}

} // namespace

const QList<ScanType> &scanTypes()
{
    static const QList<ScanType> types = {
        {QStringLiteral("1 bit/pixel"), 1},  {QStringLiteral("2 bity/pixel"), 2},
        {QStringLiteral("4 bity/pixel"), 4}, {QStringLiteral("Kreska"), 1},
        {QStringLiteral("Szarości"), 8},     {QStringLiteral("RGB"), 24},
        {QStringLiteral("CMYK"), 32},
    };
    return types;
}

int bitsPerPixel(QStringView text)
{
    for (const ScanType &type : scanTypes()) {
        if (type.text == text)
            return type.bits;
    }
    return 0;
}

ScanResult obliczSkan(const ScanInput &input, const NumberFormat &format)
{
    const ScanResult nothing{noValue, noValue};
    const std::optional<double> w = parseNumber(input.txtSzer, format);
    const std::optional<double> h = parseNumber(input.txtWys, format);
    const std::optional<double> r = parseNumber(input.txtRozd, format);
    if (!w || !h || !r)
        return nothing;
    const double b = bitsPerPixel(input.cboBit);
    // In kilobytes of 1024 bytes; an overflow anywhere on the way leaves no finite size.
    const std::optional<double> size = finiteValue(b / 8 * (*r * *r) * (*w / millimetresPerInch) *
                                                   (*h / millimetresPerInch) / bytesPerKilobyte);
    if (!size || *size < 0)
        return nothing;

    ScanResult result;
    // The unit is chosen on the unrounded size, so 999,6 KB shows as "1000 KB".
    result.lblWlkPl = *size > 0 && *size < kilobytesPerMegabyte
                          ? formatPattern(*size, kilobytePattern, format)
                          : formatPattern(*size / kilobytesPerMegabyte, megabytePattern, format);

    const std::optional<double> c = parseNumber(input.txtCena, format);
    if (!c || *c < 0) {
        result.lblCena = noValue;
        return result;
    }
    if (input.unit == ScanPriceUnit::Megabyte)
        result.lblCena = priceText(finiteValue(*c * (*size / kilobytesPerMegabyte)), format);
    else
        result.lblCena = priceText(finiteValue(*c * (*h * *w / 100)), format);

    if (input.chkvat) {
        // VAT is added to the net price as the label shows it: rounded to whole grosze.
        const std::optional<double> q = parseShown(result.lblCena, priceSuffix, format);
        const std::optional<double> gross =
            q && input.vatNaswietl ? finiteValue(*q + *q * (*input.vatNaswietl / 100)) : std::nullopt;
        result.lblCena = priceText(gross, format);
    }
    return result;
}

} // namespace tiskal
