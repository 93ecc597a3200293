#include "formats/imposition.h"

#include "formats/counting.h"

#include <cmath>
#include <utility>

namespace tiskal {

namespace {

// Pieces and sheets of 9 mm or less are not worth imposing.
constexpr double smallestSide = 9;

struct Unfolded
{
    double x;
    double y;
    std::optional<Orientation> grain;
};

Unfolded unfold(Folding folding, double fs, double fl)
{
    constexpr auto one = Orientation::LongToLong;
    constexpr auto two = Orientation::LongToShort;
    switch (folding) {
    case Folding::Plano:
        return {fs, fl, std::nullopt};
    case Folding::Four:
        return {2 * fs, fl, two};
    case Folding::FourAlbum:
        return {2 * fl, fs, two};
    case Folding::Eight:
        return {2 * fs, 2 * fl, one};
    case Folding::EightAlbum:
        return {2 * fs, 2 * fl, two};
    case Folding::Sixteen:
        return {4 * fs, 2 * fl, two};
    case Folding::SixteenAlbum:
        return {4 * fs, 2 * fl, one};
    case Folding::ThirtyTwo:
        return {4 * fl, 4 * fs, one};
    case Folding::ThirtyTwoAlbum:
        return {4 * fl, 4 * fs, two};
    }
    return {fs, fl, std::nullopt};
}

QString twoLine(const QString &first, const QString &second)
{
    return first + u'\r' + u'(' + second + u')';
}

// The leftover texts along the short and the long side, measured on the whole sheet.
struct Leftovers
{
    QString alongShort;
    QString alongLong;
};

class LeftoverWriter
{
public:
    explicit LeftoverWriter(const NumberFormat &numbers)
        : m_numbers(numbers)
    {
    }

    bool failed() const { return m_failed; }

    QString plain(double value) const { return plainNumber(value, m_numbers); }

    // Whole(v): rounded half to even into 16 bits; an overflow fails the run.
    QString whole(double value)
    {
        const std::optional<qint16> rounded = roundToInt16(value);
        if (!rounded) {
            m_failed = true;
            return QString();
        }
        return plain(*rounded);
    }

    // Two leftovers of one side, the smaller first: `a` as it is, `b` already whole.
    QString smallerFirst(double a, double b)
    {
        const std::optional<qint16> wholeB = roundToInt16(b);
        if (!wholeB) {
            m_failed = true;
            return QString();
        }
        return a > *wholeB ? twoLine(plain(*wholeB), whole(a)) : twoLine(plain(a), plain(*wholeB));
    }

private:
    const NumberFormat &m_numbers;
    bool m_failed = false;
};

Leftovers leftovers(Orientation orientation, const PieceCount &k, double Ss, double Sl, double Ps, double Pl,
                    LeftoverWriter &writer)
{
    // A leftover that is 0 up to rounding noise is 0: 23 pieces of 18,3 leave nothing of 420,9.
    const auto alongShort = [Ss](double value) { return withoutNoise(value, Ss); };
    const auto alongLong = [Sl](double value) { return withoutNoise(value, Sl); };
    Leftovers text;
    if (orientation == Orientation::LongToLong) {
        const double a = alongShort(Ss - k.n * Ps);
        text.alongShort = k.r > 0 ? writer.smallerFirst(a, Ss - k.r * Pl) : writer.plain(a);
        const double b = alongLong(Sl - k.m * Pl - k.c * Ps);
        text.alongLong = k.n * Ps > k.r * Pl && k.c > 0
                             ? twoLine(writer.plain(b), writer.whole(Sl - k.m * Pl))
                             : writer.plain(b);
    } else {
        const double a = alongShort(Ss - k.n * Pl - k.r * Ps);
        text.alongShort = k.m * Ps > k.c * Pl && k.r > 0
                              ? twoLine(writer.plain(a), writer.whole(Ss - k.n * Pl))
                              : writer.plain(a);
        const double b = alongLong(Sl - k.m * Ps);
        text.alongLong = k.c > 0 ? writer.smallerFirst(b, Sl - k.c * Pl) : writer.plain(b);
    }
    return text;
}

Imposition clearedAll()
{
    Imposition result;
    result.end = ImpositionEnd::ClearedAll;
    result.area = DrawingArea();
    result.warning = false;
    return result;
}

std::optional<double> marginOf(const QString &text, const NumberFormat &numbers)
{
    if (text.isEmpty())
        return 0.0;
    return parseNumber(text, numbers);
}

} // namespace

QStringList foldingEntries()
{
    return {QStringLiteral("plano"),    QStringLiteral("4"),       QStringLiteral("4 album"),
            QStringLiteral("8"),        QStringLiteral("8 album"), QStringLiteral("16"),
            QStringLiteral("16 album"), QStringLiteral("32"),      QStringLiteral("32 album")};
}

QString orientationText(Orientation orientation)
{
    return orientation == Orientation::LongToLong ? QStringLiteral("dłuższym bokiem do dłuższego")
                                                  : QStringLiteral("dłuższym bokiem do krótszego");
}

std::optional<double> bleedOrGutter(const QString &text, const NumberFormat &numbers)
{
    const std::optional<double> value = marginOf(text, numbers);
    if (!value || *value < 0)
        return std::nullopt;
    return value;
}

QString blankPrefixed(double value)
{
    return (value < 0 ? QString() : QStringLiteral(" ")) + plainNumber(value, NumberFormat::c());
}

std::optional<Piece> formatUzytku(const QString &formatSz, const QString &formatWs, Folding folding,
                                  const NumberFormat &numbers)
{
    const std::optional<double> a = parseNumber(formatSz, numbers);
    const std::optional<double> b = parseNumber(formatWs, numbers);
    if (!a || !b)
        return std::nullopt;
    const Unfolded flat = unfold(folding, std::min(*a, *b), std::max(*a, *b));

    // The sides are what the labels show, read back from their texts.
    Piece piece{plainNumber(flat.x, numbers), plainNumber(flat.y, numbers), 0, 0, flat.grain};
    const std::optional<double> x = parseNumber(piece.shortText, numbers);
    const std::optional<double> y = parseNumber(piece.longText, numbers);
    if (!x || !y) {
        // A side of 1E+15 mm or more, or below 1E-05 mm, has no text that reads back as a
        // number: the piece has no value, and the results are cleared rather than left from
        // the previous piece.
        return Piece{noValue, noValue, 0, 0, std::nullopt};
    }
    piece.shortSide = *x;
    piece.longSide = *y;
    if (piece.shortSide > piece.longSide) {
        std::swap(piece.shortText, piece.longText);
        std::swap(piece.shortSide, piece.longSide);
    }
    return piece;
}

PieceCount countPieces(Orientation orientation, double usableShort, double usableLong, double pieceShort,
                       double pieceLong, bool oneDirection)
{
    PieceCount k;
    if (orientation == Orientation::LongToLong) {
        k.n = timesFitting(usableShort, pieceShort);
        k.m = timesFitting(usableLong, pieceLong);
        if (!oneDirection && k.n > 0) {
            k.c = timesFitting(usableLong - k.m * pieceLong, pieceShort);
            if (k.c > 0 && k.m > 0)
                k.r = timesFitting(usableShort, pieceLong);
        }
    } else {
        k.n = timesFitting(usableShort, pieceLong);
        k.m = timesFitting(usableLong, pieceShort);
        if (!oneDirection && k.n > 0) {
            k.r = timesFitting(usableShort - k.n * pieceLong, pieceShort);
            if (k.r > 0 && k.m > 0)
                k.c = timesFitting(usableLong, pieceLong);
        }
    }
    // Columns without rows (or rows without columns) place no piece: they must neither show in
    // the strip line nor take room from the leftovers.
    if (k.c <= 0 || k.r <= 0) {
        k.c = 0;
        k.r = 0;
    }
    return k;
}

Imposition liczUzytki(const ImpositionInput &input, const NumberFormat &numbers)
{
    Imposition result;
    const std::optional<double> Ms = marginOf(input.marginShort, numbers);
    const std::optional<double> Ml = marginOf(input.marginLong, numbers);
    const std::optional<double> bleed = bleedOrGutter(input.bleed, numbers);
    const std::optional<double> gutter = bleedOrGutter(input.gutter, numbers);
    if (!Ms || !Ml || !bleed || !gutter)
        return result;
    const double Ss = input.arkuszSz;
    const double Sl = input.arkuszWs;
    const double Ps = input.uzytekSz;
    const double Pl = input.uzytekWs;
    const double Us = Ss - *Ms;
    const double Ul = Sl - *Ml;
    if (Ss <= smallestSide || Sl <= smallestSide || Ps <= smallestSide || Pl <= smallestSide || *Ms < 0 ||
        *Ml < 0)
        return clearedAll();
    if (Us <= 0 || Ul <= 0)
        return clearedAll();

    const std::optional<DrawingArea> area = sizeDrawingArea(Ss, Sl, *Ms, *Ml);
    if (!area)
        return result;
    result.area = area;

    // Bleed and gutter: n pieces in a row take n·(P + 2b) + (n − 1)·g, so n pieces of P + 2b + g
    // fit into U + g. Counting and the leftovers work on these enlarged sizes, and the leftovers
    // then come out as the real free paper; whether one piece fits is tested on the real sizes
    // (below).
    const double g = *gutter;
    const double Pbs = Ps + 2 * *bleed;
    const double Pbl = Pl + 2 * *bleed;
    const double Pgs = Pbs + g;
    const double Pgl = Pbl + g;
    const double Ugs = Us + g;
    const double Ugl = Ul + g;

    std::optional<Orientation> forced;
    if (input.folding == Folding::Plano) {
        if (input.longToLong)
            forced = Orientation::LongToLong;
        else if (input.matched)
            forced = Orientation::LongToShort;
    } else if (input.matched) {
        forced = input.grain.value_or(Orientation::LongToShort);
    }
    bool indifferent = false;
    Orientation orientation = forced.value_or(Orientation::LongToLong);
    // The count of the chosen orientation, when choosing it counted both.
    std::optional<PieceCount> counted;
    if (!forced) {
        const PieceCount one = countPieces(Orientation::LongToLong, Ugs, Ugl, Pgs, Pgl, input.oneDirection);
        const PieceCount two = countPieces(Orientation::LongToShort, Ugs, Ugl, Pgs, Pgl, input.oneDirection);
        if (one.total() > two.total()) {
            orientation = Orientation::LongToLong;
        } else if (two.total() > one.total()) {
            orientation = Orientation::LongToShort;
        } else {
            indifferent = true;
            orientation = one.extra() == 0 ? Orientation::LongToLong : Orientation::LongToShort;
        }
        counted = orientation == Orientation::LongToLong ? one : two;
    }
    result.orientation = orientation;

    // A side equal to the usable side fits, counted as the pieces are. One piece needs no
    // gutter, so the test is on the real values: with the gutter added to both sides, a gutter
    // far larger than the sheet would swallow the difference and let any piece fit.
    const bool fits = orientation == Orientation::LongToLong ? fitsOnce(Us, Pbs) && fitsOnce(Ul, Pbl)
                                                             : fitsOnce(Us, Pbl) && fitsOnce(Ul, Pbs);
    if (!fits) {
        result.end = ImpositionEnd::DoesNotFit;
        result.warning = true;
        return result;
    }
    result.warning = false;

    const PieceCount k =
        counted ? *counted : countPieces(orientation, Ugs, Ugl, Pgs, Pgl, input.oneDirection);
    const double total = k.total();
    const auto twips = [&](double pieceShort, double pieceLong) {
        return pieceSizeInTwips(area->size, Us, Ul, pieceShort, pieceLong, numbers);
    };
    // Without bleed the piece is the trimmed piece, without gutter the pitch is the piece.
    const std::optional<QSizeF> trimmed = twips(Ps, Pl);
    const std::optional<QSizeF> piece = *bleed == 0 ? trimmed : twips(Pbs, Pbl);
    const std::optional<QSizeF> pitch = g == 0 ? piece : twips(Pgs, Pgl);
    if (!trimmed || !piece || !pitch || !std::isfinite(total) || total <= 0)
        return result;
    LeftoverWriter writer(numbers);
    const Leftovers left = leftovers(orientation, k, Ss + g, Sl + g, Pgs, Pgl, writer);
    // Pieces that cover the sheet exactly leave no waste, not a rounding noise shown as "-0,0".
    const double sheetArea = (Ss * Sl) / 100;
    const double waste = withoutNoise(sheetArea - (Ps * Pl * total) / 100, sheetArea) / total;
    if (writer.failed() || !std::isfinite(waste))
        return result;

    ImpositionTexts &texts = result.texts;
    texts.lblpowuż = blankPrefixed(Us) + QStringLiteral(" × ") + blankPrefixed(Ul);
    texts.lblzosta = left.alongShort;
    texts.lblzostb = left.alongLong;
    texts.lbljakuł = indifferent ? indifferentText : orientationText(orientation);
    texts.lblilea = plainNumber(k.n, numbers);
    texts.lblileb = plainNumber(k.m, numbers);
    texts.lblile = plainNumber(total, numbers);
    texts.lblodpad = formatPattern(waste, u"0.0", numbers);
    texts.lbldod = QStringLiteral("plus ") + blankPrefixed(k.c) + QStringLiteral(" × ") + blankPrefixed(k.r) +
                   QStringLiteral(" = ") + blankPrefixed(k.extra());
    result.layout = layPieces(orientation, k, *piece, *pitch, *trimmed);
    result.count = k;
    result.end = ImpositionEnd::Computed;
    return result;
}

} // namespace tiskal
