#pragma once
// What the paper parameters window shows of its paper, for a window that takes the grammage or
// the sheet thickness from it (the job calculator's "<="). The paper window implements
// ShownPaperSource; the reader finds it through the workspace, so its library does not need
// the paper window.

#include <QString>

namespace tiskal {

/// The texts of the fields, as typed or written there.
struct ShownPaper
{
    QString txtgram; // grammage, g/m²
    QString txtgrub; // thickness of one sheet, mm
};

class ShownPaperSource
{
public:
    virtual ~ShownPaperSource() = default;
    virtual ShownPaper shownPaper() const = 0;
};

} // namespace tiskal
