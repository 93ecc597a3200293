#pragma once
// What the formats window imposes, apart from its controls: its own copy of the sheet tables
// with the "szereg A brutto" switch, the current sheet (arkuszSz, arkuszWs) and the piece
// (uzytekSz, uzytekWs, as the "format użytku:" labels show it) with the grain code of the last
// folding (kierunekWlokien). The window passes every sheet choice, every change of a custom
// box and every piece that formatUzytku() computes here, writes the texts it gets back into
// the custom boxes and the piece labels, and hands impositionInput(), completed with the texts
// and options of its other controls, to liczUzytki(). A sheet choice that fails (a box or a
// piece label that holds no number) leaves the sheet 0 × 0.

#include "formats/imposition.h"
#include "formats/nearestformat.h"
#include "formats/sheetformats.h"
#include "shell/numbers.h"

#include <QString>

#include <optional>

namespace tiskal {

/// A sheet in millimetres, short side first; 0 × 0 while unset or after a failed choice.
struct SheetSize
{
    double shortSide = 0;
    double longSide = 0;

    friend bool operator==(const SheetSize &, const SheetSize &) = default;
};

/// The two custom boxes as choosing the custom format rewrites them, and the sheet they hold
/// then: none when a text does not read back as a number (a short side below 1E-05 mm is
/// written with an exponent).
struct CustomSheet
{
    QString first;  // txtwłsz
    QString second; // txtwłws
    std::optional<SheetSize> sheet;

    friend bool operator==(const CustomSheet &, const CustomSheet &) = default;
};

/// wybierzWlasny on the texts of the two custom boxes: s = the first, w = the second rounded
/// to a 16-bit whole number, halves to even. When s > w the first box gets w and the second s
/// rounded the same way; otherwise the first gets s as plain number text (210,50 becomes
/// 210,5) and the second w. So the long side always ends up whole, and a short side that stays
/// in the first box keeps its fraction. The sheet is the two new texts read back. No value
/// when a box holds no number or a rounding overflows: the boxes are not rewritten then.
std::optional<CustomSheet> wybierzWlasny(const QString &first, const QString &second,
                                         const NumberFormat &numbers);

/// czytajWlasny on the texts of the two custom boxes: the sheet is the smaller value by the
/// larger. No value when either holds no number.
std::optional<SheetSize> czytajWlasny(const QString &first, const QString &second,
                                      const NumberFormat &numbers);

class SheetAndPiece
{
public:
    /// The net A table, no sheet, no piece and no grain code yet.
    explicit SheetAndPiece(NumberFormat numbers);

    const SheetSeries &series() const { return m_series; }
    SheetSize sheet() const { return m_sheet; }
    /// The piece as its labels show it; both texts empty before the first piece.
    const Piece &piece() const { return m_piece; }
    /// The grain code of the last folded entry; none before the first.
    std::optional<Orientation> grain() const { return m_grain; }

    /// formatUzytku() computed a piece: it replaces the last one, and a folded entry's grain
    /// code replaces the last code ("plano" keeps it).
    void setPiece(const Piece &piece);

    /// A series option was chosen (wybierzA or wybierzB): the sheet becomes row `index` of the
    /// active A table or of the B table, and the piece is taken from its labels. False, with
    /// the sheet 0 × 0, when a piece label holds no number.
    bool chooseSeries(SheetSeriesName series, int index);
    /// The custom option was chosen: the piece is taken from its labels and the boxes are
    /// normalised by wybierzWlasny(), whose sheet becomes the current sheet (0 × 0 when it has
    /// none). The texts to write into the boxes; no value, with the sheet 0 × 0, when a box or
    /// a piece label holds no number or a rounding overflows.
    std::optional<CustomSheet> chooseCustom(const QString &first, const QString &second);
    /// The text of a custom box changed: the sheet becomes czytajWlasny() of the two boxes,
    /// whether or not the custom option is selected, and the piece is taken from its labels.
    /// False, with the sheet 0 × 0, when a box or a piece label holds no number.
    bool readCustom(const QString &first, const QString &second);
    /// przelaczBrutto: loads the A table that matches the switch, all nine rows at once. With an
    /// A option selected (`selectedA`, its row) that row of the new table becomes the sheet.
    void setGrossA(bool gross, std::optional<int> selectedA);
    /// The nearest-format search for the piece, with the texts of the bleed and gutter boxes;
    /// a sheet found becomes the current sheet.
    NearestFormat findNearest(const QString &bleed, const QString &gutter);
    /// The sheet becomes 0 × 0.
    void clearSheet() { m_sheet = {}; }

    /// The sheet, the piece and the grain code as liczUzytki() reads them; the rest of the
    /// input is the window's to fill.
    ImpositionInput impositionInput() const;

private:
    /// Sets the sheet, unless the piece labels hold no number: then the sheet is 0 × 0.
    bool setSheetWithPiece(SheetSize sheet);

    NumberFormat m_numbers;
    SheetSeries m_series;
    SheetSize m_sheet;
    Piece m_piece;
    /// Whether both piece texts hold numbers, as taking the piece from its labels needs.
    bool m_pieceReadable = false;
    std::optional<Orientation> m_grain;
};

} // namespace tiskal
