#include "formats/layoutpainter.h"

#include "shell/twips.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tiskal {

namespace {

// Far beyond any screen, small enough for pixel arithmetic in int.
constexpr double pixelLimit = 1 << 24;

// One axis of a grid: boxes of `box` twips every `step` twips from `origin`, `count` of them.
struct Axis
{
    double origin;
    double box;
    double gap;
    qint64 count;
    double trim;

    double step() const { return box + gap; }
    double boxStart(qint64 k) const { return origin + step() * double(k); }
    double boxEnd(qint64 k) const { return boxStart(k) + box; }
    // The pixels of the grid from its first box's start to its last box's end. Without a gap
    // the end is reckoned as the far line of the boxes, as the lines are.
    int firstPixel() const { return twipsToPixel(origin); }
    int lastPixel() const
    {
        return twipsToPixel(gap == 0 ? origin + box * double(count) : boxEnd(count - 1));
    }
    // The first box that can reach the pixel `low`.
    qint64 firstVisible(int low) const
    {
        return std::max<qint64>(0, qint64(std::floor((double(low) * twipsPerPixel - origin) / step())) - 1);
    }
};

Axis acrossOf(const BoxGrid &grid)
{
    return {grid.origin.x(), grid.box.width(), grid.gap.width(), grid.columns, grid.trim.width()};
}

Axis downOf(const BoxGrid &grid)
{
    return {grid.origin.y(), grid.box.height(), grid.gap.height(), grid.rows, grid.trim.height()};
}

// Calls each(k) for the boxes k along `axis` that can reach into [low, high].
template<class Each>
void visibleBoxes(const Axis &axis, int low, int high, Each each)
{
    // From a box before `low`, so the gap that reaches into it is visited too.
    for (qint64 k = axis.firstVisible(low); k < axis.count; ++k) {
        if (twipsToPixel(axis.boxStart(k)) > high)
            break;
        each(k);
    }
}

// The pixels of a box's outline along one axis, and of its trim line, which always lies
// inside the outline.
int outlineStart(const Axis &axis, qint64 k)
{
    return twipsToPixel(axis.boxStart(k));
}
int outlineEnd(const Axis &axis, qint64 k)
{
    return twipsToPixel(axis.boxEnd(k));
}
int trimStart(const Axis &axis, qint64 k)
{
    return std::max(twipsToPixel(axis.boxStart(k) + axis.trim), outlineStart(axis, k) + 1);
}
int trimEnd(const Axis &axis, qint64 k)
{
    return std::min(twipsToPixel(axis.boxEnd(k) - axis.trim), outlineEnd(axis, k) - 1);
}

// Calls line(from, to) for the pixels from `from` to `to` (both included) that lines at
// first + step·k (k = 0 … count − 1) fall on, within [low, high], each pixel once.
template<class Line>
void lineFamily(double first, double step, qint64 count, int low, int high, Line line)
{
    if (count <= 0)
        return;
    // The lines are the starts of boxes of `step` twips without a gap.
    const Axis lines{first, step, 0, count, 0};
    const int firstPixel = lines.firstPixel();
    const int lastPixel = outlineStart(lines, count - 1);
    if (step <= twipsPerPixel) {
        // Lines at most a pixel apart leave no pixel between them: every pixel from the first
        // line to the last is a line.
        const int from = std::max(firstPixel, low);
        const int to = std::min(lastPixel, high);
        if (from <= to)
            line(from, to);
        return;
    }
    // Lines more than a pixel apart: only the ones that can be seen.
    int previous = low - 1;
    visibleBoxes(lines, low, high, [&](qint64 k) {
        const int at = outlineStart(lines, k);
        if (at >= low && at != previous)
            line(at, at);
        previous = at;
    });
}

// Calls range(from, to) for the pixel ranges along `axis` within [low, high] that lie between
// the pieces [start(k), end(k)] of neighbouring boxes, before the first box and after the last.
// Only boxes more than a pixel apart can leave a pixel between them.
template<class Range>
void betweenBoxes(const Axis &axis, int low, int high, int (*start)(const Axis &, qint64),
                  int (*end)(const Axis &, qint64), Range range)
{
    const auto clipped = [&](int from, int to) {
        from = std::max(from, low);
        to = std::min(to, high);
        if (from <= to)
            range(from, to);
    };
    clipped(low, start(axis, 0) - 1);
    visibleBoxes(axis, low, high, [&](qint64 k) {
        if (k + 1 < axis.count)
            clipped(end(axis, k) + 1, start(axis, k + 1) - 1);
    });
    clipped(end(axis, axis.count - 1) + 1, high);
}

void paintGrid(QPainter &painter, const BoxGrid &grid, const QRect &visible)
{
    if (grid.isEmpty())
        return;
    const Axis across = acrossOf(grid);
    const Axis down = downOf(grid);
    const QRect bounds(QPoint(across.firstPixel(), down.firstPixel()),
                       QPoint(across.lastPixel(), down.lastPixel()));
    const QRect shown = bounds.intersected(visible);
    if (shown.isEmpty())
        return;
    const auto columnsOf = [&](const QColor &colour) {
        return [&painter, &shown, colour](int from, int to) {
            painter.fillRect(QRect(QPoint(from, shown.top()), QPoint(to, shown.bottom())), colour);
        };
    };
    const auto rowsOf = [&](const QColor &colour) {
        return [&painter, &shown, colour](int from, int to) {
            painter.fillRect(QRect(QPoint(shown.left(), from), QPoint(shown.right(), to)), colour);
        };
    };

    // The boxes are one filled rectangle crossed by lines; the trim lines, the outlines and
    // the gutters are each painted as stripes across the whole grid, and what a stripe must
    // not cover is painted over afterwards: the trim lines between the trimmed pieces, the
    // outlines in the gutters.
    painter.fillRect(shown, pieceFill);
    if (grid.showsTrim()) {
        const auto trimLines = [&](const Axis &axis, int low, int high, auto lines) {
            visibleBoxes(axis, low, high, [&](qint64 k) {
                for (int at : {trimStart(axis, k), trimEnd(axis, k)}) {
                    if (at >= low && at <= high)
                        lines(at, at);
                }
            });
        };
        trimLines(across, shown.left(), shown.right(), columnsOf(trimLine));
        trimLines(down, shown.top(), shown.bottom(), rowsOf(trimLine));
        betweenBoxes(across, shown.left(), shown.right(), trimStart, trimEnd, columnsOf(pieceFill));
        betweenBoxes(down, shown.top(), shown.bottom(), trimStart, trimEnd, rowsOf(pieceFill));
    }
    if (across.gap == 0 && down.gap == 0) {
        // Adjacent boxes share their lines: one line at each box edge.
        lineFamily(across.origin, across.box, across.count + 1, shown.left(), shown.right(),
                   columnsOf(pieceOutline));
        lineFamily(down.origin, down.box, down.count + 1, shown.top(), shown.bottom(), rowsOf(pieceOutline));
        return;
    }
    for (const double edge : {across.origin, across.origin + across.box})
        lineFamily(edge, across.step(), across.count, shown.left(), shown.right(), columnsOf(pieceOutline));
    for (const double edge : {down.origin, down.origin + down.box})
        lineFamily(edge, down.step(), down.count, shown.top(), shown.bottom(), rowsOf(pieceOutline));
    if (across.gap > twipsPerPixel)
        betweenBoxes(across, shown.left(), shown.right(), outlineStart, outlineEnd,
                     columnsOf(areaBackground));
    if (down.gap > twipsPerPixel)
        betweenBoxes(down, shown.top(), shown.bottom(), outlineStart, outlineEnd, rowsOf(areaBackground));
}

} // namespace

int twipsToPixel(double twips)
{
    const double pixels = std::clamp(twips / twipsPerPixel, -pixelLimit, pixelLimit);
    return int(std::lround(pixels));
}

QRect trimPixels(const BoxGrid &grid, qint64 row, qint64 column)
{
    const Axis across = acrossOf(grid);
    const Axis down = downOf(grid);
    return QRect(QPoint(trimStart(across, column - 1), trimStart(down, row - 1)),
                 QPoint(trimEnd(across, column - 1), trimEnd(down, row - 1)));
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
