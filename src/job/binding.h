#pragma once
// The tab "Oprawa": the thickness of the book block from its pages and the paper, and from it
// the spine and the spread of the cover. A soft cover wraps the block with a spine allowance
// and bleed; a hard cover (case) is two boards 3 mm narrower than the page and as high as the
// page with its edges, a spine strip as wide as the block and both boards, joints between them
// and the turn-in of the covering material all round.

#include "shell/numbers.h"

#include <QString>

namespace tiskal {

enum class Cover { Soft, Hard };

/// The entries of the tab "Oprawa"; only those of the chosen cover count.
struct BindingInput
{
    QString txtstron;   // pages, whole, even, >= 2
    QString txtgrubpap; // paper thickness, mm, > 0
    QString txtszerbl;  // trimmed page width, mm, > 0
    QString txtwysbl;   // trimmed page height, mm, > 0
    Cover cover = Cover::Soft;
    // Soft cover, mm, >= 0.
    QString txtdodatek; // spine allowance
    QString txtspadokl; // bleed
    // Hard cover, mm, >= 0.
    QString txttektura;    // board thickness
    QString txtrowek;      // joint
    QString txtzawiniecie; // turn-in
    QString txtkrawedz;    // edge (square) of the boards round the block
};

/// The result labels of the tab "Oprawa".
struct BindingResult
{
    QString lblblok;    // block thickness, mm, two decimals
    QString lblgrzbiet; // spine, mm, one decimal
    QString lblokladka; // the cover spread, width "×" height, mm, one decimal each
    QString lbltektura; // the board, width "×" height; empty for a soft cover

    friend bool operator==(const BindingResult &, const BindingResult &) = default;
};

/// block = pages / 2 · thickness. Soft: spine = block + allowance, cover = (2 · width + spine +
/// 2 · bleed) × (height + 2 · bleed). Hard: board = (width − 3) × (height + 2 · edge), spine =
/// block + 2 · board thickness, cover = (2 · (width − 3) + spine + 2 · joint + 2 · turn-in) ×
/// (height + 2 · edge + 2 · turn-in); a page of 3 mm or less leaves no board.
BindingResult obliczOprawe(const BindingInput &input, const NumberFormat &format);

} // namespace tiskal
