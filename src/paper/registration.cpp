/*
 * Registers the paper calculator, so the workspace can build an frmpapiery window when it is asked
 * for one.
 */
#include "paper/registration.h"

#include "paper/paperwindow.h"
#include "shell/workspace.h"

namespace tiskal {

void registerPaper(Workspace &workspace)
{
    workspace.registerCalculator(Calculator::Paper,
                                 [](Workspace &ws) -> QWidget * { return new frmpapiery(ws); });
}

} // namespace tiskal
