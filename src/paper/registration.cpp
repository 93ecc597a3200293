#include "paper/registration.h"

namespace tiskal {

void registerPaper(Workspace &)
{
}

} // namespace tiskal
