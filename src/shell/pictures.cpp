/*
 * Paints the palette buttons and the program icon with QPainter calls rather than stored bitmaps.
 * paintPaletteButton draws a bevel, then picks one of nine small pictures by index, shifting it by
 * one pixel when pressed, and restores the painter so callers keep their own state. The icon is
 * defined once as constants, a sheet and four dots, which tiskalIconImage paints at any size and
 * tiskalIconSvg writes out as SVG text, so both renderings share the same geometry and colours.
 * tiskalIcon bundles several raster sizes of the painted image.
 */
#include "shell/pictures.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace tiskal {

namespace {

const QColor face(192, 192, 192);
const QColor light(255, 255, 255);
const QColor shadow(128, 128, 128);
const QColor dark(0, 0, 0);

// Draws a raised or sunken bevel over the whole 23-pixel square: a face fill, then one-pixel outer
// edges whose light and dark sides swap when pressed. The bottom and right edges are drawn after
// the top and left ones, so the two shared corner pixels (top right and bottom left) take the
// bottom-right colour.
void paintBevel(QPainter &p, bool pressed)
{
    const int s = paletteButtonSize;
    p.fillRect(0, 0, s, s, face);
    const QColor topLeft = pressed ? dark : light;
    const QColor bottomRight = pressed ? light : dark;
    p.fillRect(0, 0, s, 1, topLeft);
    p.fillRect(0, 0, 1, s, topLeft);
    p.fillRect(0, s - 1, s, 1, bottomRight);
    p.fillRect(s - 1, 0, 1, s, bottomRight);
    // A grey inner edge deepens the shadow side: bottom and right when raised, top and left
    // when sunken.
    if (pressed) {
        p.fillRect(1, 1, s - 2, 1, shadow);
        p.fillRect(1, 1, 1, s - 2, shadow);
    } else {
        p.fillRect(1, s - 2, s - 2, 1, shadow);
        p.fillRect(s - 2, 1, 1, s - 2, shadow);
    }
}

void halftoneDots(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(dark);
    // Dots grow from left to right, as in a tone scale.
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            // The radius rises by 0.45 per column, from 0.7 in the first column to 2.05 in the
            // fourth, with centres 4.2 pixels apart.
            const qreal radius = 0.7 + col * 0.45;
            p.drawEllipse(QPointF(5 + col * 4.2, 5 + row * 4.2), radius, radius);
        }
    }
}

void inkBars(QPainter &p)
{
    const QColor colours[] = {QColor(0, 255, 255), QColor(255, 0, 255), QColor(255, 255, 0), QColor(0, 0, 0)};
    // The bars are 3 pixels high at 4-pixel steps (y 4, 8, 12, 16). fillRect ignores the pen, so
    // each bar gets a separate outline with a zero-width (cosmetic) pen.
    for (int i = 0; i < 4; ++i) {
        p.fillRect(QRectF(4, 4 + i * 4, 14, 3), colours[i]);
        p.setPen(QPen(dark, 0));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(4, 4 + i * 4, 14, 3));
    }
}

void foldedSheet(QPainter &p)
{
    p.setPen(QPen(dark, 1));
    p.setBrush(light);
    // Half-pixel coordinates put one-pixel antialiased lines on pixel centres, so they stay sharp
    // instead of spreading over two pixels.
    p.drawRect(QRectF(4.5, 5.5, 13, 11));
    QPen dashed(QColor(0, 0, 128), 1, Qt::CustomDashLine);
    dashed.setDashPattern({2, 1.5});
    p.setPen(dashed);
    p.drawLine(QPointF(11, 5.5), QPointF(11, 16.5));
}

void ruler(QPainter &p)
{
    p.setPen(QPen(dark, 1));
    p.setBrush(QColor(255, 255, 128));
    p.drawRect(QRectF(2.5, 9.5, 17, 7));
    for (int i = 0; i <= 8; ++i) {
        const qreal x = 3.5 + i * 2;
        // Ticks stand 2 pixels apart from x 3.5 to 19.5; every fourth one (i = 0, 4, 8) reaches
        // down to 13.5 instead of 11.5.
        p.drawLine(QPointF(x, 9.5), QPointF(x, i % 4 == 0 ? 13.5 : 11.5));
    }
    QFont font = p.font();
    font.setPixelSize(7);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(1, 2, 6, 7), Qt::AlignCenter, QStringLiteral("0"));
    p.drawText(QRectF(9, 2, 6, 7), Qt::AlignCenter, QStringLiteral("1"));
}

void cross(QPainter &p)
{
    p.setPen(QPen(QColor(160, 0, 0), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6, 6), QPointF(16, 16));
    p.drawLine(QPointF(16, 6), QPointF(6, 16));
}

void sheetStack(QPainter &p)
{
    p.setPen(QPen(dark, 1));
    p.setBrush(light);
    // Drawn from i = 3 down to 0, so the front sheet at the lower left is painted last and covers
    // the others, each of which lies 1.5 pixels right and 1 pixel up from the one in front of it.
    for (int i = 3; i >= 0; --i)
        p.drawRect(QRectF(4.5 + i * 1.5, 6.5 + i * -1.0 + 3, 11, 8));
}

void infoLetter(QPainter &p)
{
    p.fillRect(QRectF(4, 4, 14, 14), QColor(0, 0, 192));
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawEllipse(QPointF(11, 7.5), 1.4, 1.4);
    // The stem, with the short bar at its top left and the wider one along its bottom, forms a
    // lowercase "i" under the dot.
    p.drawRect(QRectF(9.8, 10, 2.4, 6));
    p.drawRect(QRectF(8.8, 10, 2, 1.2));
    p.drawRect(QRectF(8.8, 15, 4.4, 1.2));
}

void colourCircle(QPainter &p)
{
    // Six sectors, clockwise from the top: red, yellow, green, cyan, blue, magenta.
    const QColor sectors[] = {QColor(255, 0, 0),   QColor(255, 255, 0), QColor(0, 255, 0),
                              QColor(0, 255, 255), QColor(0, 0, 255),   QColor(255, 0, 255)};
    const QRectF circle(4.5, 4.5, 13, 13);
    p.setPen(Qt::NoPen);
    // Each pie covers 60 degrees and starts 60 degrees further clockwise than the one before, so
    // the six together tile the whole circle.
    for (int i = 0; i < 6; ++i) {
        p.setBrush(sectors[i]);
        // Qt counts angles anticlockwise from three o'clock in sixteenths of a degree.
        p.drawPie(circle, (90 - 60 * i - 30) * 16, -60 * 16);
    }
    // The outline is drawn after the sectors so that it lies over their antialiased rim.
    p.setPen(QPen(dark, 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(circle);
}

void jobTicket(QPainter &p)
{
    // A white sheet whose upper right corner is folded over, with three dark lines of text.
    constexpr qreal left = 5.5, top = 3.5, right = 16.5, bottom = 18.5, fold = 4;
    QPainterPath sheet;
    sheet.moveTo(left, top);
    sheet.lineTo(right - fold, top);
    sheet.lineTo(right, top + fold);
    sheet.lineTo(right, bottom);
    sheet.lineTo(left, bottom);
    sheet.closeSubpath();
    p.setPen(QPen(dark, 1));
    p.setBrush(light);
    p.drawPath(sheet);
    // The open triangle over the cut corner is filled with the button face colour, so it reads as
    // the folded-back flap.
    QPainterPath corner;
    corner.moveTo(right - fold, top);
    corner.lineTo(right - fold, top + fold);
    corner.lineTo(right, top + fold);
    p.setBrush(face);
    p.drawPath(corner);
    p.setPen(QPen(dark, 1.2));
    for (int line = 0; line < 3; ++line) {
        const qreal y = 9.5 + line * 3;
        p.drawLine(QPointF(left + 2, y), QPointF(right - 2, y));
    }
}

} // namespace

void paintPaletteButton(QPainter &painter, int index, bool pressed)
{
    // save and restore undo the antialiasing hint, the translation and any pen, brush or font the
    // pictures set, so the caller's painter comes back unchanged.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintBevel(painter, pressed);
    // The translation comes after the bevel, so only the picture moves while the bevel edges stay
    // put. An index outside 0..8 leaves just the bevel.
    if (pressed)
        painter.translate(1, 1); // a pressed button's face moves down and right
    switch (index) {
    case 0:
        halftoneDots(painter);
        break;
    case 1:
        inkBars(painter);
        break;
    case 2:
        foldedSheet(painter);
        break;
    case 3:
        ruler(painter);
        break;
    case 4:
        cross(painter);
        break;
    case 5:
        sheetStack(painter);
        break;
    case 6:
        infoLetter(painter);
        break;
    case 7:
        colourCircle(painter);
        break;
    case 8:
        jobTicket(painter);
        break;
    default:
        break;
    }
    painter.restore();
}

namespace {

// The program's icon on a 64 × 64 canvas: a sheet of paper with the four process inks printed
// on it as overlapping dots. The dots multiply like inks where they overlap. The same shapes
// are painted for the windows and written out as the installed SVG icon.
struct IconDot
{
    QColor colour;
    QPointF centre;
    qreal radius;
};

constexpr qreal iconCanvas = 64;
const QRectF iconSheet(6, 4, 52, 56);
constexpr qreal iconSheetCorner = 6;
const QColor iconPaper(250, 250, 245);
const QColor iconOutline(60, 60, 60);
constexpr qreal iconOutlineWidth = 2;
const IconDot iconDots[] = {{QColor(0, 174, 239), {24, 24}, 12},
                            {QColor(236, 0, 140), {40, 24}, 12},
                            {QColor(255, 242, 0), {32, 38}, 12},
                            {QColor(40, 40, 40), {32, 50}, 5}};

} // namespace

QImage tiskalIconImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Scales the 64-unit canvas to the image: for size 16 the factor is 0.25, so the sheet becomes
    // 13 × 14 pixels.
    p.scale(size / iconCanvas, size / iconCanvas);
    p.setPen(QPen(iconOutline, iconOutlineWidth));
    p.setBrush(iconPaper);
    p.drawRoundedRect(iconSheet, iconSheetCorner, iconSheetCorner);
    p.setPen(Qt::NoPen);
    // Multiply darkens overlaps as printed inks do: where two dots overlap, each colour channel is
    // the product of both.
    p.setCompositionMode(QPainter::CompositionMode_Multiply);
    for (const IconDot &dot : iconDots) {
        p.setBrush(dot.colour);
        p.drawEllipse(dot.centre, dot.radius, dot.radius);
    }
    return image;
}

QByteArray tiskalIconSvg()
{
    // QByteArray::number writes a qreal in 'g' form with six significant digits, so 64 becomes
    // "64". The colour lambda writes colours as "#rrggbb".
    const auto number = [](qreal value) { return QByteArray::number(value); };
    const auto colour = [](const QColor &c) { return c.name(QColor::HexRgb).toLatin1(); };
    QByteArray svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                     number(iconCanvas) + "\" height=\"" + number(iconCanvas) + "\" viewBox=\"0 0 " +
                     number(iconCanvas) + ' ' + number(iconCanvas) + "\">\n";
    // SVG uses rx for the vertical radius too when ry is absent, which matches drawRoundedRect
    // with two equal radii.
    svg += "  <rect x=\"" + number(iconSheet.x()) + "\" y=\"" + number(iconSheet.y()) + "\" width=\"" +
           number(iconSheet.width()) + "\" height=\"" + number(iconSheet.height()) + "\" rx=\"" +
           number(iconSheetCorner) + "\" fill=\"" + colour(iconPaper) + "\" stroke=\"" + colour(iconOutline) +
           "\" stroke-width=\"" + number(iconOutlineWidth) + "\"/>\n";
    // mix-blend-mode multiply mirrors the CompositionMode_Multiply that the raster image uses for
    // the dots.
    for (const IconDot &dot : iconDots)
        svg += "  <circle cx=\"" + number(dot.centre.x()) + "\" cy=\"" + number(dot.centre.y()) + "\" r=\"" +
               number(dot.radius) + "\" fill=\"" + colour(dot.colour) +
               "\" style=\"mix-blend-mode:multiply\"/>\n";
    svg += "</svg>\n";
    return svg;
}

QIcon tiskalIcon()
{
    QIcon icon;
    // Each size becomes its own pixmap, so QIcon can pick the nearest painted size instead of
    // scaling a single image.
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(tiskalIconImage(size)));
    return icon;
}

} // namespace tiskal
