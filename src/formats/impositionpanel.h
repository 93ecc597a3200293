#pragma once
// The right side of the formats window: the usable area, the scale drawing with its margin
// strips, the orientation text with the "Nie mieści się" warning, and the result labels with
// their legend. It shows what liczUzytki() returns and clears itself; it computes nothing.

#include "formats/imposition.h"

#include <QWidget>

class QLabel;

namespace tiskal {

class ArrowPicture;
class LayoutView;
class ShapeBox;
class TwoLineLabel;

class ImpositionPanel : public QWidget
{
    Q_OBJECT

public:
    explicit ImpositionPanel(QWidget *parent = nullptr);

    /// Writes the result texts, empties the drawing, sets the area, its strips and the warning
    /// as far as the result says, and draws the pieces.
    void showImposition(const Imposition &imposition);
    /// czyscWyniki: every result "-" and the drawing empty; the area's size, the strips and the
    /// warning stay.
    void clearResults();
    /// Empties the drawing and gives the area its default size, 2828 × 2000 twips.
    void resetArea();

    QLabel *Label13 = nullptr;
    QLabel *lblpowuż = nullptr;
    LayoutView *pic1 = nullptr;
    ShapeBox *Shape5 = nullptr;
    ShapeBox *Shape6 = nullptr;
    QLabel *lbljakuł = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label14 = nullptr;
    QLabel *Label15 = nullptr;
    ArrowPicture *Image3 = nullptr;
    QLabel *lblileb = nullptr;
    QLabel *Label7 = nullptr;
    ShapeBox *Shape3 = nullptr;
    ShapeBox *Shape4 = nullptr;
    TwoLineLabel *lblzostb = nullptr;
    QLabel *Label6 = nullptr;
    ArrowPicture *Image4 = nullptr;
    QLabel *lblilea = nullptr;
    QLabel *Label8 = nullptr;
    ShapeBox *Shape1 = nullptr;
    ShapeBox *Shape2 = nullptr;
    TwoLineLabel *lblzosta = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *lbldod = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *lblile = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label10 = nullptr;
    QLabel *lblodpad = nullptr;

private:
    QWidget *createDrawing();
    QWidget *createLegend(ShapeBox *square, ShapeBox *strip, Qt::Orientation stripSide);
    QLayout *createResults();
    void writeTexts(const ImpositionTexts &texts);
    void setArea(const DrawingArea &area);
};

} // namespace tiskal
