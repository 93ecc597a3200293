#pragma once
// The scale drawing of an imposition, as geometry in twips: the drawing area standing for the
// usable part of the sheet (long side across), the two margin strips that form an L along its
// bottom and right edges, and the pieces as uniform grids of boxes a gutter apart (adjacent
// without one). A grid is kept as its origin, box size, gaps and counts, never as a list of
// boxes, so its size does not depend on how many pieces there are.

#include "shell/numbers.h"
#include "shell/twips.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

namespace tiskal {

/// How the pieces lie on the sheet; the values are the program's orientation numbers.
enum class Orientation {
    /// "dłuższym bokiem do dłuższego": the piece's long side along the sheet's long side.
    LongToLong = 1,
    /// "dłuższym bokiem do krótszego": the piece's long side across the sheet's short side.
    LongToShort = 2,
};

/// The counts of one orientation: the main grid of n rows (across the sheet's short side) and
/// m columns (along its long side), and the extra strip of turned pieces, c columns by r rows.
struct PieceCount
{
    double n = 0;
    double m = 0;
    double c = 0;
    double r = 0;

    double extra() const { return c * r; }
    double total() const { return n * m + extra(); }

    friend bool operator==(const PieceCount &, const PieceCount &) = default;
};

// Window positions and design sizes of the drawing, in twips.
inline constexpr double areaLeft = 4200;
inline constexpr double areaTop = 580;
inline constexpr double defaultAreaWidth = 2828;
inline constexpr double defaultAreaHeight = 2000;
inline constexpr double stripGap = 40;
inline constexpr double longStripTop = 585;
/// A sheet at least this elongated is scaled to the area's width instead of its height. It is
/// the program's own constant, slightly above the square root of two.
inline constexpr double elongationLimit = 1.4143;

/// A margin strip, placed in window twips.
struct MarginStrip
{
    bool visible = false;
    QRectF rect;

    friend bool operator==(const MarginStrip &, const MarginStrip &) = default;
};

/// The drawing area's size and the two margin strips.
struct DrawingArea
{
    /// The area's width and height as set; its left and top stay at areaLeft and areaTop.
    QSizeF size{defaultAreaWidth, defaultAreaHeight};
    /// `Shape6`, under the area: the margin taken off the sheet's short side.
    MarginStrip shortStrip{false, QRectF(areaLeft, 2640, 2895, 135)};
    /// `Shape5`, right of the area: the margin taken off the sheet's long side.
    MarginStrip longStrip{false, QRectF(7080, longStripTop, 135, 1935)};

    friend bool operator==(const DrawingArea &, const DrawingArea &) = default;
};

/// Sizes the area for a sheet (short, long) with its margins (taken off the short and the long
/// side) and places the strips. No value when a rounding overflows.
std::optional<DrawingArea> sizeDrawingArea(double sheetShort, double sheetLong, double marginShort,
                                           double marginLong);

/// A piece is drawn with its trim line only when it is at least this large (4 pixels) on both
/// sides; smaller, the line would only blot it.
inline constexpr double smallestTrimmedBox = 4 * twipsPerPixel;

/// Rows × columns of boxes of one size, the first with its top-left corner at `origin` (twips
/// from the area's top-left corner), neighbours `gap` apart (the gutter; adjacent when 0).
/// A box stands for a piece with its bleed; its trim line lies `trim` inside each of its edges.
struct BoxGrid
{
    QPointF origin;
    QSizeF box;
    qint64 rows = 0;
    qint64 columns = 0;
    QSizeF gap{0, 0};
    /// No trim line when both are 0 (no bleed).
    QSizeF trim{0, 0};

    bool isEmpty() const { return rows <= 0 || columns <= 0; }
    /// The box of row `row` and column `column`, both counted from 1.
    QRectF boxAt(qint64 row, qint64 column) const;
    /// Whether the boxes show their trim line: with bleed, and large enough.
    bool showsTrim() const;

    friend bool operator==(const BoxGrid &, const BoxGrid &) = default;
};

/// The pieces to draw: the main grid, then the extra strip of turned pieces.
struct PieceLayout
{
    BoxGrid main;
    BoxGrid extra;

    bool isEmpty() const { return main.isEmpty() && extra.isEmpty(); }

    friend bool operator==(const PieceLayout &, const PieceLayout &) = default;
};

/// The piece sizes in twips on an area of `area` standing for usableShort × usableLong:
/// height is the piece's short side on the vertical scale, width its long side on the
/// horizontal scale, each rounded with the pattern "0".
std::optional<QSizeF> pieceSizeInTwips(QSizeF area, double usableShort, double usableLong, double pieceShort,
                                       double pieceLong, const NumberFormat &numbers);

/// The boxes of `count` in `orientation`, each size in twips as pieceSizeInTwips() gives it:
/// `piece` the piece with its bleed (the box drawn), `pitch` that plus the gutter (from one box
/// to the next), `trimmed` the net piece (inside the trim line); without bleed and gutter all
/// three are the same. In orientation 1 the extra strip stands right of the main grid, in
/// orientation 2 below it; the gutter also parts the main grid from the extra strip.
PieceLayout layPieces(Orientation orientation, const PieceCount &count, QSizeF piece, QSizeF pitch,
                      QSizeF trimmed);

} // namespace tiskal
