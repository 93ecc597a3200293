#include "measures/registration.h"

namespace tiskal {

void registerMeasures(Workspace &)
{
}

} // namespace tiskal
