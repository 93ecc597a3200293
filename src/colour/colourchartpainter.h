#pragma once
// Paints the a*b* chart of the colour measurement on any QPainter, so the window, the clipboard
// picture and the saved PNG draw the same pixels. The points and the scale come from the colour
// core (colourchart.h); this only draws them: a light grey grid every 20 on whole pixels, the axes
// through 0, each chromatic patch as a hollow circle at its aim, a filled dot at its measurement
// and a line between them, paper and Black as small crosses.

#include "colour/colourchart.h"

#include <QSize>

class QPainter;

namespace tiskal {

/// Paints `data` into the area (0, 0) to `area`, background included.
void paintColourChart(QPainter &painter, const ColourChartData &data, QSize area, const NumberFormat &format);

} // namespace tiskal
