#pragma once
// Paints a piece layout on any QPainter, so the screen and an offscreen image draw the same
// pixels. Each piece is an outlined box filled with the area's fill colour; since a grid's
// boxes are adjacent, a grid is painted as one filled rectangle crossed by its grid lines,
// and lines that fall on the same pixel are drawn once. The work grows with rows plus columns
// (at most with the pixels they cover), never with the number of pieces.

#include "formats/layoutgeometry.h"

#include <QColor>

class QPainter;

namespace tiskal {

/// The drawing area's background (the margins' colour too), the pieces' fill and outline.
inline const QColor areaBackground = QColor(192, 192, 0);
inline const QColor pieceFill = QColor(255, 255, 192);
inline const QColor pieceOutline = Qt::black;

/// The logical pixel where a coordinate in twips falls (15 twips per pixel).
int twipsToPixel(double twips);

/// The pixel rectangle a box covers with its outline: from the pixel of its top-left corner
/// to the pixel of its bottom-right corner, both included.
QRect boxPixels(const QRectF &box);

/// Paints the main grid, then the extra strip, with (0, 0) at the area's top-left corner.
void paintPieces(QPainter &painter, const PieceLayout &layout);

} // namespace tiskal
