#include "formats/counting.h"

#include <cmath>

namespace tiskal {

namespace {

// Far above the noise of a few double operations (about 1e-15 relative), far below anything
// a four-digit size typed with decimals can tell apart.
constexpr double tolerance = 1e-9;

} // namespace

double timesFitting(double whole, double part)
{
    const double quotient = whole / part;
    const double below = std::floor(quotient);
    const double next = below + 1;
    return next - quotient <= tolerance * std::fabs(next) ? next : below;
}

double withoutNoise(double value, double scale)
{
    return std::fabs(value) <= tolerance * std::fabs(scale) ? 0.0 : value;
}

} // namespace tiskal
