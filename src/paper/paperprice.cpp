#include "paper/paperprice.h"

#include "paper/checkedoperand.h"

namespace tiskal {

namespace {

const QString pricePattern = QStringLiteral("0.00");

CheckedOperand netPrice(const PriceInput &input, CheckedOperand c, const NumberFormat &numbers)
{
    const CheckedOperand n = parseNumber(input.ilość, numbers);
    switch (*input.unit) {
    case PriceUnit::Sheets1000:
        return n / 1000 * c;
    case PriceUnit::Sheets500:
        return n / 500 * c;
    case PriceUnit::Sheets250:
        return n / 250 * c;
    case PriceUnit::Sheet:
        return n * c;
    case PriceUnit::Kilogram:
        return CheckedOperand(parseNumber(input.masa, numbers)) * c;
    }
    return {};
}

} // namespace

QStringList priceUnitCaptions()
{
    return {QStringLiteral("1000 ark."), QStringLiteral("500 ark."), QStringLiteral("250 ark."),
            QStringLiteral("1 ark."), QStringLiteral("1 kg")};
}

QString obliczCene(const PriceInput &input, const NumberFormat &numbers)
{
    const CheckedOperand c = parseNumber(input.cena, numbers);
    if (c.failed() || c.value() < 0 || !input.unit)
        return noValue;
    const CheckedOperand p = netPrice(input, c, numbers);
    // A negative price is no price, also when it is so small that it would be displayed as
    // "-0,00"; so the value itself is tested, not its display.
    if (p.failed() || p.value() < 0)
        return noValue;
    const QString net = formatPattern(p.value(), pricePattern, numbers);
    if (!input.vat)
        return net;
    // The VAT is added to the net price as displayed, already rounded to the grosz, and the
    // gross price is rounded again.
    const CheckedOperand q = parseNumber(net, numbers);
    const CheckedOperand gross = q + q * (CheckedOperand(input.vatPapier) / 100);
    if (gross.failed() || gross.value() < 0)
        return noValue;
    return formatPattern(gross.value(), pricePattern, numbers);
}

} // namespace tiskal
