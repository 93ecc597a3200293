#include "formats/registration.h"

namespace tiskal {

void registerFormats(Workspace &)
{
}

} // namespace tiskal
