/*
 * Registers each subsystem's windows with the workspace, then installs help. main calls this once,
 * after the workspace exists and before the palette window is created.
 */
#include "app/calculators.h"

#include "about/registration.h"
#include "colour/registration.h"
#include "formats/registration.h"
#include "help/helpwindow.h"
#include "ink/registration.h"
#include "job/registration.h"
#include "measures/registration.h"
#include "paper/registration.h"
#include "report/registration.h"
#include "tone/registration.h"

namespace tiskal {

void registerCalculators(Workspace &workspace)
{
    registerTone(workspace);
    registerInk(workspace);
    registerReports(workspace);
    registerFormats(workspace);
    registerMeasures(workspace);
    registerPaper(workspace);
    registerColour(workspace);
    registerJob(workspace);
    registerAbout(workspace);
    installHelp(workspace);
}

} // namespace tiskal
