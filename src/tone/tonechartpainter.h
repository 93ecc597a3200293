#pragma once
// Paints the chart of the tone value increases on any QPainter, so the window, the clipboard
// picture and the saved PNG draw the same pixels. The points and scales come from the tone core
// (toneassessment.h); this only draws them, with the shell's chart painter: axes with ticks every
// 10 % on whole pixels, one line with markers per colour in the colour of its row caption, the
// targets' bars and a legend.

#include "shell/numbers.h"
#include "tone/toneassessment.h"

#include <QSize>

class QImage;
class QPainter;

namespace tiskal {

/// Paints `data` into the area (0, 0) to `area`, background included.
void paintToneChart(QPainter &painter, const ToneChartData &data, QSize area, const NumberFormat &format);

/// The chart as a picture of the given size.
QImage toneChartImage(const ToneChartData &data, QSize size, const NumberFormat &format);

} // namespace tiskal
