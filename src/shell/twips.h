#pragma once
// The windows place their controls, and the formats window its drawing, in twips (1/1440 inch).
// The screen shows 15 twips per logical pixel.

namespace tiskal {

inline constexpr int twipsPerPixel = 15;

/// A length in twips as whole logical pixels, halves rounded up.
constexpr int twips(int value)
{
    return (value + twipsPerPixel / 2) / twipsPerPixel;
}

} // namespace tiskal
