#include "tone/tonevalues.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace tiskal {

namespace {

const QString toneValuePattern = QStringLiteral("0\\%");
const QString increasePattern = QStringLiteral("+0\\%;-0\\%");

/// The share of the solid's light absorption that the tint patch reaches, in percent.
/// Yule-Nielsen with its factor n; Murray-Davies is the same formula with n = 1. No value for a
/// solid of 0, whose absorption is nothing.
std::optional<double> toneValue(double patch, double solid, const ToneOptions &options)
{
    const double n = options.formula == ToneFormula::YuleNielsen ? options.n : 1.0;
    return finiteValue(100 * (1 - std::pow(10.0, -patch / n)) / (1 - std::pow(10.0, -solid / n)));
}

// A block shows values in all its labels or "-" in all. A value whose text would not read back
// as a number shows "-" (a target near the largest double in a hand-edited settings file puts
// the increase there), and then the block's other labels show "-" too.
bool anyWithoutValue(std::initializer_list<QString> labels)
{
    return std::find(labels.begin(), labels.end(), noValue) != labels.end();
}

struct PatchAndSolid
{
    double patch;
    double solid;
};

std::optional<PatchAndSolid> readDensities(const QString &patch, const QString &solid, const QString &paper,
                                           const NumberFormat &format, const ToneOptions &options)
{
    const std::optional<double> d = parseNumber(patch, format);
    const std::optional<double> ds = parseNumber(solid, format);
    if (!d || !ds || *d < 0 || *ds < 0)
        return std::nullopt;
    if (!options.paperWhite)
        return PatchAndSolid{*d, *ds};
    // An instrument zeroed on the paper: densities count from the paper's own.
    const std::optional<double> dp = paper.isEmpty() ? 0.0 : parseNumber(paper, format);
    if (!dp || *dp < 0 || *d - *dp < 0 || *ds - *dp < 0)
        return std::nullopt;
    return PatchAndSolid{*d - *dp, *ds - *dp};
}

FirstPatchLabels firstPatchBlock(const ToneDensities &densities, const QString &paper,
                                 std::optional<double> pole1, const NumberFormat &format,
                                 const ToneOptions &options)
{
    const std::optional<PatchAndSolid> d =
        readDensities(densities.firstPatch, densities.solid, paper, format, options);
    if (!d || !pole1)
        return {noValue, noValue};
    const std::optional<double> value = toneValue(d->patch, d->solid, options);
    const std::optional<double> increase = value ? finiteValue(*value - *pole1) : std::nullopt;
    if (!increase)
        return {noValue, noValue};
    const FirstPatchLabels labels{formatPattern(*value, toneValuePattern, format),
                                  formatPattern(*increase, increasePattern, format)};
    if (anyWithoutValue({labels.toneValue, labels.increase}))
        return {noValue, noValue};
    return labels;
}

SecondPatchLabels secondPatchBlock(const ToneDensities &densities, const QString &paper,
                                   std::optional<double> pole2, const NumberFormat &format,
                                   const ToneOptions &options)
{
    const std::optional<PatchAndSolid> d =
        readDensities(densities.secondPatch, densities.solid, paper, format, options);
    if (!d || !pole2)
        return {noValue, noValue, noValue};
    const std::optional<double> value = toneValue(d->patch, d->solid, options);
    const std::optional<double> increase = value ? finiteValue(*value - *pole2) : std::nullopt;
    // A density near the largest double overflows the contrast; the block then shows no value
    // at all rather than tone values beside a "-".
    const std::optional<double> contrast = finiteValue(100 * (d->solid - d->patch) / d->solid);
    if (!increase || !contrast)
        return {noValue, noValue, noValue};
    const SecondPatchLabels labels{formatPattern(*value, toneValuePattern, format),
                                   formatPattern(*increase, increasePattern, format),
                                   formatPattern(*contrast, toneValuePattern, format)};
    if (anyWithoutValue({labels.toneValue, labels.increase, labels.contrast}))
        return {noValue, noValue, noValue};
    return labels;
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

ToneResult przeliczTony(const ToneInput &input, ToneMask maska, const NumberFormat &format,
                        const ToneOptions &options)
{
    ToneResult result;
    for (ToneColour colour : toneColours) {
        const auto index = static_cast<std::size_t>(colour);
        const ToneDensities &densities = input.densities[index];
        if (maska.firstPatch(colour))
            result[index].firstPatch =
                firstPatchBlock(densities, input.paper[index], input.pole1, format, options);
        if (maska.secondPatch(colour))
            result[index].secondPatch =
                secondPatchBlock(densities, input.paper[index], input.pole2, format, options);
    }
    return result;
}

} // namespace tiskal
