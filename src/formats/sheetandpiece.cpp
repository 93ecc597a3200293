/*
 * Keeps the formats window's sheet, piece and grain code, and turns the custom boxes into a sheet.
 * Series rows and both custom paths set the sheet through setSheetWithPiece, which keeps it only
 * while the last piece given to setPiece has two readable texts, so setPiece must come before a
 * choice for it to count. chooseCustom and readCustom clear the sheet themselves when a box fails.
 * setGrossA and findNearest set the sheet directly, without the piece check. impositionInput
 * copies the sheet, the piece's sides and the grain code for the imposition.
 */
#include "formats/sheetandpiece.h"

#include <algorithm>
#include <utility>

namespace tiskal {

namespace {

// The two texts as numbers; no value when either holds none.
std::optional<std::pair<double, double>> bothNumbers(const QString &first, const QString &second,
                                                     const NumberFormat &numbers)
{
    const std::optional<double> a = parseNumber(first, numbers);
    const std::optional<double> b = parseNumber(second, numbers);
    if (!a || !b)
        return std::nullopt;
    return std::pair(*a, *b);
}

} // namespace

std::optional<CustomSheet> wybierzWlasny(const QString &first, const QString &second,
                                         const NumberFormat &numbers)
{
    const std::optional<std::pair<double, double>> typed = bothNumbers(first, second, numbers);
    if (!typed)
        return std::nullopt;
    // s stays as typed, and only the second text is rounded here, so w is a whole 16-bit value or
    // the choice fails.
    const double s = typed->first;
    const std::optional<qint16> w = roundToInt16(typed->second);
    if (!w)
        return std::nullopt;
    CustomSheet custom;
    // The larger value moves to the second box and is rounded only because it becomes the long
    // side: 297 and 210,4 become 210 and 297.
    if (s > *w) {
        const std::optional<qint16> wholeS = roundToInt16(s);
        if (!wholeS)
            return std::nullopt;
        custom.first = plainNumber(*w, numbers);
        custom.second = plainNumber(*wholeS, numbers);
    } else {
        // This branch includes s == w; s keeps its fraction, so 210,5 and 297 stay 210,5 and 297.
        custom.first = plainNumber(s, numbers);
        custom.second = plainNumber(*w, numbers);
    }
    // The sheet is what the rewritten boxes hold.
    if (const auto written = bothNumbers(custom.first, custom.second, numbers))
        custom.sheet = SheetSize{written->first, written->second};
    return custom;
}

std::optional<SheetSize> czytajWlasny(const QString &first, const QString &second,
                                      const NumberFormat &numbers)
{
    const std::optional<std::pair<double, double>> sides = bothNumbers(first, second, numbers);
    if (!sides)
        return std::nullopt;
    // Box order does not matter and nothing is rounded: 297 and 210,5 give 210,5 × 297.
    return SheetSize{std::min(sides->first, sides->second), std::max(sides->first, sides->second)};
}

SheetAndPiece::SheetAndPiece(NumberFormat numbers)
    : m_numbers(std::move(numbers))
{
}

void SheetAndPiece::setPiece(const Piece &piece)
{
    m_piece = piece;
    // Only readability is recorded; the numeric sides impositionInput copies come from the Piece
    // itself.
    m_pieceReadable = parseNumber(piece.shortText, m_numbers).has_value() &&
                      parseNumber(piece.longText, m_numbers).has_value();
    // A piece without a grain code keeps the previous code.
    if (piece.grain)
        m_grain = piece.grain;
}

bool SheetAndPiece::setSheetWithPiece(SheetSize sheet)
{
    // An unreadable piece zeroes the sheet even though the choice of sheet itself was valid.
    m_sheet = m_pieceReadable ? sheet : SheetSize();
    return m_pieceReadable;
}

bool SheetAndPiece::chooseSeries(SheetSeriesName series, int index)
{
    // The A row comes from whichever A table setGrossA last loaded; index runs from 0 to
    // seriesRows - 1.
    const SheetFormat &row =
        series == SheetSeriesName::A ? m_series.formatA().at(index) : m_series.formatB().at(index);
    return setSheetWithPiece({double(row.shortSide), double(row.longSide)});
}

std::optional<CustomSheet> SheetAndPiece::chooseCustom(const QString &first, const QString &second)
{
    std::optional<CustomSheet> custom = wybierzWlasny(first, second, m_numbers);
    // A custom sheet that does not read back is passed on as 0 × 0 and still kept with a readable
    // piece; only a failed normalisation or an unreadable piece clears the sheet and drops the
    // texts.
    if (!custom || !setSheetWithPiece(custom->sheet.value_or(SheetSize()))) {
        clearSheet();
        return std::nullopt;
    }
    return custom;
}

bool SheetAndPiece::readCustom(const QString &first, const QString &second)
{
    const std::optional<SheetSize> sheet = czytajWlasny(first, second, m_numbers);
    // The sheet is cleared here because setSheetWithPiece is never reached for an unreadable box.
    if (!sheet) {
        clearSheet();
        return false;
    }
    return setSheetWithPiece(*sheet);
}

void SheetAndPiece::setGrossA(bool gross, std::optional<int> selectedA)
{
    m_series.setGrossA(gross);
    // With a B option, the custom option or none selected, the sheet stays as it was; unlike
    // chooseSeries, the selected A row is taken without the piece check.
    if (selectedA) {
        const SheetFormat &row = m_series.formatA().at(*selectedA);
        m_sheet = {double(row.shortSide), double(row.longSide)};
    }
}

NearestFormat SheetAndPiece::findNearest(const QString &bleed, const QString &gutter)
{
    // The search reads the piece from its label texts, not from its numeric sides.
    const NearestFormat found =
        findNearestFormat(m_piece.shortText, m_piece.longText, m_series, m_numbers, bleed, gutter);
    // Any other outcome leaves the current sheet as it was.
    if (found.outcome == NearestFormat::Outcome::Found)
        m_sheet = {double(found.sheet.shortSide), double(found.sheet.longSide)};
    return found;
}

ImpositionInput SheetAndPiece::impositionInput() const
{
    // Only the sheet, piece and grain are filled; the other fields keep their defaults.
    ImpositionInput input;
    input.arkuszSz = m_sheet.shortSide;
    input.arkuszWs = m_sheet.longSide;
    input.uzytekSz = m_piece.shortSide;
    input.uzytekWs = m_piece.longSide;
    input.grain = m_grain;
    return input;
}

} // namespace tiskal
