#pragma once
// Paints the parts every chart of the program is made of on any QPainter: the frame (background,
// plotting area, grid lines with ticks and their labels, axes, axis titles), horizontal bands,
// lines with markers, and a legend right of the plot. A chart paints its frame first, then what
// it draws of its own, then its lines and legend; the scale (shell/chartscale.h) says where.

#include "shell/chartscale.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>

class QPainter;

namespace tiskal {

struct ChartTitles
{
    QString x; // under the x axis, centred
    QString y; // above the plot, at its left
};

/// A line through points in chart values, with a marker at each of `markers`.
struct ChartLine
{
    QColor colour;
    QList<QPointF> line;
    QList<QPointF> markers;
};

/// A band across the plot between two values of the y axis.
struct ChartBand
{
    double low = 0;
    double high = 0;
    QColor colour;
};

struct ChartLegendEntry
{
    QString name;
    QColor colour;
};

/// The background of `area`, the plotting area, the grid lines and ticks (in a plot too small
/// for every label, every other tick is labelled), the axes, the titles and, with `zeroLine`, a
/// line at y = 0.
void paintChartFrame(QPainter &painter, const ChartScale &scale, QSize area, const ChartTitles &titles,
                     bool zeroLine);

void paintChartBands(QPainter &painter, const ChartScale &scale, const QList<ChartBand> &bands);

/// Smooth lines of width 2 clipped to the plot, markers as filled circles.
void paintChartLines(QPainter &painter, const ChartScale &scale, const QList<ChartLine> &lines);

/// A short bar of each colour with its name, one under another, right of the plot.
void paintChartLegend(QPainter &painter, const ChartScale &scale, const QList<ChartLegendEntry> &entries);

} // namespace tiskal
