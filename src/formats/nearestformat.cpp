#include "formats/nearestformat.h"

#include "formats/counting.h"
#include "formats/imposition.h"

namespace tiskal {

SearchMessage badPieceMessage()
{
    return {QStringLiteral("Coś nie gra"), QStringLiteral("Zły format użytku")};
}

SearchMessage pieceTooLargeMessage()
{
    // "No,no," without a blank is the program's established wording, kept as users know it.
    return {QStringLiteral("Przesadziłeś"),
            QStringLiteral("No,no, z takim wielkim formatem to będziesz mieć kłopoty")};
}

std::optional<SearchMessage> NearestFormat::message() const
{
    switch (outcome) {
    case Outcome::BadPiece:
        return badPieceMessage();
    case Outcome::TooLarge:
        return pieceTooLargeMessage();
    case Outcome::NoNumber:
    case Outcome::Found:
        break;
    }
    return std::nullopt;
}

NearestFormat findNearestFormat(const QString &shortLabel, const QString &longLabel,
                                const SheetSeries &series, const NumberFormat &numbers, const QString &bleed,
                                const QString &gutter)
{
    NearestFormat result;
    const std::optional<double> Ps = parseNumber(shortLabel, numbers);
    const std::optional<double> Pl = parseNumber(longLabel, numbers);
    const std::optional<double> b = bleedOrGutter(bleed, numbers);
    const std::optional<double> g = bleedOrGutter(gutter, numbers);
    if (!Ps || !Pl || !b || !g)
        return result;
    result.pieceShort = *Ps;
    result.pieceLong = *Pl;
    if (*Ps <= 0 || *Pl <= 0) {
        result.outcome = NearestFormat::Outcome::BadPiece;
        return result;
    }

    // A sheet side holds a piece side when the piece with its bleed fits into it once, tested
    // as the imposition tests it. One piece needs no gutter: the gutter is only checked above,
    // and added to both sides a gutter far larger than the sheet would let any piece fit.
    const auto holds = [bleedMm = *b](double sheetSide, double pieceSide) {
        return fitsOnce(sheetSide, pieceSide + 2 * bleedMm);
    };
    const SeriesTable &tableB = series.formatB();
    int i = seriesRows - 1;
    while (i >= 0 && !holds(tableB.at(i).shortSide, *Ps))
        --i;
    while (i >= 0 && !holds(tableB.at(i).longSide, *Pl))
        --i;
    if (i < 0) {
        result.outcome = NearestFormat::Outcome::TooLarge;
        return result;
    }
    // The A sheet of the same index is smaller than the B sheet found and larger than the one
    // after it, so preferring it when it holds the piece gives the smallest sheet of both.
    const SheetFormat &a = series.formatA().at(i);
    const bool aHolds = holds(a.shortSide, *Ps) && holds(a.longSide, *Pl);
    result.outcome = NearestFormat::Outcome::Found;
    result.series = aHolds ? SheetSeriesName::A : SheetSeriesName::B;
    result.index = i;
    result.sheet = aHolds ? a : tableB.at(i);
    return result;
}

} // namespace tiskal
