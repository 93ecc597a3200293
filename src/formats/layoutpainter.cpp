#include "formats/layoutpainter.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tiskal {

namespace {

constexpr double twipsPerPixel = 15;
// Far beyond any screen, small enough for pixel arithmetic in int.
constexpr double pixelLimit = 1 << 24;

// Calls line(from, to) for the pixels from `from` to `to` (both included) that grid lines at
// origin + step·k (k = 0 … count) fall on, within [low, high], each pixel once.
template<class Line>
void gridLines(double origin, double step, qint64 count, int low, int high, Line line)
{
    const int first = twipsToPixel(origin);
    const int last = twipsToPixel(origin + step * double(count));
    if (step <= twipsPerPixel) {
        // Lines at most a pixel apart leave no pixel between them: every pixel from the first
        // line to the last is a line.
        const int from = std::max(first, low);
        const int to = std::min(last, high);
        if (from <= to)
            line(from, to);
        return;
    }
    // Lines more than a pixel apart: only the ones that can be seen.
    const qint64 begin =
        std::max<qint64>(0, qint64(std::floor((double(low) * twipsPerPixel - origin) / step)) - 1);
    int previous = low - 1;
    for (qint64 k = begin; k <= count; ++k) {
        const int at = twipsToPixel(origin + step * double(k));
        if (at > high)
            break;
        if (at >= low && at != previous)
            line(at, at);
        previous = at;
    }
}

void paintGrid(QPainter &painter, const BoxGrid &grid, const QRect &visible)
{
    if (grid.isEmpty())
        return;
    const QRect bounds(QPoint(twipsToPixel(grid.origin.x()), twipsToPixel(grid.origin.y())),
                       QPoint(twipsToPixel(grid.origin.x() + grid.box.width() * double(grid.columns)),
                              twipsToPixel(grid.origin.y() + grid.box.height() * double(grid.rows))));
    const QRect shown = bounds.intersected(visible);
    if (shown.isEmpty())
        return;
    painter.fillRect(shown, pieceFill);
    gridLines(
        grid.origin.x(), grid.box.width(), grid.columns, shown.left(), shown.right(), [&](int from, int to) {
            painter.fillRect(QRect(QPoint(from, shown.top()), QPoint(to, shown.bottom())), pieceOutline);
        });
    gridLines(
        grid.origin.y(), grid.box.height(), grid.rows, shown.top(), shown.bottom(), [&](int from, int to) {
            painter.fillRect(QRect(QPoint(shown.left(), from), QPoint(shown.right(), to)), pieceOutline);
        });
}

} // namespace

int twipsToPixel(double twips)
{
    const double pixels = std::clamp(twips / twipsPerPixel, -pixelLimit, pixelLimit);
    return int(std::lround(pixels));
}

QRect boxPixels(const QRectF &box)
{
    return QRect(QPoint(twipsToPixel(box.left()), twipsToPixel(box.top())),
                 QPoint(twipsToPixel(box.right()), twipsToPixel(box.bottom())));
}

void paintPieces(QPainter &painter, const PieceLayout &layout)
{
    const QRect visible = painter.window();
    paintGrid(painter, layout.main, visible);
    paintGrid(painter, layout.extra, visible);
}

} // namespace tiskal
