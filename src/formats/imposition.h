#pragma once
// Paper formats and imposition: how many pieces of a printed product fit on a press sheet.
//
// The formats window reads its controls into plain inputs and writes the results back:
// formatUzytku() turns the final (trimmed) format and the folding into the flat piece size,
// written into the "format użytku:" labels, and the grain code of the folding. liczUzytki()
// takes the current sheet (sheetformats.h), the margin texts, the piece and the three
// orientation options, counts both orientations (a main grid plus a strip of turned pieces;
// with bleed b and gutter g on a piece enlarged by 2b + g and a usable area enlarged by g),
// and returns every result text, how far the results are cleared, the drawing area with its
// margin strips and the grids of boxes to draw (layoutgeometry.h). nearestformat.h finds the
// smallest standard sheet for a piece. Nothing here keeps state between runs.

#include "formats/layoutgeometry.h"
#include "shell/numbers.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tiskal {

/// The entries of the folding list, in list order.
enum class Folding {
    Plano,
    Four,
    FourAlbum,
    Eight,
    EightAlbum,
    Sixteen,
    SixteenAlbum,
    ThirtyTwo,
    ThirtyTwoAlbum,
};

/// "plano", "4", "4 album", … "32 album".
QStringList foldingEntries();

/// "dłuższym bokiem do dłuższego" or "dłuższym bokiem do krótszego".
QString orientationText(Orientation orientation);
/// Shown instead of the orientation when both orientations give the same total.
inline const QString indifferentText = QStringLiteral("położenie obojętne");

/// The flat piece, short side first.
struct Piece
{
    /// The texts of the two "format użytku:" labels.
    QString shortText;
    QString longText;
    /// The sides as read back from those texts.
    double shortSide = 0;
    double longSide = 0;
    /// The grain code of a folded entry: the orientation that puts the grain right. No value
    /// for "plano", which leaves the last code in force.
    std::optional<Orientation> grain;
};

/// The piece of a final format (two texts in either order) folded as `folding`. No value when
/// either text holds no number: then nothing changes. A piece side that plain number text can
/// only write with an exponent (1E+15 mm and more, below 1E-05 mm) gives the texts "-" and
/// the sides 0, which clear the results.
std::optional<Piece> formatUzytku(const QString &formatSz, const QString &formatWs, Folding folding,
                                  const NumberFormat &numbers);

struct ImpositionInput
{
    /// The current sheet in mm, short side first; 0 while unset.
    double arkuszSz = 0;
    double arkuszWs = 0;
    /// The texts of the margin boxes: taken off the sheet's short and long side. Empty is 0.
    QString marginShort;
    QString marginLong;
    double uzytekSz = 0;
    double uzytekWs = 0;
    Folding folding = Folding::Plano;
    /// kierunekWlokien; unset counts as orientation 2.
    std::optional<Orientation> grain;
    /// "dłuższy bok do dłuższego"; counts only with "plano".
    bool longToLong = false;
    /// "włókna odpowiednio" for a folded entry, "krótszy bok do dłuższego" for "plano".
    bool matched = false;
    /// "wszystkie w jednym kierunku": no strip of turned pieces.
    bool oneDirection = false;
    /// The texts of the bleed box (added to each edge of every piece) and the gutter box (the
    /// gap between neighbouring pieces), mm. Empty is 0; both 0 is the imposition without them.
    QString bleed;
    QString gutter;
};

/// How a run of liczUzytki() ended.
enum class ImpositionEnd {
    Computed,
    /// Invalid sizes or margins that use up a side: the results and the drawing are cleared,
    /// the area is reset and the strips and the warning are hidden.
    ClearedAll,
    /// A margin, bleed or gutter that is no number, a negative bleed or gutter, or a failed
    /// step: the results and the drawing are cleared;
    /// the area, the strips and the warning stay as they are.
    ClearedResults,
    /// The piece does not fit in the chosen orientation: "Nie mieści się" and no results.
    DoesNotFit,
};

/// The texts of the result labels, each "-" when there is no result.
struct ImpositionTexts
{
    QString lblpowuż = noValue;
    QString lblilea = noValue;
    QString lblileb = noValue;
    QString lblzosta = noValue;
    QString lblzostb = noValue;
    QString lblile = noValue;
    QString lblodpad = noValue;
    QString lbldod = noValue;
    QString lbljakuł = noValue;

    friend bool operator==(const ImpositionTexts &, const ImpositionTexts &) = default;
};

struct Imposition
{
    ImpositionEnd end = ImpositionEnd::ClearedResults;
    ImpositionTexts texts;
    /// The area's size and strips to set; no value leaves them as they are.
    std::optional<DrawingArea> area;
    /// Whether "Nie mieści się" shows; no value leaves it as it is.
    std::optional<bool> warning;
    /// The pieces to draw on the emptied area.
    PieceLayout layout;
    /// The chosen orientation and its counts (for a computed run).
    Orientation orientation = Orientation::LongToLong;
    PieceCount count;
};

/// Counts one orientation on a usable area of usableShort × usableLong. A strip with no rows
/// or no columns is no strip.
PieceCount countPieces(Orientation orientation, double usableShort, double usableLong, double pieceShort,
                       double pieceLong, bool oneDirection);

/// The imposition of the piece on the current sheet.
Imposition liczUzytki(const ImpositionInput &input, const NumberFormat &numbers);

/// The value of a bleed or gutter box: empty is 0; no value for text that is no number and
/// for a negative value.
std::optional<double> bleedOrGutter(const QString &text, const NumberFormat &numbers);

/// A number as the result lines write it next to "plus" and in the usable area: a blank before
/// it when it is not negative, a decimal point whatever the locale (" 207.5", "-3").
QString blankPrefixed(double value);

} // namespace tiskal
