#include "tone/tonevalues.h"

#include <cmath>

namespace tiskal {

namespace {

const QString toneValuePattern = QStringLiteral("0\\%");
const QString increasePattern = QStringLiteral("+0\\%;-0\\%");

/// Murray-Davies: the share of the solid's light absorption that the tint patch reaches, in
/// percent. No value for a solid of 0, whose absorption is nothing.
std::optional<double> murrayDavies(double patch, double solid)
{
    return finiteValue(100 * (1 - std::pow(10.0, -patch)) / (1 - std::pow(10.0, -solid)));
}

struct PatchAndSolid
{
    double patch;
    double solid;
};

std::optional<PatchAndSolid> readDensities(const QString &patch, const QString &solid,
                                           const NumberFormat &format)
{
    const std::optional<double> d = parseNumber(patch, format);
    const std::optional<double> ds = parseNumber(solid, format);
    if (!d || !ds || *d < 0 || *ds < 0)
        return std::nullopt;
    return PatchAndSolid{*d, *ds};
}

FirstPatchLabels firstPatchBlock(const ToneDensities &densities, std::optional<double> pole1,
                                 const NumberFormat &format)
{
    const std::optional<PatchAndSolid> d = readDensities(densities.firstPatch, densities.solid, format);
    if (!d || !pole1)
        return {noValue, noValue};
    const std::optional<double> toneValue = murrayDavies(d->patch, d->solid);
    if (!toneValue)
        return {noValue, noValue};
    return {formatPattern(*toneValue, toneValuePattern, format),
            formatPattern(*toneValue - *pole1, increasePattern, format)};
}

SecondPatchLabels secondPatchBlock(const ToneDensities &densities, std::optional<double> pole2,
                                   const NumberFormat &format)
{
    const std::optional<PatchAndSolid> d = readDensities(densities.secondPatch, densities.solid, format);
    if (!d || !pole2)
        return {noValue, noValue, noValue};
    const std::optional<double> toneValue = murrayDavies(d->patch, d->solid);
    if (!toneValue)
        return {noValue, noValue, noValue};
    const double contrast = 100 * (d->solid - d->patch) / d->solid;
    return {formatPattern(*toneValue, toneValuePattern, format),
            formatPattern(*toneValue - *pole2, increasePattern, format),
            formatPattern(contrast, toneValuePattern, format)};
}

} // namespace

ToneMask ToneMask::all()
{
    ToneMask mask;
    mask.m_blocks.set();
    return mask;
}

ToneMask ToneMask::fromText(QStringView text)
{
    ToneMask mask;
    for (qsizetype i = 0; i < text.size() && i < qsizetype(mask.m_blocks.size()); ++i)
        mask.m_blocks[std::size_t(i)] = text[i] == u'1';
    return mask;
}

ToneMask ToneMask::forField(ToneColour colour, ToneField field)
{
    ToneMask mask;
    if (field != ToneField::SecondPatch)
        mask.m_blocks[position(colour)] = true;
    if (field != ToneField::FirstPatch)
        mask.m_blocks[position(colour) + 1] = true;
    return mask;
}

QString ToneMask::text() const
{
    QString text;
    for (std::size_t i = 0; i < m_blocks.size(); ++i)
        text += m_blocks[i] ? u'1' : u'0';
    return text;
}

ToneResult przeliczTony(const ToneInput &input, ToneMask maska, const NumberFormat &format)
{
    ToneResult result;
    for (ToneColour colour : toneColours) {
        const auto index = static_cast<std::size_t>(colour);
        const ToneDensities &densities = input.densities[index];
        if (maska.firstPatch(colour))
            result[index].firstPatch = firstPatchBlock(densities, input.pole1, format);
        if (maska.secondPatch(colour))
            result[index].secondPatch = secondPatchBlock(densities, input.pole2, format);
    }
    return result;
}

} // namespace tiskal
