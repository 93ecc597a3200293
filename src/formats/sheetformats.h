#pragma once
// The standard press sheets offered by the paper and formats windows: the A series, trimmed
// (net) or untrimmed (gross, chosen by "szereg A brutto"), and the printing trade's B series,
// nine rows each, every row stored short side first, in millimetres. Each window holds its own
// SheetSeries, so switching the A series in one window leaves the other alone.

#include <QString>

#include <array>

namespace tiskal {

/// A sheet format in millimetres, short side first.
struct SheetFormat
{
    int shortSide = 0;
    int longSide = 0;

    friend bool operator==(const SheetFormat &, const SheetFormat &) = default;
};

inline constexpr int seriesRows = 9;
using SeriesTable = std::array<SheetFormat, seriesRows>;

/// The ISO A0 to A8 sizes.
const SeriesTable &netASeries();
/// The untrimmed A sizes: RA0 to RA4, continued to A8.
const SeriesTable &grossASeries();
/// The trade's B series (B0 is 1000 × 1400, B1 700 × 1000, B7 87 × 125).
const SeriesTable &bSeries();

/// An option caption: the name ("A4"), a run of blanks that lines the numbers up in the two
/// option columns, the short side, " × " and the long side: "A4     210 × 297".
QString seriesCaption(QChar series, int index, const SheetFormat &format);

/// One window's copy of the tables, with its own "szereg A brutto" switch.
class SheetSeries
{
public:
    /// The net A table is active at first.
    SheetSeries() = default;

    bool grossA() const { return m_grossA; }
    /// Loads the A table that matches the switch: all nine rows at once.
    void setGrossA(bool gross);

    const SeriesTable &formatA() const { return m_formatA; }
    const SeriesTable &formatB() const { return m_formatB; }

    QString captionA(int index) const { return seriesCaption(u'A', index, m_formatA.at(index)); }
    QString captionB(int index) const { return seriesCaption(u'B', index, m_formatB.at(index)); }

private:
    bool m_grossA = false;
    SeriesTable m_formatA = netASeries();
    SeriesTable m_formatB = bSeries();
};

} // namespace tiskal
