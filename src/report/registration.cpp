#include "report/registration.h"

namespace tiskal {

void registerReports(Workspace &)
{
}

} // namespace tiskal
