// The nearest-format search against a search of every sheet of both series.

#include "checks.h"
#include "fuzzinput.h"

#include "formats/counting.h"
#include "formats/imposition.h"
#include "formats/nearestformat.h"

using namespace tiskal;
using namespace tiskal::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput in(data, size);
    const NumberFormat format = NumberFormat::polish();
    // The flag goes to setGrossA, and the reference search below reads its tables through this
    // same series, so both searches see the same A table.
    SheetSeries series;
    series.setGrossA(in.flag());
    const QString shortLabel = in.text();
    const QString longLabel = in.text();
    const QString bleedText = in.text();
    const QString gutterText = in.text();
    const NearestFormat found =
        findNearestFormat(shortLabel, longLabel, series, format, bleedText, gutterText);
    const QString detail = QStringLiteral("piece \"%1\" × \"%2\", bleed \"%3\", gutter \"%4\", gross A %5")
                               .arg(shortLabel, longLabel, bleedText, gutterText)
                               .arg(series.grossA());

    // The reference reads the labels, bleed and gutter on its own, without going through the
    // search under test.
    const std::optional<double> Ps = parseNumber(shortLabel, format);
    const std::optional<double> Pl = parseNumber(longLabel, format);
    const std::optional<double> bleed = bleedOrGutter(bleedText, format);
    const std::optional<double> gutter = bleedOrGutter(gutterText, format);
    // A missing number is checked before any side's sign, so a label that is no number never
    // counts as a bad piece.
    if (!Ps || !Pl || !bleed || !gutter) {
        check(found.outcome == NearestFormat::Outcome::NoNumber,
              "a label without a number, or a bad bleed or gutter, ends the search", detail);
        return 0;
    }
    // A side of 0 or less ends the search as a bad piece, and its message must match
    // badPieceMessage().
    if (*Ps <= 0 || *Pl <= 0) {
        check(found.outcome == NearestFormat::Outcome::BadPiece && found.message() == badPieceMessage(),
              "a piece side of 0 or less is a bad piece", detail);
        return 0;
    }

    // Every sheet of both series that holds the piece with its bleed long side along long side,
    // up to the rounding noise the counting allows; the gutter takes no room around one piece.
    // The smallest by area wins.
    std::optional<NearestFormat> best;
    for (const SheetSeriesName name : {SheetSeriesName::A, SheetSeriesName::B}) {
        const SeriesTable &table = name == SheetSeriesName::A ? series.formatA() : series.formatB();
        for (int i = 0; i < seriesRows; ++i) {
            const SheetFormat &sheet = table.at(i);
            // Bleed adds to both edges: a 210 side with bleed 3 needs 216 on the sheet; only short
            // against short and long against long is tried.
            if (!fitsOnce(sheet.shortSide, *Ps + 2 * *bleed) || !fitsOnce(sheet.longSide, *Pl + 2 * *bleed))
                continue;
            const double area = double(sheet.shortSide) * sheet.longSide;
            // The comparison is strict, so among sheets of equal area the first met wins, with A
            // before B and lower rows first.
            if (!best || area < double(best->sheet.shortSide) * best->sheet.longSide) {
                best = NearestFormat();
                best->series = name;
                best->index = i;
                best->sheet = sheet;
            }
        }
    }
    // When no sheet of either series holds the enlarged piece, the outcome must be TooLarge with
    // the matching message.
    if (!best) {
        check(found.outcome == NearestFormat::Outcome::TooLarge && found.message() == pieceTooLargeMessage(),
              "a piece no sheet holds is too large", detail);
        return 0;
    }
    check(found.outcome == NearestFormat::Outcome::Found, "a piece some sheet holds finds a sheet", detail);
    // The series, the row index and the sheet itself must all match the reference's choice.
    check(found.series == best->series && found.index == best->index && found.sheet == best->sheet,
          "the nearest format is the smallest sheet of both series that holds the piece",
          detail + QStringLiteral(": found %1%2, expected %3%4")
                       .arg(found.series == SheetSeriesName::A ? u'A' : u'B')
                       .arg(found.index)
                       .arg(best->series == SheetSeriesName::A ? u'A' : u'B')
                       .arg(best->index));
    // The piece sides reported are the plain label values, without the bleed added.
    check(found.pieceShort == *Ps && found.pieceLong == *Pl, "the search reads the piece from the labels",
          detail);
    return 0;
}
