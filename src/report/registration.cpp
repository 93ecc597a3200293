#include "report/registration.h"

namespace tiskal {

void registerReports(Workspace &)
{
    // Reports have no window of their own: the measurement windows call the actions of
    // reportactions.h, and the dialogs they need are created on first use.
}

} // namespace tiskal
