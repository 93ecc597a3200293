#pragma once
// Paints a piece layout on any QPainter, so the screen and an offscreen image draw the same
// pixels. Each piece is an outlined box filled with the area's fill colour, with its trim line
// inside when it has bleed; the gutters between pieces show the background. A grid is painted
// as one filled rectangle crossed by stripes: its lines, and background stripes for the
// gutters; lines that fall on the same pixel are drawn once. The work grows with rows plus
// columns (at most with the pixels they cover), never with the number of pieces.

#include "formats/layoutgeometry.h"

#include <QColor>

class QPainter;

namespace tiskal {

/// The drawing area's background (the margins' colour too), the pieces' fill and outline.
inline const QColor areaBackground = QColor(192, 192, 0);
inline const QColor pieceFill = QColor(255, 255, 192);
inline const QColor pieceOutline = Qt::black;
/// The trim line of a piece with bleed: where it is cut.
inline const QColor trimLine = QColor(208, 0, 0);

/// The logical pixel where a coordinate in twips falls (twipsPerPixel to a pixel).
int twipsToPixel(double twips);

/// The pixel rectangle a box covers with its outline: from the pixel of its top-left corner
/// to the pixel of its bottom-right corner, both included.
QRect boxPixels(const QRectF &box);

/// The pixel rectangle of the trim line of the box of `row` and `column` (both from 1): inside
/// the bleed, and always at least a pixel inside the box's outline.
QRect trimPixels(const BoxGrid &grid, qint64 row, qint64 column);

/// Paints the main grid, then the extra strip, with (0, 0) at the area's top-left corner.
void paintPieces(QPainter &painter, const PieceLayout &layout);

} // namespace tiskal
