#pragma once
// What the formats window shows of its imposition, for a window that takes the count and the
// sheet from it (the job calculator's "<="). The formats window implements ImpositionSource;
// the reader finds it through the workspace, so its library does not need the formats window.

#include <optional>

namespace tiskal {

struct ShownImposition
{
    int pieces;        // the count "użytków:" shows
    double sheetShort; // the current sheet, mm, short side first
    double sheetLong;
};

class ImpositionSource
{
public:
    virtual ~ImpositionSource() = default;
    /// No value while the window shows no count ("-").
    virtual std::optional<ShownImposition> shownImposition() const = 0;
};

} // namespace tiskal
