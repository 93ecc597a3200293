/*
 * Turns a sheet, its margins and piece counts into twips geometry for the drawing. sizeDrawingArea
 * scales the usable area and its two margin strips to the default area. pieceSizeInTwips scales
 * one piece onto that area, and layPieces turns the counts into a main grid and an extra grid of
 * turned boxes. BoxGrid finds any box arithmetically from origin, pitch and 1-based indices. A
 * rounding that fails becomes no value for the caller.
 */
#include "formats/layoutgeometry.h"

#include <cmath>
#include <limits>

namespace tiskal {

namespace {

std::optional<double> roundEven(double value)
{
    // No value when roundToInt32 gives none; otherwise the integer comes back as a double.
    const std::optional<qint32> rounded = roundToInt32(value);
    if (!rounded)
        return std::nullopt;
    return double(*rounded);
}

// A count as a number of boxes; counts come from floors of finite quotients.
qint64 boxCount(double count)
{
    // Negative, zero and NaN counts give 0, since the comparison is false for NaN. Larger ones are
    // cut at half the largest qint64 and truncated toward zero, so 3.9 gives 3.
    constexpr double limit = double(std::numeric_limits<qint64>::max() / 2);
    return count > 0 ? qint64(std::min(count, limit)) : 0;
}

} // namespace

std::optional<DrawingArea> sizeDrawingArea(double sheetShort, double sheetLong, double marginShort,
                                           double marginLong)
{
    DrawingArea area;
    double width = 0;
    double height = 0;
    // Example: a 500 × 700 sheet (ratio 1.4) with margins 10 and 20 takes this branch. The sheet
    // width round(2800) less the margin round(80) gives 2720, and the height is 2000 − 40 = 1960.
    if (sheetLong / sheetShort < elongationLimit) {
        // The whole sheet is as high as the default area.
        const std::optional<double> sheetWidth = roundEven(defaultAreaHeight * sheetLong / sheetShort);
        const std::optional<double> marginWidth = roundEven(defaultAreaHeight * marginLong / sheetShort);
        if (!sheetWidth || !marginWidth)
            return std::nullopt;
        height = defaultAreaHeight - defaultAreaHeight * marginShort / sheetShort;
        width = *sheetWidth - *marginWidth;
    } else {
        // The whole sheet is as wide as the default area.
        const std::optional<double> sheetHeight = roundEven(defaultAreaWidth * sheetShort / sheetLong);
        if (!sheetHeight)
            return std::nullopt;
        // Example: 700 × 1000 (ratio ≈ 1.43) with the same margins gives a sheet height of
        // round(1979.6) = 1980, width 2828 − 56.56 = 2771.44 and height 1980 − 28.29 ≈ 1951.71;
        // the margins are not rounded here.
        width = defaultAreaWidth - defaultAreaWidth * marginLong / sheetLong;
        height = *sheetHeight - *sheetHeight * marginShort / sheetShort;
    }
    area.size = QSizeF(width, height);

    // Both strips take the scale of the sheet's short side, whichever rule sized the area.
    const double shortStripHeight = defaultAreaHeight * marginShort / sheetShort;
    const double longStripWidth = defaultAreaHeight * marginLong / sheetShort;
    // A strip is lengthened by the gap and the other strip only when that one exists, so the two
    // meet at the corner. For the 500 × 700 example, the short strip sits at y 580 + 1960 + 40 =
    // 2580 and is 2840 × 40; the long strip sits at x 6960 and is 80 × 2040.
    const double shortStripWidth = marginLong == 0 ? width : width + stripGap + longStripWidth;
    const double longStripHeight = marginShort == 0 ? height : height + stripGap + shortStripHeight;
    area.shortStrip = {marginShort > 0,
                       QRectF(areaLeft, areaTop + height + stripGap, shortStripWidth, shortStripHeight)};
    area.longStrip = {marginLong > 0,
                      QRectF(areaLeft + width + stripGap, longStripTop, longStripWidth, longStripHeight)};
    return area;
}

QRectF BoxGrid::boxAt(qint64 row, qint64 column) const
{
    // Row 2, column 3 starts one pitch down and two pitches across from origin, a pitch being the
    // box plus its gap.
    return QRectF(origin.x() + (box.width() + gap.width()) * double(column - 1),
                  origin.y() + (box.height() + gap.height()) * double(row - 1), box.width(), box.height());
}

bool BoxGrid::showsTrim() const
{
    return (trim.width() > 0 || trim.height() > 0) && box.width() >= smallestTrimmedBox &&
           box.height() >= smallestTrimmedBox;
}

std::optional<QSizeF> pieceSizeInTwips(QSizeF area, double usableShort, double usableLong, double pieceShort,
                                       double pieceLong, const NumberFormat &numbers)
{
    // Rounds by formatting with the pattern "0" and parsing back in the same number format; no
    // value when the parse gives none.
    const auto whole = [&numbers](double value) {
        return parseNumber(formatPattern(value, u"0", numbers), numbers);
    };
    const std::optional<double> height = whole(pieceShort * area.height() / usableShort);
    const std::optional<double> width = whole(pieceLong * area.width() / usableLong);
    if (!height || !width)
        return std::nullopt;
    return QSizeF(*width, *height);
}

PieceLayout layPieces(Orientation orientation, const PieceCount &count, QSizeF piece, QSizeF pitch,
                      QSizeF trimmed)
{
    // Coordinates are handed to the drawing in single precision.
    const float pw = float(piece.width());
    const float ph = float(piece.height());
    const float stepW = float(pitch.width());
    const float stepH = float(pitch.height());
    // The gutter along the piece's long and short side, and the bleed inside each edge.
    const QSizeF gap(stepW - pw, stepH - ph);
    const QSizeF trim((pw - float(trimmed.width())) / 2, (ph - float(trimmed.height())) / 2);
    // Turned boxes swap width and height, so their gutter and bleed swap too.
    const QSizeF turnedGap = gap.transposed();
    const QSizeF turnedTrim = trim.transposed();
    const qint64 n = boxCount(count.n);
    const qint64 m = boxCount(count.m);
    const qint64 c = boxCount(count.c);
    const qint64 r = boxCount(count.r);
    PieceLayout layout;
    if (orientation == Orientation::LongToLong) {
        layout.main = {QPointF(0, 0), QSizeF(pw, ph), n, m, gap, trim};
        // Orientation 1: the extra strip starts m pitches to the right. A piece of 300 × 200 with
        // pitch 320 × 210 and m = 3 puts it at x = 960, after the last main gutter.
        layout.extra = {QPointF(float(stepW * float(m)), 0), QSizeF(ph, pw), r, c, turnedGap, turnedTrim};
    } else {
        layout.main = {QPointF(0, 0), QSizeF(ph, pw), n, m, turnedGap, turnedTrim};
        // Orientation 2: the main boxes stand turned, pw high, so their vertical pitch is stepW
        // and the extra strip starts n of them down.
        layout.extra = {QPointF(0, float(stepW * float(n))), QSizeF(pw, ph), r, c, gap, trim};
    }
    return layout;
}

} // namespace tiskal
