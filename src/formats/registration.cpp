/*
 * Registers the Formats calculator with the workspace, as a factory that builds a new frmformaty
 * on it.
 */
#include "formats/registration.h"

#include "formats/formatswindow.h"
#include "shell/workspace.h"

namespace tiskal {

void registerFormats(Workspace &workspace)
{
    workspace.registerCalculator(Calculator::Formats,
                                 [](Workspace &ws) -> QWidget * { return new frmformaty(ws); });
}

} // namespace tiskal
