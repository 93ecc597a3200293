#pragma once
// The smallest standard sheet that holds one piece lying long side along long side: the B
// series is searched from its smallest sheet up, first for the short side and then, from the
// sheet found, for the long side; the A sheet of the same index wins when it holds the piece
// too. Margins do not count; bleed does, as in the imposition, and the gutter does not, since
// one piece has no neighbour.

#include "formats/sheetformats.h"
#include "shell/numbers.h"

#include <QString>

namespace tiskal {

/// A message box of the search: its title and text.
struct SearchMessage
{
    QString title;
    QString text;

    friend bool operator==(const SearchMessage &, const SearchMessage &) = default;
};

/// "Zły format użytku" under "Coś nie gra": a piece side of 0 or less.
SearchMessage badPieceMessage();
/// "No,no, z takim wielkim formatem to będziesz mieć kłopoty" under "Przesadziłeś".
SearchMessage pieceTooLargeMessage();

enum class SheetSeriesName { A, B };

struct NearestFormat
{
    enum class Outcome {
        /// A piece label holds no number: the search ends without a word.
        NoNumber,
        /// A piece side of 0 or less.
        BadPiece,
        /// No B sheet holds the piece.
        TooLarge,
        Found,
    };

    Outcome outcome = Outcome::NoNumber;
    /// The piece as read from the labels (set from BadPiece on).
    double pieceShort = 0;
    double pieceLong = 0;
    /// The sheet found: its series, row and size.
    SheetSeriesName series = SheetSeriesName::B;
    int index = -1;
    SheetFormat sheet;

    /// The message to show, for BadPiece and TooLarge.
    std::optional<SearchMessage> message() const;
};

/// Searches `series` (the window's active A table and the B table) for the piece shown in the
/// two "format użytku:" labels. With the texts of the bleed and gutter boxes a sheet holds the
/// piece with its bleed, tested as the imposition tests one piece (the gutter takes no room
/// around one piece); a bleed or gutter that is no number or negative ends the search without
/// a word, like a label without a number.
NearestFormat findNearestFormat(const QString &shortLabel, const QString &longLabel,
                                const SheetSeries &series, const NumberFormat &numbers,
                                const QString &bleed = QString(), const QString &gutter = QString());

} // namespace tiskal
