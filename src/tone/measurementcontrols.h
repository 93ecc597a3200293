#pragma once
// Controls that the two measurement windows, tone values and ink parameters, share: the ink
// colours of their captions and the density entry field.

#include <QColor>
#include <QString>

class QLabel;
class QLineEdit;

namespace tiskal {

inline const QColor cyanInk(0, 255, 255);
inline const QColor magentaInk(128, 0, 128);
inline const QColor yellowInk(255, 255, 0);

/// A density entry: at most four characters typed, the whole text selected on focus.
QLineEdit *densityField(const QString &name);

/// A heading centred over its column and standing on the column's bottom.
QLabel *columnHeading(const QString &caption, const QString &name = QString());

} // namespace tiskal
