/*
 * Maps each patch to its display colour: the inks and overprints to their named colours, black to
 * plain black, and the paper to none.
 */
#include "colour/patchcolours.h"

#include "tone/measurementcontrols.h"

namespace tiskal {

QColor patchColour(ColourPatch patch)
{
    switch (patch) {
    case ColourPatch::Paper:
        // Paper leaves the switch for the invalid QColor below.
        break;
    case ColourPatch::Cyan:
        return cyanInk;
    case ColourPatch::Magenta:
        return magentaInk;
    case ColourPatch::Yellow:
        return yellowInk;
    case ColourPatch::Black:
        return Qt::black;
    case ColourPatch::Red:
        return redOverprint;
    case ColourPatch::Green:
        return greenOverprint;
    case ColourPatch::Blue:
        return blueOverprint;
    }
    return QColor();
}

} // namespace tiskal
