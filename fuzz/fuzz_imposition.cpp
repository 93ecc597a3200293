// The flat piece of a final format and its imposition on a sheet, with the drawing geometry.

#include "checks.h"
#include "fuzzinput.h"

#include "formats/imposition.h"
#include "formats/sheetformats.h"

#include <cmath>

using namespace tiskal;
using namespace tiskal::fuzz;

namespace {

// Pieces and sheets are typed in decimals, so a whole number of pieces in decimals may come
// out a hair short or long in binary. Counted pieces fit when they overrun their side by no
// more than a rounding error; the grid is maximal when one more row would overrun it by more
// than a few units in the last place of the side.
constexpr double fitTolerance = 1e-9;
constexpr double maximalUlps = 2;
// Beyond this, counts are past what decimals typed by hand can tell apart from rounding.
constexpr double countLimit = 1e12;

bool fitsIn(double count, double piece, double side)
{
    return count * piece <= side + std::fabs(side) * fitTolerance;
}

bool oneMoreFits(double count, double piece, double side)
{
    const double ulp = std::nextafter(side, HUGE_VAL) - side;
    return (count + 1) * piece <= side + maximalUlps * ulp;
}

void checkGrid(const BoxGrid &grid, double rows, double columns, const QSizeF &area, double boxesAcross,
               const QString &detail)
{
    if (rows >= 1e9 || columns >= 1e9)
        return;
    check(grid.rows == qint64(rows) && grid.columns == qint64(columns),
          "the drawing shows the counted pieces", detail);
    if (grid.isEmpty())
        return;
    // Each box is rounded to whole twips, by at most half a twip, and the strip of turned pieces
    // starts after the main grid's boxes: the drawing may overrun the area by half a twip for
    // every box across it.
    const double slack = 0.5 * boxesAcross + 1;
    check(grid.origin.x() + grid.box.width() * double(columns) <= area.width() * (1 + 1e-6) + slack,
          "the drawn pieces stay within the area's width", detail);
    check(grid.origin.y() + grid.box.height() * double(rows) <= area.height() * (1 + 1e-6) + slack,
          "the drawn pieces stay within the area's height", detail);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput in(data, size);
    const NumberFormat format = NumberFormat::polish();

    // The final format and the folding give the piece.
    const QString formatSz = in.text();
    const QString formatWs = in.text();
    const auto folding = static_cast<Folding>(in.choice(int(foldingEntries().size())));
    const std::optional<Piece> piece = formatUzytku(formatSz, formatWs, folding, format);
    const QString finalFormat =
        QStringLiteral("final format \"%1\" × \"%2\", folding %3").arg(formatSz, formatWs).arg(int(folding));
    if (isNumber(formatSz, format) && isNumber(formatWs, format)) {
        const double a = *parseNumber(formatSz, format);
        const double b = *parseNumber(formatWs, format);
        // Unfolding multiplies a side by at most four.
        if (std::isfinite(4 * a) && std::isfinite(4 * b))
            check(piece.has_value(), "a final format that is a number gives a piece", finalFormat);
    }
    if (!piece)
        return 0;
    // A side that plain number text can only write with an exponent shows "-" and clears the
    // results; any other piece shows its sides.
    const bool cleared =
        piece->shortText == u"-" && piece->longText == u"-" && piece->shortSide == 0 && piece->longSide == 0;
    check(cleared || (showsValue(piece->shortText) && showsValue(piece->longText)),
          "the piece labels show values, or \"-\" in both", finalFormat);
    check(piece->shortSide <= piece->longSide, "the piece's short side comes first", finalFormat);

    // The sheet: a row of a series or a custom format as typed.
    ImpositionInput input;
    const int sheet = in.choice(3 * seriesRows + 1);
    if (sheet < 3 * seriesRows) {
        const SeriesTable &table = sheet < seriesRows       ? netASeries()
                                   : sheet < 2 * seriesRows ? grossASeries()
                                                            : bSeries();
        input.arkuszSz = table.at(sheet % seriesRows).shortSide;
        input.arkuszWs = table.at(sheet % seriesRows).longSide;
    } else {
        const double a = in.number().value_or(0);
        const double b = in.number().value_or(0);
        input.arkuszSz = std::min(a, b);
        input.arkuszWs = std::max(a, b);
    }
    input.marginShort = in.flag() ? QString() : in.text();
    input.marginLong = in.flag() ? QString() : in.text();
    input.uzytekSz = piece->shortSide;
    input.uzytekWs = piece->longSide;
    input.folding = folding;
    if (piece->grain)
        input.grain = piece->grain;
    input.longToLong = in.flag();
    input.matched = in.flag();
    input.oneDirection = in.flag();
    input.bleed = in.flag() ? QString() : in.text();
    input.gutter = in.flag() ? QString() : in.text();

    const Imposition result = liczUzytki(input, format);
    const ImpositionTexts &t = result.texts;
    for (const QString &text : {t.lblpowuż, t.lblilea, t.lblileb, t.lblzosta, t.lblzostb, t.lblile,
                                t.lblodpad, t.lbldod, t.lbljakuł})
        checkShown(text, "an imposition result shows a value or \"-\"");
    if (result.end != ImpositionEnd::Computed)
        return 0;

    // Bleed b and gutter g count as a piece enlarged by 2b + g on a usable area enlarged by g.
    const double b = bleedOrGutter(input.bleed, format).value_or(0);
    const double g = bleedOrGutter(input.gutter, format).value_or(0);
    const double Us = input.arkuszSz - parseNumber(input.marginShort, format).value_or(0) + g;
    const double Ul = input.arkuszWs - parseNumber(input.marginLong, format).value_or(0) + g;
    const double Ps = input.uzytekSz + 2 * b + g;
    const double Pl = input.uzytekWs + 2 * b + g;
    const PieceCount &k = result.count;
    const auto exact = [](double value) { return QString::number(value, 'g', 17); };
    const QString detail =
        finalFormat +
        QStringLiteral(", piece %1 × %2, usable %3 × %4, counts %5 × %6 + %7 × %8, orientation %9")
            .arg(exact(Ps), exact(Pl), exact(Us), exact(Ul), exact(k.n), exact(k.m), exact(k.c), exact(k.r))
            .arg(int(result.orientation));
    // Across the short side and along the long side: the main grid's piece sides, then the
    // turned strip's.
    const bool longToLong = result.orientation == Orientation::LongToLong;
    const double acrossMain = longToLong ? Ps : Pl;
    const double alongMain = longToLong ? Pl : Ps;
    check(fitsIn(k.n, acrossMain, Us) && fitsIn(k.m, alongMain, Ul), "the main grid fits the usable area",
          detail);
    if (k.extra() > 0 && longToLong)
        check(fitsIn(k.c, Ps, Ul - k.m * Pl) && fitsIn(k.r, Pl, Us), "the turned strip fits beside the grid",
              detail);
    else if (k.extra() > 0)
        check(fitsIn(k.r, Ps, Us - k.n * Pl) && fitsIn(k.c, Pl, Ul), "the turned strip fits below the grid",
              detail);
    if (k.n < countLimit && k.m < countLimit)
        check(!oneMoreFits(k.n, acrossMain, Us) && !oneMoreFits(k.m, alongMain, Ul),
              "the main grid is maximal", detail);
    check(t.lblile == plainNumber(k.total(), format), "the total is the counted pieces", detail);
    check(t.lblilea == plainNumber(k.n, format) && t.lblileb == plainNumber(k.m, format),
          "the grid's counts are shown", detail);
    check(!t.lblodpad.startsWith(u'-'), "the waste of pieces that fit is not negative", detail + t.lblodpad);

    check(result.area.has_value(), "a computed imposition sizes its area");
    const QSizeF area = result.area->size;
    const double boxesAcross = k.n + k.m + k.c + k.r;
    checkGrid(result.layout.main, k.n, k.m, area, boxesAcross, detail);
    checkGrid(result.layout.extra, k.r, k.c, area, boxesAcross, detail);
    return 0;
}
