#pragma once
// Counting as a user counts on paper. Sizes are typed in decimals, but a double holds most
// decimal fractions only approximately, so a quotient such as 420,9 / 18,3 = 23 comes out a
// hair below 23 and a plain floor would give 22, and a difference such as 420,9 − 23 · 18,3
// comes out as −5,7E-14 instead of 0. Every count and every exact remainder of the formats
// core goes through these functions.

namespace tiskal {

/// How many times `part` fits into `whole`: the floor of the quotient, where a quotient less
/// than a relative 1e-9 below a whole number counts as that number. Not finite when the
/// quotient is not.
double timesFitting(double whole, double part);

/// Whether `part` fits into `whole` at least once, counted as timesFitting counts: a part equal
/// to the whole up to the rounding noise fits.
inline bool fitsOnce(double whole, double part)
{
    return timesFitting(whole, part) >= 1;
}

/// `value`, or 0 when it is 0 up to the rounding noise of a computation on numbers of the size
/// of `scale` (within a relative 1e-9 of it).
double withoutNoise(double value, double scale);

} // namespace tiskal
