/*
 * Registers with the workspace a factory that builds a new frmzlecenie window for the job
 * calculator.
 */
#include "job/registration.h"

#include "job/jobwindow.h"

namespace tiskal {

void registerJob(Workspace &workspace)
{
    workspace.registerCalculator(Calculator::Job,
                                 [](Workspace &ws) -> QWidget * { return new frmzlecenie(ws); });
}

} // namespace tiskal
