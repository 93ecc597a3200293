#pragma once
// The colours the colour measurement window and its chart give each patch: the ink colours of the
// other measurement windows, and the overprints' red, green and blue.

#include "colour/colourpatches.h"

#include <QColor>

namespace tiskal {

/// The colour of a patch's row head and chart marks; an invalid colour for the paper, whose head
/// keeps the default text colour.
QColor patchColour(ColourPatch patch);

} // namespace tiskal
