#include "tone/tonechartpainter.h"

#include "shell/controls.h"
#include "tone/measurementcontrols.h"

#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdlib>

namespace tiskal {

namespace {

const QColor plotBackground(212, 212, 212);
const QColor gridColour(176, 176, 176);
const QColor cmyBar(128, 128, 128);
constexpr int tickLength = 4;
constexpr int markerRadius = 3;
constexpr int barHalfWidth = 3;

const std::array<QString, 4> legendNames = {QStringLiteral("Cyan"), QStringLiteral("Magenta"),
                                            QStringLiteral("Yellow"), QStringLiteral("Black")};

QColor inkColour(std::size_t colour)
{
    const std::array<QColor, 4> inks = {cyanInk, magentaInk, yellowInk, QColor(Qt::black)};
    return inks[colour];
}

// A one-pixel line on whole pixels: drawn through pixel centres, it stays sharp.
void pixelLine(QPainter &painter, int x1, int y1, int x2, int y2)
{
    painter.drawLine(QPointF(x1 + 0.5, y1 + 0.5), QPointF(x2 + 0.5, y2 + 0.5));
}

} // namespace

void paintToneChart(QPainter &painter, const ToneChartData &data, QSize area, const NumberFormat &format)
{
    painter.save();
    painter.fillRect(QRect(QPoint(0, 0), area), windowGrey);
    const ToneChartScale scale = toneChartScale(data, area, format);
    const QRect plot = scale.plot;
    painter.fillRect(plot, plotBackground);

    QPen thin(Qt::black, 1);
    thin.setCosmetic(true);
    const QFontMetrics metrics = painter.fontMetrics();

    // Grid lines and ticks, on whole pixels; in a small window only every other tick is
    // labelled, so the labels do not run into each other.
    const auto labelEvery = [](const QList<ToneChartTick> &ticks, int room) {
        const int spacing = ticks.size() > 1 ? std::abs(ticks[1].position - ticks[0].position) : room;
        return spacing < room ? 2 : 1;
    };
    const int xLabels = labelEvery(scale.xTicks, metrics.horizontalAdvance(QStringLiteral("100")) + 6);
    const int yLabels = labelEvery(scale.yTicks, metrics.height());
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (qsizetype i = 0; i < scale.xTicks.size(); ++i) {
        const ToneChartTick &tick = scale.xTicks[i];
        painter.setPen(gridColour);
        pixelLine(painter, tick.position, plot.top(), tick.position, plot.bottom());
        painter.setPen(thin);
        pixelLine(painter, tick.position, plot.bottom(), tick.position, plot.bottom() + tickLength);
        const QRect text(tick.position - 20, plot.bottom() + tickLength + 1, 40, metrics.height());
        if (i % xLabels == 0)
            painter.drawText(text, Qt::AlignHCenter | Qt::AlignTop, tick.label);
    }
    for (qsizetype i = 0; i < scale.yTicks.size(); ++i) {
        const ToneChartTick &tick = scale.yTicks[i];
        painter.setPen(gridColour);
        pixelLine(painter, plot.left(), tick.position, plot.right(), tick.position);
        painter.setPen(thin);
        pixelLine(painter, plot.left() - tickLength, tick.position, plot.left(), tick.position);
        const QRect text(0, tick.position - metrics.height() / 2, plot.left() - tickLength - 2,
                         metrics.height());
        if (i % yLabels == 0)
            painter.drawText(text, Qt::AlignRight | Qt::AlignVCenter, tick.label);
    }
    painter.setPen(thin);
    const int zero = int(std::lround(scale.toPixel({0, 0}).y()));
    pixelLine(painter, plot.left(), plot.top(), plot.left(), plot.bottom());
    pixelLine(painter, plot.left(), plot.bottom(), plot.right(), plot.bottom());
    pixelLine(painter, plot.left(), zero, plot.right(), zero);
    painter.drawText(QRect(plot.left(), area.height() - metrics.height(), plot.width(), metrics.height()),
                     Qt::AlignHCenter, QStringLiteral("wartość tonalna, %"));
    painter.drawText(QRect(plot.left() + 4, 0, plot.width(), plot.top()), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("przyrost, %"));

    // The targets with their tolerances, CMY left of the patch, Black right of it.
    for (const ToneChartBar &bar : data.bars) {
        const QPointF top = scale.toPixel({bar.x, bar.high});
        const QPointF bottom = scale.toPixel({bar.x, bar.low});
        const int x = int(std::lround(top.x())) + (bar.black ? barHalfWidth + 1 : -barHalfWidth - 2);
        painter.fillRect(QRect(QPoint(x - barHalfWidth / 2, int(std::lround(top.y()))),
                               QPoint(x + barHalfWidth / 2, int(std::lround(bottom.y())))),
                         bar.black ? QColor(Qt::black) : cmyBar);
    }

    // The curves, smooth lines with a marker at each measured point.
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setClipRect(plot.adjusted(0, 0, 1, 1));
    for (std::size_t colour = 0; colour < data.curves.size(); ++colour) {
        const ToneChartCurve &curve = data.curves[colour];
        QPen pen(inkColour(colour), 2);
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        QPolygonF line;
        for (const QPointF &point : curve.line)
            line << scale.toPixel(point);
        painter.drawPolyline(line);
        painter.setPen(thin);
        painter.setBrush(inkColour(colour));
        for (const QPointF &point : curve.markers)
            painter.drawEllipse(scale.toPixel(point), markerRadius, markerRadius);
    }
    painter.setClipping(false);

    // The legend right of the plot.
    painter.setRenderHint(QPainter::Antialiasing, false);
    const int legendX = plot.right() + 12;
    for (std::size_t colour = 0; colour < legendNames.size(); ++colour) {
        const int y = plot.top() + int(colour) * (metrics.height() + 4);
        painter.fillRect(QRect(legendX, y + metrics.height() / 2 - 1, 18, 3), inkColour(colour));
        painter.setPen(thin);
        painter.drawText(QPoint(legendX + 24, y + metrics.ascent()), legendNames[colour]);
    }
    painter.restore();
}

QImage toneChartImage(const ToneChartData &data, QSize size, const NumberFormat &format)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    paintToneChart(painter, data, size, format);
    return image;
}

} // namespace tiskal
