#pragma once
// Controls that the measurement windows (tone values, ink parameters, colour measurement) share:
// the ink colours of their captions, the colours of a verdict and the density entry field.

#include <QColor>
#include <QString>

class QLabel;
class QLineEdit;

namespace tiskal {

inline const QColor cyanInk(0, 255, 255);
inline const QColor magentaInk(128, 0, 128);
inline const QColor yellowInk(255, 255, 0);
/// The two-colour overprints: red (magenta and yellow), green (cyan and yellow), blue (cyan and
/// magenta).
inline const QColor redOverprint(255, 0, 0);
inline const QColor greenOverprint(0, 128, 0);
inline const QColor blueOverprint(0, 0, 255);

/// A result within its tolerance, and one outside it.
inline const QColor withinToleranceNavy(0, 0, 128);
inline const QColor outOfToleranceRed(255, 0, 0);

/// A density entry: at most four characters typed, the whole text selected on focus.
QLineEdit *densityField(const QString &name);

/// A heading centred over its column and standing on the column's bottom.
QLabel *columnHeading(const QString &caption, const QString &name = QString());

} // namespace tiskal
