#include "report/reportactions.h"

namespace tiskal {

void saveReport(Workspace &, QWidget *, bool, bool)
{
}

void copyReport(Workspace &, bool)
{
}

void printReport(Workspace &, QWidget *, bool)
{
}

} // namespace tiskal
