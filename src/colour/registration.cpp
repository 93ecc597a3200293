/*
 * Registers a factory under Calculator::Colour; each call creates a new frmbarwa for the workspace
 * passed in.
 */
#include "colour/registration.h"

#include "colour/colourwindow.h"

namespace tiskal {

void registerColour(Workspace &workspace)
{
    workspace.registerCalculator(Calculator::Colour,
                                 [](Workspace &ws) -> QWidget * { return new frmbarwa(ws); });
}

} // namespace tiskal
