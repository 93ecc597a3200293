/*
 * Registers the factory the workspace calls to build a tone values window when none exists.
 */
#include "tone/registration.h"

#include "shell/workspace.h"
#include "tone/tonewindow.h"

namespace tiskal {

void registerTone(Workspace &workspace)
{
    workspace.registerCalculator(Calculator::Tone,
                                 [](Workspace &ws) -> QWidget * { return new frmglowne(ws); });
}

} // namespace tiskal
