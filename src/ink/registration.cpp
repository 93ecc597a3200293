#include "ink/registration.h"

namespace tiskal {

void registerInk(Workspace &)
{
}

} // namespace tiskal
