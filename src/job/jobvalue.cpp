#include "job/jobvalue.h"

#include <cmath>

namespace tiskal {

namespace {

// Far above the noise of a few double operations (about 1e-15 relative), far below a sheet in
// any count a print shop orders.
constexpr double countingTolerance = 1e-9;

} // namespace

JobValue::JobValue(double value)
    : m_state(std::isfinite(value) ? State::Value : State::Bad)
    , m_value(std::isfinite(value) ? value : 0)
{
}

EntryRule wholeRule(double least, std::optional<double> most, bool emptyIsZero)
{
    return {least, true, most.value_or(largestWhole), true, emptyIsZero};
}

EntryRule positiveRule()
{
    return {0, false, std::nullopt, false, false};
}

EntryRule nonNegativeRule(bool emptyIsZero, std::optional<double> most)
{
    return {0, true, most, false, emptyIsZero};
}

JobValue readEntry(QStringView text, const EntryRule &rule, const NumberFormat &format)
{
    if (text.isEmpty())
        return rule.emptyIsZero ? JobValue(0) : JobValue::empty();
    const std::optional<double> number = parseNumber(text, format);
    if (!number)
        return JobValue::bad();
    const double v = *number;
    const bool aboveLeast = rule.leastIncluded ? v >= rule.least : v > rule.least;
    const bool belowMost = !rule.most || v <= *rule.most;
    const bool wholeEnough = !rule.whole || v == std::floor(v);
    if (!aboveLeast || !belowMost || !wholeEnough)
        return JobValue::bad();
    // "-0" is 0; a result computed from it must not show a minus sign.
    return JobValue(v + 0.0);
}

QString shownValue(const JobValue &figure, QStringView pattern, const NumberFormat &format)
{
    switch (figure.state()) {
    case JobValue::State::Value:
        return formatPattern(figure.value(), pattern, format);
    case JobValue::State::Empty:
        return QString();
    case JobValue::State::Bad:
        break;
    }
    return noValue;
}

double wholeSheets(double quantity)
{
    const double below = std::floor(quantity);
    return quantity - below <= countingTolerance * std::fabs(below) ? below : below + 1;
}

} // namespace tiskal
