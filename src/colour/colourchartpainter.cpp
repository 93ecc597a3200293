/*
 * Draws the colour chart in layers: the grey area, the white plot, the grid with its ticks and
 * labels, then the patch marks. The grid is drawn without antialiasing on whole pixels, and the
 * marks are antialiased and clipped to the plot. The scale is recomputed from the area on every
 * call, so the pixels depend only on the data, the area and the number format. The painter is
 * saved and restored around the whole drawing, leaving the caller's pen, brush, clip and hints as
 * they were.
 */
#include "colour/colourchartpainter.h"

#include "colour/patchcolours.h"
#include "shell/controls.h"

#include <QPainter>

#include <cmath>

namespace tiskal {

namespace {

const QColor plotBackground(255, 255, 255);
const QColor gridColour(208, 208, 208);
const QColor axisColour(128, 128, 128);
const QColor paperMark(96, 96, 96);
constexpr int tickLength = 4;
constexpr double aimRadius = 5;
constexpr double dotRadius = 3.5;
constexpr double crossHalf = 4;

// A one-pixel line on whole pixels: drawn through pixel centres, it stays sharp.
void pixelLine(QPainter &painter, int x1, int y1, int x2, int y2)
{
    // Adding 0.5 puts a one-pixel pen on pixel centres, so a line covers one pixel column or row
    // instead of straddling two.
    painter.drawLine(QPointF(x1 + 0.5, y1 + 0.5), QPointF(x2 + 0.5, y2 + 0.5));
}

QColor markColour(ColourPatch patch)
{
    const QColor colour = patchColour(patch);
    // A patch whose colour is invalid is drawn in dark grey.
    return colour.isValid() ? colour : paperMark;
}

void cross(QPainter &painter, QPointF centre)
{
    painter.drawLine(centre + QPointF(-crossHalf, -crossHalf), centre + QPointF(crossHalf, crossHalf));
    painter.drawLine(centre + QPointF(-crossHalf, crossHalf), centre + QPointF(crossHalf, -crossHalf));
}

void paintGrid(QPainter &painter, const ColourChartScale &scale)
{
    const QRect plot = scale.plot;
    const QFontMetrics metrics = painter.fontMetrics();
    QPen thin(Qt::black, 1);
    thin.setCosmetic(true);
    // With 11 ticks, index 5 is the tick for 0, so that grid line is drawn as the axis.
    const int zeroX = scale.aTicks[scale.aTicks.size() / 2].position;
    const int zeroY = scale.bTicks[scale.bTicks.size() / 2].position;
    // Antialiasing stays off for the grid so that the whole-pixel lines do not blur.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const ColourChartTick &tick : scale.aTicks) {
        painter.setPen(tick.position == zeroX ? axisColour : gridColour);
        pixelLine(painter, tick.position, plot.top(), tick.position, plot.bottom());
        painter.setPen(thin);
        pixelLine(painter, tick.position, plot.bottom(), tick.position, plot.bottom() + tickLength);
        // Each a* label sits in a 40-pixel box centred on its tick, just below the tick mark.
        painter.drawText(QRect(tick.position - 20, plot.bottom() + tickLength + 1, 40, metrics.height()),
                         Qt::AlignHCenter | Qt::AlignTop, tick.label);
    }
    for (const ColourChartTick &tick : scale.bTicks) {
        painter.setPen(tick.position == zeroY ? axisColour : gridColour);
        pixelLine(painter, plot.left(), tick.position, plot.right(), tick.position);
        painter.setPen(thin);
        pixelLine(painter, plot.left() - tickLength, tick.position, plot.left(), tick.position);
        // Each b* label is right-aligned in the margin, ending 2 pixels left of the tick mark.
        painter.drawText(
            QRect(0, tick.position - metrics.height() / 2, plot.left() - tickLength - 2, metrics.height()),
            Qt::AlignRight | Qt::AlignVCenter, tick.label);
    }
    painter.setPen(thin);
    painter.setBrush(Qt::NoBrush);
    // Shrinking the rectangle by one pixel keeps the outline's right and bottom edges inside the
    // plot.
    painter.drawRect(plot.adjusted(0, 0, -1, -1).translated(0, 0));
    // The a* name goes right of the plot at its bottom edge, and the b* name above its top-left
    // corner.
    painter.drawText(
        QRect(plot.right() + 6, plot.bottom() - metrics.height(), colourChartMargin, metrics.height()),
        Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("a*"));
    painter.drawText(QRect(plot.left(), plot.top() - metrics.height() - 2, plot.width(), metrics.height()),
                     Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("b*"));
}

} // namespace

void paintColourChart(QPainter &painter, const ColourChartData &data, QSize area, const NumberFormat &format)
{
    painter.save();
    painter.fillRect(QRect(QPoint(0, 0), area), windowGrey);
    const ColourChartScale scale = colourChartScale(area, format);
    painter.fillRect(scale.plot, plotBackground);
    paintGrid(painter, scale);

    painter.setRenderHint(QPainter::Antialiasing, true);
    // The clip keeps marks near ±100 from spilling onto the tick labels.
    painter.setClipRect(scale.plot);
    QPen outline(Qt::black, 1);
    outline.setCosmetic(true);
    for (const ColourChartPoint &point : data.points) {
        const QColor colour = markColour(point.patch);
        QPen pen(colour, 2);
        pen.setCosmetic(true);
        const std::optional<QPointF> aim =
            point.aim ? std::optional(scale.toPixel(*point.aim)) : std::nullopt;
        const std::optional<QPointF> measured =
            point.measured ? std::optional(scale.toPixel(*point.measured)) : std::nullopt;
        // A cross patch draws its aim as a thin grey cross and its measurement as a cross in the
        // patch colour, with no line between them.
        if (chartMarkOf(point.patch) == ChartMark::Cross) {
            if (aim) {
                painter.setPen(QPen(axisColour, 1));
                cross(painter, *aim);
            }
            if (measured) {
                painter.setPen(pen);
                cross(painter, *measured);
            }
            continue;
        }
        // The brush is cleared first, since the previous point may have left the dot's fill set,
        // which would fill the hollow aim circle.
        painter.setBrush(Qt::NoBrush);
        // The line is drawn before the circle and the dot, so both sit on top of its ends.
        if (aim && measured) {
            painter.setPen(pen);
            painter.drawLine(*aim, *measured);
        }
        if (aim) {
            painter.setPen(pen);
            painter.drawEllipse(*aim, aimRadius, aimRadius);
        }
        if (measured) {
            // A thin dark outline keeps the light inks (yellow, cyan) visible on white.
            painter.setPen(outline);
            painter.setBrush(colour);
            painter.drawEllipse(*measured, dotRadius, dotRadius);
        }
    }
    painter.restore();
}

} // namespace tiskal
