#pragma once
// The "=>" buttons of the tone values and ink parameters windows hand the cyan, magenta and
// yellow solid densities to each other. Each window implements this interface and finds the
// other through the workspace, so neither window library needs the other's class.

#include <QString>

namespace tiskal {

/// The three solid density texts, as typed (no conversion).
struct SolidDensityTexts
{
    QString cyan;
    QString magenta;
    QString yellow;
};

/// A window that takes the solid densities of the other measurement window into its own
/// fields and recomputes through their change events.
class SolidDensityReceiver
{
public:
    virtual ~SolidDensityReceiver() = default;
    virtual void receiveSolids(const SolidDensityTexts &solids) = 0;
};

} // namespace tiskal
