/*
 * Gives the workspace, for Calculator::Ink, a factory that builds an frmfarby on that workspace.
 */
#include "ink/registration.h"

#include "ink/inkwindow.h"
#include "shell/workspace.h"

namespace tiskal {

void registerInk(Workspace &workspace)
{
    workspace.registerCalculator(Calculator::Ink,
                                 [](Workspace &ws) -> QWidget * { return new frmfarby(ws); });
}

} // namespace tiskal
