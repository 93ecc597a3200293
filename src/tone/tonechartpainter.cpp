/*
 * Draws the tone chart with the shell's chart helpers: the frame with both axis titles, then the
 * target bars, then a line with markers and a legend entry for each ink, in cyan, magenta, yellow,
 * black order. toneChartImage paints the same chart into a new image of the given size.
 */
#include "tone/tonechartpainter.h"

#include "shell/chartpainter.h"
#include "tone/measurementcontrols.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace tiskal {

namespace {

const QColor cmyBar(128, 128, 128);
constexpr int barHalfWidth = 3;

const std::array<QString, 4> legendNames = {QStringLiteral("Cyan"), QStringLiteral("Magenta"),
                                            QStringLiteral("Yellow"), QStringLiteral("Black")};

QColor inkColour(std::size_t colour)
{
    const std::array<QColor, 4> inks = {cyanInk, magentaInk, yellowInk, QColor(Qt::black)};
    return inks[colour];
}

} // namespace

void paintToneChart(QPainter &painter, const ToneChartData &data, QSize area, const NumberFormat &format)
{
    const ToneChartScale scale = toneChartScale(data, area, format);
    paintChartFrame(painter, scale, area,
                    {QStringLiteral("wartość tonalna, %"), QStringLiteral("przyrost, %")}, true);

    // The targets with their tolerances, CMY left of the patch, Black right of it.
    painter.save();
    // Antialiasing is off only between save and restore, so the narrow bars land on whole pixels
    // and the lines keep the painter's earlier setting.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const ToneChartBar &bar : data.bars) {
        const QPointF top = scale.toPixel({bar.x, bar.high});
        const QPointF bottom = scale.toPixel({bar.x, bar.low});
        // A black bar centres 4 pixels right of the patch, a CMY bar 5 pixels left, so both
        // targets show side by side at one patch; each is 3 pixels wide (x-1 to x+1, corners
        // inclusive).
        const int x = int(std::lround(top.x())) + (bar.black ? barHalfWidth + 1 : -barHalfWidth - 2);
        painter.fillRect(QRect(QPoint(x - barHalfWidth / 2, int(std::lround(top.y()))),
                               QPoint(x + barHalfWidth / 2, int(std::lround(bottom.y())))),
                         bar.black ? QColor(Qt::black) : cmyBar);
    }
    painter.restore();

    QList<ChartLine> lines;
    QList<ChartLegendEntry> legend;
    for (std::size_t colour = 0; colour < data.curves.size(); ++colour) {
        // Every ink gets a line and a legend entry, even with an empty curve, so the legend always
        // lists all four.
        lines << ChartLine{inkColour(colour), data.curves[colour].line, data.curves[colour].markers};
        legend << ChartLegendEntry{legendNames[colour], inkColour(colour)};
    }
    paintChartLines(painter, scale, lines);
    paintChartLegend(painter, scale, legend);
}

QImage toneChartImage(const ToneChartData &data, QSize size, const NumberFormat &format)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    paintToneChart(painter, data, size, format);
    return image;
}

} // namespace tiskal
