/*
 * Paints the parts of a chart on a QPainter, using pixel positions that come entirely from a
 * ChartScale. Every function saves and restores the painter, so they can run one after another on
 * the same painter. The frame fills the whole area and the plot, then draws the grid, ticks,
 * labels and axes without antialiasing on whole pixels. Bands are filled between y values and
 * limited to the plot. Lines are antialiased and clipped to the plot, and the legend stacks its
 * entries right of the plot.
 */
#include "shell/chartpainter.h"

#include "shell/controls.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tiskal {

namespace {

// This grey marks the plotting area apart from the window grey around it.
const QColor plotBackground(212, 212, 212);
const QColor gridColour(176, 176, 176);
constexpr int tickLength = 4;
constexpr int markerRadius = 3;

// A one-pixel line on whole pixels: drawn through pixel centres, it stays sharp.
void pixelLine(QPainter &painter, int x1, int y1, int x2, int y2)
{
    // The 0.5 offset puts a one-pixel line at x = 10 through the middle of pixel column 10.
    painter.drawLine(QPointF(x1 + 0.5, y1 + 0.5), QPointF(x2 + 0.5, y2 + 0.5));
}

QPen thinPen()
{
    QPen thin(Qt::black, 1);
    // A cosmetic pen stays one device pixel wide whatever transform the painter has.
    thin.setCosmetic(true);
    return thin;
}

} // namespace

void paintChartFrame(QPainter &painter, const ChartScale &scale, QSize area, const ChartTitles &titles,
                     bool zeroLine)
{
    painter.save();
    painter.fillRect(QRect(QPoint(0, 0), area), windowGrey);
    const QRect plot = scale.plot;
    painter.fillRect(plot, plotBackground);

    const QPen thin = thinPen();
    const QFontMetrics metrics = painter.fontMetrics();

    // Grid lines and ticks, on whole pixels; in a small window only every other tick is
    // labelled, so the labels do not run into each other.
    const auto labelEvery = [](const QList<ChartTick> &ticks, int room) {
        // The gap between the first two ticks stands for all of them, and with fewer than two
        // ticks every tick is labelled. For example ticks 30 px apart with 40 px of room get a
        // label on every other tick.
        const int spacing = ticks.size() > 1 ? std::abs(ticks[1].position - ticks[0].position) : room;
        return spacing < room ? 2 : 1;
    };
    // Room for a label of three digits at least; wider labels (dates) get their own width.
    int widest = metrics.horizontalAdvance(QStringLiteral("100"));
    for (const ChartTick &tick : scale.xTicks)
        widest = std::max(widest, metrics.horizontalAdvance(tick.label));
    // Each x label box is centred on its tick and at least 40 px wide; for example a widest label
    // of 50 px gives a half width of 29.
    const int labelHalfWidth = std::max(20, widest / 2 + 4);
    // An x label needs its width plus a 6 px gap; a y label needs one text line of height.
    const int xLabels = labelEvery(scale.xTicks, widest + 6);
    const int yLabels = labelEvery(scale.yTicks, metrics.height());
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (qsizetype i = 0; i < scale.xTicks.size(); ++i) {
        const ChartTick &tick = scale.xTicks[i];
        painter.setPen(gridColour);
        pixelLine(painter, tick.position, plot.top(), tick.position, plot.bottom());
        painter.setPen(thin);
        pixelLine(painter, tick.position, plot.bottom(), tick.position, plot.bottom() + tickLength);
        const QRect text(tick.position - labelHalfWidth, plot.bottom() + tickLength + 1, 2 * labelHalfWidth,
                         metrics.height());
        // When halved, labels fall on ticks 0, 2, 4 and so on, so the first tick always has one.
        if (i % xLabels == 0)
            painter.drawText(text, Qt::AlignHCenter | Qt::AlignTop, tick.label);
    }
    for (qsizetype i = 0; i < scale.yTicks.size(); ++i) {
        const ChartTick &tick = scale.yTicks[i];
        painter.setPen(gridColour);
        pixelLine(painter, plot.left(), tick.position, plot.right(), tick.position);
        painter.setPen(thin);
        pixelLine(painter, plot.left() - tickLength, tick.position, plot.left(), tick.position);
        // Y labels are right-aligned in the strip from the area's left edge to 2 px before the
        // tick.
        const QRect text(0, tick.position - metrics.height() / 2, plot.left() - tickLength - 2,
                         metrics.height());
        if (i % yLabels == 0)
            painter.drawText(text, Qt::AlignRight | Qt::AlignVCenter, tick.label);
    }
    // The axes are drawn after the grid so they lie over the grid lines along the plot's edges.
    painter.setPen(thin);
    pixelLine(painter, plot.left(), plot.top(), plot.left(), plot.bottom());
    pixelLine(painter, plot.left(), plot.bottom(), plot.right(), plot.bottom());
    if (zeroLine) {
        // The line at y = 0 is rounded to a whole pixel, just as the ticks are.
        const int zero = int(std::lround(scale.toPixel({0, 0}).y()));
        pixelLine(painter, plot.left(), zero, plot.right(), zero);
    }
    // The x title sits on the bottom text line of the area, and the y title sits in the top margin
    // above the plot.
    painter.drawText(QRect(plot.left(), area.height() - metrics.height(), plot.width(), metrics.height()),
                     Qt::AlignHCenter, titles.x);
    painter.drawText(QRect(plot.left() + 4, 0, plot.width(), plot.top()), Qt::AlignLeft | Qt::AlignVCenter,
                     titles.y);
    painter.restore();
}

void paintChartBands(QPainter &painter, const ChartScale &scale, const QList<ChartBand> &bands)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const ChartBand &band : bands) {
        // A band's high value gives its top pixel because y grows downward. The fill is clamped to
        // the plot and starts one pixel right of the left axis, so the axis line stays visible.
        const int top = int(std::lround(scale.toPixel({scale.xLow, band.high}).y()));
        const int bottom = int(std::lround(scale.toPixel({scale.xLow, band.low}).y()));
        painter.fillRect(QRect(QPoint(scale.plot.left() + 1, std::max(top, scale.plot.top())),
                               QPoint(scale.plot.right(), std::min(bottom, scale.plot.bottom()))),
                         band.colour);
    }
    painter.restore();
}

void paintChartLines(QPainter &painter, const ChartScale &scale, const QList<ChartLine> &lines)
{
    painter.save();
    const QPen thin = thinPen();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The clip grows by one pixel right and down because toPixel puts xHigh at plot.right() + 1
    // and yLow at plot.bottom() + 1; without it, points on the range edges would be cut off.
    painter.setClipRect(scale.plot.adjusted(0, 0, 1, 1));
    for (const ChartLine &line : lines) {
        QPen pen(line.colour, 2);
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        QPolygonF polyline;
        for (const QPointF &point : line.line)
            polyline << scale.toPixel(point);
        painter.drawPolyline(polyline);
        // Markers come after their line so they sit on top of it, drawn as circles filled with the
        // line colour and outlined in thin black.
        painter.setPen(thin);
        painter.setBrush(line.colour);
        for (const QPointF &point : line.markers)
            painter.drawEllipse(scale.toPixel(point), markerRadius, markerRadius);
    }
    painter.restore();
}

void paintChartLegend(QPainter &painter, const ChartScale &scale, const QList<ChartLegendEntry> &entries)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QFontMetrics metrics = painter.fontMetrics();
    const int legendX = scale.plot.right() + 12;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        // Each entry starts one text line plus 4 px below the one before, the first level with the
        // plot's top.
        const int y = scale.plot.top() + int(i) * (metrics.height() + 4);
        // An 18×3 bar sits centred on the text line, and the name starts 24 px from the legend's
        // edge, 6 px after the bar.
        painter.fillRect(QRect(legendX, y + metrics.height() / 2 - 1, 18, 3), entries[i].colour);
        painter.setPen(thinPen());
        painter.drawText(QPoint(legendX + 24, y + metrics.ascent()), entries[i].name);
    }
    painter.restore();
}

} // namespace tiskal
