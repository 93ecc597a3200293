/*
 * Paints the trend chart through the shell's chart painter in a fixed order: frame, optional
 * tolerance band, line, legend. Each layer covers the ones before it. TrendChartView keeps its own
 * copy of the data, caption and number format. It repaints the whole area from them on every paint
 * event.
 */
#include "history/historychart.h"

#include "shell/chartpainter.h"

#include <QPainter>

namespace tiskal {

namespace {

const QColor lineColour(0, 0, 128);
// Translucent, so the grid shows through.
const QColor bandColour(0, 128, 0, 56);
// Below this many pixels between two measurements on average the markers would merge into
// the line.
constexpr double pixelsPerMarker = 6;

} // namespace

void paintTrendChart(QPainter &painter, const TrendChartData &data, const QString &caption, QSize area,
                     const NumberFormat &format)
{
    const ChartScale scale = trendChartScale(data, area, format);
    const QString xTitle = data.limited
                               ? QStringLiteral("data pomiaru (ostatnie %1 pomiarów)").arg(trendPointLimit)
                               : QStringLiteral("data pomiaru");
    // The zero line is drawn only when the range strictly spans zero: -5 to 10 gets one, 0 to 10
    // does not.
    paintChartFrame(painter, scale, area, {xTitle, caption}, data.yLow < 0 && data.yHigh > 0);
    QList<ChartLegendEntry> legend = {{QStringLiteral("pomiary"), lineColour}};
    if (data.band) {
        // Painted before the line so the measurements stay on top. The band gets a legend entry
        // only when there is one.
        paintChartBands(painter, scale, {ChartBand{data.band->low, data.band->high, bandColour}});
        legend << ChartLegendEntry{QStringLiteral("tolerancja"), bandColour};
    }
    // With a plot 600 pixels wide, 100 points (600 px) keep their markers and 101 (606 px) lose
    // them. An empty marker list draws the line alone.
    const bool markers = data.points.size() * pixelsPerMarker <= scale.plot.width();
    paintChartLines(painter, scale,
                    {ChartLine{lineColour, data.points, markers ? data.points : QList<QPointF>()}});
    paintChartLegend(painter, scale, legend);
}

TrendChartView::TrendChartView(const NumberFormat &format, QWidget *parent)
    : QWidget(parent)
    , m_format(format)
{
    setObjectName(QStringLiteral("wykreshist"));
    // The minimum size leaves a plot of at least 120 by 80 pixels inside the chart margins.
    setMinimumSize(trendChartMargins.left + trendChartMargins.right + 120,
                   trendChartMargins.top + trendChartMargins.bottom + 80);
}

void TrendChartView::setData(const TrendChartData &data, const QString &caption)
{
    m_data = data;
    m_caption = caption;
    // Schedules a repaint instead of painting at once.
    update();
}

QSize TrendChartView::sizeHint() const
{
    return {720, 240};
}

void TrendChartView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintTrendChart(painter, m_data, m_caption, size(), m_format);
}

} // namespace tiskal
