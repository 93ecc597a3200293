#include "about/registration.h"

namespace tiskal {

void registerAbout(Workspace &)
{
}

} // namespace tiskal
