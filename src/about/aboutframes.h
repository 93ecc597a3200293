#pragma once
// The ten pictures of the about window's animation: two round smiling faces on black, handing
// a sheet of paper that turns about its vertical axis, 36 degrees further in each picture, so
// that the ten pictures shown one after another make one full turn that loops.

#include <QImage>

namespace tiskal {

inline constexpr int aboutFrameCount = 10;
inline constexpr int aboutFrameWidth = 140;
inline constexpr int aboutFrameHeight = 92;

/// Picture `index` (0 to 9) of the loop: 140 × 92 pixels in 256 colours.
QImage aboutFrame(int index);

} // namespace tiskal
