#include "tone/registration.h"

namespace tiskal {

void registerTone(Workspace &)
{
}

} // namespace tiskal
