/*
 * Builds the panel's widgets once in the constructor and afterwards only refreshes them. There are
 * three parts: the usable-area line, a fixed-size drawing whose children are placed by hand from
 * window twips, and a grid of result labels with their legends. showImposition writes the texts
 * and empties the drawing. It then resizes the area and its margin strips and shows or hides the
 * warning, each only when the result carries that part, and hands the piece layout to the
 * LayoutView last. clearResults and resetArea each undo only part of that: the texts and pieces,
 * or the pieces and the area's size.
 */
#include "formats/impositionpanel.h"

#include "formats/formatswidgets.h"
#include "formats/layoutpainter.h"
#include "shell/controls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace tiskal {

namespace {

// Used for the warning and the piece total, so those two stand out from the plain labels.
QFont boldFont(const QWidget *widget)
{
    QFont font = widget->font();
    font.setBold(true);
    font.setPointSizeF(9.75);
    return font;
}

// The drawing's controls stand at fixed places measured in twips from the area's top-left
// corner; these are those places on the window.
constexpr int orientationTop = 2840;
constexpr int orientationWidth = 2775;
constexpr int warningLeft = 4800;
constexpr int warningWidth = 1815;
constexpr int drawingWidth = 7350 - 4200;

// Rounds through twipsToPixel and keeps the result between 0 and QWIDGETSIZE_MAX, so a negative or
// huge area size cannot reach setGeometry.
int pixels(double twipsValue)
{
    return std::clamp(twipsToPixel(twipsValue), 0, QWIDGETSIZE_MAX);
}

// A rectangle in window twips as a widget geometry within the drawing.
QRect drawingGeometry(const QRectF &rect)
{
    // Both edges are rounded and the size is taken as their difference, rather than rounding the
    // size itself, so a strip ends on the pixel its right edge rounds to; a rect at areaLeft,
    // areaTop starts at (0, 0).
    const int left = twipsToPixel(rect.left() - areaLeft);
    const int top = twipsToPixel(rect.top() - areaTop);
    // A strip whose edges round to the same pixel still gets one pixel.
    const int width = std::max(1, twipsToPixel(rect.right() - areaLeft) - left);
    const int height = std::max(1, twipsToPixel(rect.bottom() - areaTop) - top);
    return QRect(left, top, std::min(width, QWIDGETSIZE_MAX), std::min(height, QWIDGETSIZE_MAX));
}

} // namespace

ImpositionPanel::ImpositionPanel(QWidget *parent)
    : QWidget(parent)
{
    Label13 = label(QStringLiteral("powierzchnia użytkowa:"), QStringLiteral("Label13"));
    lblpowuż = label(noValue, QStringLiteral("lblpowuż"));
    auto *area = new QHBoxLayout;
    area->addWidget(Label13);
    area->addWidget(lblpowuż, 1);
    // Label13 keeps its natural width, so lblpowuż, added with stretch 1, takes the rest of the
    // line.
    Label13->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(area);
    layout->addWidget(createDrawing());
    layout->addLayout(createResults());
    layout->addStretch();

    // The window has a fixed size: a long result is cut rather than widening it. The panel is
    // wide enough for the drawing and for the longest usable area four-character boxes give.
    for (QLabel *result : {lblpowuż, lbldod, lblile, lblodpad})
        result->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The area line's width is the caption, the layout's spacing and a sample of the widest value
    // expected; the panel takes the larger of this and the drawing's width.
    const int areaLine = Label13->sizeHint().width() + area->spacing() +
                         lblpowuż->fontMetrics().horizontalAdvance(QStringLiteral(" 9988.5 ×  9988.5"));
    setFixedWidth(std::max(twips(drawingWidth), areaLine));
}

QWidget *ImpositionPanel::createDrawing()
{
    auto *drawing = named(new QWidget, QStringLiteral("drawing"));
    pic1 = named(new LayoutView(drawing), QStringLiteral("pic1"));
    Shape5 = named(new ShapeBox(areaBackground, drawing), QStringLiteral("Shape5"));
    Shape6 = named(new ShapeBox(areaBackground, drawing), QStringLiteral("Shape6"));
    lbljakuł = named(new QLabel(noValue, drawing), QStringLiteral("lbljakuł"));
    lbljakuł->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1 = named(new QLabel(QStringLiteral("Nie mieści się"), drawing), QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setFont(boldFont(Label1));
    Label1->setAttribute(Qt::WA_TranslucentBackground);

    // Each position goes through twips() on its own before the difference is taken. The label row
    // sits at orientationTop below the area, and its bottom sets the drawing's height.
    const int labelTop = twips(orientationTop) - twips(int(areaTop));
    const int labelHeight = Label1->sizeHint().height();
    lbljakuł->setGeometry(0, labelTop, twips(orientationWidth), labelHeight);
    // The warning's window left less areaLeft, the same offset drawingGeometry applies to the
    // strips.
    Label1->setGeometry(twips(warningLeft) - twips(int(areaLeft)), labelTop, twips(warningWidth),
                        labelHeight);
    drawing->setFixedSize(twips(drawingWidth), labelTop + labelHeight);

    // A default DrawingArea gives pic1 the 2828 × 2000 twip area and the strips their design
    // places; the strips and the warning then stay hidden until a result shows them.
    const DrawingArea initial;
    setArea(initial);
    Shape5->hide();
    Shape6->hide();
    Label1->hide();
    // Puts the warning above pic1 and the strips, so it is painted over the drawing; its
    // translucent background leaves the pieces visible around the text.
    Label1->raise();
    return drawing;
}

QWidget *ImpositionPanel::createLegend(ShapeBox *square, ShapeBox *strip, Qt::Orientation stripSide)
{
    // A light-yellow piece with the olive leftover beside it or below it.
    auto *legend = new QWidget;
    constexpr int side = 11;
    constexpr int stripWidth = 5;
    square->setParent(legend);
    strip->setParent(legend);
    square->setGeometry(0, 2, side, side);
    // Horizontal puts the strip at x = side − 1 = 10, over the square's last column; otherwise it
    // starts at y = side + 1 = 12, the square's last row (2 + 11 − 1), so the two shapes always
    // touch.
    if (stripSide == Qt::Horizontal)
        strip->setGeometry(side - 1, 2, stripWidth, side);
    else
        strip->setGeometry(0, side + 1, side, stripWidth);
    // 16 × 18 pixels holds either arrangement: the strip reaches x = 14 or y = 16.
    legend->setFixedSize(side + stripWidth, side + stripWidth + 2);
    return legend;
}

// Grid columns: 0 arrow, 1 count, 2 unit, 3 an empty spacer, 4 legend, 5 leftover, 6 unit, and 7 a
// stretching column that keeps the others at their minimum widths. Row 1 holds the horizontal
// arrow's results, row 2 the vertical's.
QLayout *ImpositionPanel::createResults()
{
    Label14 = label(QStringLiteral("użytki:"), QStringLiteral("Label14"));
    Label15 = label(QStringLiteral("marginesy:"), QStringLiteral("Label15"));

    Image3 = named(new ArrowPicture(Qt::Horizontal), QStringLiteral("Image3"));
    lblileb = label(noValue, QStringLiteral("lblileb"));
    Label7 = label(QStringLiteral("szt."), QStringLiteral("Label7"));
    Shape3 = named(new ShapeBox(pieceFill), QStringLiteral("Shape3"));
    Shape4 = named(new ShapeBox(areaBackground), QStringLiteral("Shape4"));
    lblzostb = named(new TwoLineLabel(noValue), QStringLiteral("lblzostb"));
    Label6 = label(QStringLiteral("mm"), QStringLiteral("Label6"));

    Image4 = named(new ArrowPicture(Qt::Vertical), QStringLiteral("Image4"));
    lblilea = label(noValue, QStringLiteral("lblilea"));
    Label8 = label(QStringLiteral("szt."), QStringLiteral("Label8"));
    Shape1 = named(new ShapeBox(pieceFill), QStringLiteral("Shape1"));
    Shape2 = named(new ShapeBox(areaBackground), QStringLiteral("Shape2"));
    lblzosta = named(new TwoLineLabel(noValue), QStringLiteral("lblzosta"));
    Label5 = label(QStringLiteral("mm"), QStringLiteral("Label5"));

    lbldod = label(noValue, QStringLiteral("lbldod"));
    Label3 = label(QStringLiteral("użytków:"), QStringLiteral("Label3"));
    lblile = label(noValue, QStringLiteral("lblile"));
    Label3->setFont(boldFont(Label3));
    lblile->setFont(boldFont(lblile));

    // "odpad w cm² / użytek:": the small "2" stands in the blanks after "cm", a little above
    // the line.
    Label4 = label(QStringLiteral("odpad w cm    / użytek:"), QStringLiteral("Label4"));
    // The top margin lowers Label4's own text while Label10, its child at y = 0, stays at the top,
    // which lifts the "2". Its x is the width of "odpad w cm" plus one pixel, measured in Label4's
    // font, so it lands in the blanks.
    Label4->setContentsMargins(0, twips(45), 0, 0);
    Label4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label10 = named(new QLabel(QStringLiteral("2"), Label4), QStringLiteral("Label10"));
    setExponentType(Label10);
    Label10->move(Label4->fontMetrics().horizontalAdvance(QStringLiteral("odpad w cm")) + 1, 0);
    lblodpad = label(noValue, QStringLiteral("lblodpad"));

    for (QLabel *result :
         {lblileb, lblilea, static_cast<QLabel *>(lblzostb), static_cast<QLabel *>(lblzosta)})
        result->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Room for two lines, so a two-line leftover does not move the rows.
    for (TwoLineLabel *leftover : {lblzostb, lblzosta})
        leftover->setMinimumHeight(2 * leftover->fontMetrics().height());

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(twips(60));
    grid->setVerticalSpacing(0);
    grid->addWidget(Label14, 0, 0, 1, 3);
    grid->addWidget(Label15, 0, 4, 1, 3);
    grid->addWidget(Image3, 1, 0);
    grid->addWidget(lblileb, 1, 1);
    grid->addWidget(Label7, 1, 2);
    grid->addWidget(createLegend(Shape3, Shape4, Qt::Horizontal), 1, 4);
    grid->addWidget(lblzostb, 1, 5);
    grid->addWidget(Label6, 1, 6);
    grid->addWidget(Image4, 2, 0);
    grid->addWidget(lblilea, 2, 1);
    grid->addWidget(Label8, 2, 2);
    grid->addWidget(createLegend(Shape1, Shape2, Qt::Vertical), 2, 4);
    grid->addWidget(lblzosta, 2, 5);
    grid->addWidget(Label5, 2, 6);
    grid->addWidget(lbldod, 3, 0, 1, 7);
    auto *total = new QHBoxLayout;
    total->setSpacing(fontMetrics().horizontalAdvance(u' '));
    total->addWidget(Label3);
    total->addWidget(lblile, 1);
    grid->addLayout(total, 4, 0, 1, 7);
    auto *waste = new QHBoxLayout;
    waste->setSpacing(fontMetrics().horizontalAdvance(u' '));
    waste->addWidget(Label4);
    waste->addWidget(lblodpad, 1);
    grid->addLayout(waste, 5, 0, 1, 7);
    // Column 1 fits five digits and column 5 five digits in parentheses, so such counts do not
    // shift the legends and units.
    grid->setColumnMinimumWidth(1, fontMetrics().horizontalAdvance(QStringLiteral("00000")));
    grid->setColumnMinimumWidth(3, twips(240));
    grid->setColumnMinimumWidth(5, fontMetrics().horizontalAdvance(QStringLiteral("(00000)")));
    grid->setColumnStretch(7, 1);
    return grid;
}

// Copies each field into its label of the same name; nothing is formatted here.
void ImpositionPanel::writeTexts(const ImpositionTexts &texts)
{
    lblpowuż->setText(texts.lblpowuż);
    lblilea->setText(texts.lblilea);
    lblileb->setText(texts.lblileb);
    lblzosta->setText(texts.lblzosta);
    lblzostb->setText(texts.lblzostb);
    lblile->setText(texts.lblile);
    lblodpad->setText(texts.lblodpad);
    lbldod->setText(texts.lbldod);
    lbljakuł->setText(texts.lbljakuł);
}

void ImpositionPanel::setArea(const DrawingArea &area)
{
    // The outline of a piece that reaches the area's far edges falls on the pixel just past
    // them; the area takes that pixel in so the outline shows.
    pic1->setGeometry(0, 0, std::min(pixels(area.size.width()) + 1, QWIDGETSIZE_MAX),
                      std::min(pixels(area.size.height()) + 1, QWIDGETSIZE_MAX));
    // Each strip's rect is in window twips; drawingGeometry shifts it by areaLeft, areaTop into
    // the drawing.
    Shape6->setGeometry(drawingGeometry(area.shortStrip.rect));
    Shape6->setVisible(area.shortStrip.visible);
    Shape5->setGeometry(drawingGeometry(area.longStrip.rect));
    Shape5->setVisible(area.longStrip.visible);
}

void ImpositionPanel::showImposition(const Imposition &imposition)
{
    writeTexts(imposition.texts);
    pic1->clearPieces();
    // A result without an area or a warning leaves the previous area, strips and warning as they
    // were; only the texts and pieces are replaced every time.
    if (imposition.area)
        setArea(*imposition.area);
    if (imposition.warning)
        Label1->setVisible(*imposition.warning);
    // The pieces are given last, to a view already at its new size.
    pic1->setPieces(imposition.layout);
}

void ImpositionPanel::clearResults()
{
    writeTexts(ImpositionTexts());
    pic1->clearPieces();
}

void ImpositionPanel::resetArea()
{
    pic1->clearPieces();
    const DrawingArea initial;
    // Only pic1 is resized, with the same one-pixel extra as setArea; the strips keep their
    // geometry and visibility and the warning its state.
    pic1->setGeometry(0, 0, pixels(initial.size.width()) + 1, pixels(initial.size.height()) + 1);
}

} // namespace tiskal
