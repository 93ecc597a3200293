/*
 * Registers with the workspace a factory that builds a new frmjedn window for the measures
 * calculator.
 */
#include "measures/registration.h"

#include "measures/measureswindow.h"

namespace tiskal {

void registerMeasures(Workspace &workspace)
{
    workspace.registerCalculator(Calculator::Measures,
                                 [](Workspace &ws) -> QWidget * { return new frmjedn(ws); });
}

} // namespace tiskal
