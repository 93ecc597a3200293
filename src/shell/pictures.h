#pragma once
// Pictures drawn in code, so they stay crisp at any screen scale: the program's icon and the
// nine buttons of the tool palette.

#include <QByteArray>
#include <QIcon>
#include <QImage>

class QPainter;

namespace tiskal {

/// The program's icon, shown by every window.
QIcon tiskalIcon();
/// The icon drawn at `size` × `size` pixels (the installed PNG icons are made from it).
QImage tiskalIconImage(int size);
/// The same drawing as an SVG document (the installed scalable icon).
QByteArray tiskalIconSvg();

/// The drawn part of a palette button, in logical pixels.
inline constexpr int paletteButtonSize = 23;

/// Paints palette button `index` (0..8) into the square (0, 0, 23, 23): raised when
/// `pressed` is false, sunken when it is true.
void paintPaletteButton(QPainter &painter, int index, bool pressed);

} // namespace tiskal
