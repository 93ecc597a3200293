#pragma once
// Controls of the formats window that draw themselves: option buttons whose sheet captions line
// up in columns, a label that shows a CR as a line break, a button whose caption wraps at its
// blanks, plain filled shapes, arrow pictures and the drawing area of the imposition.

#include "formats/layoutgeometry.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace tiskal {

/// A sheet option. Its text stays the exact caption ("A7      74 × 105"), while the screen shows
/// the name, the short side and the long side in three columns, so that the numbers of all
/// captions line up whatever the font: the short side right-aligned, " × ", the long side.
class SeriesOption : public QRadioButton
{
    Q_OBJECT

public:
    using QRadioButton::QRadioButton;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
};

/// A label whose text may hold a carriage return between two values; it shows them as two
/// lines while its text stays as written.
class TwoLineLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString shownText() const;
};

/// A narrow button whose caption breaks into lines at its blanks.
class WrappingButton : public QPushButton
{
    Q_OBJECT

public:
    using QPushButton::QPushButton;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int wrapWidth() const;
};

/// A rectangle filled with one colour and outlined in black.
class ShapeBox : public QWidget
{
    Q_OBJECT

public:
    explicit ShapeBox(const QColor &fill, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fill;
};

/// A small picture of a double arrow, horizontal or vertical.
class ArrowPicture : public QWidget
{
    Q_OBJECT

public:
    explicit ArrowPicture(Qt::Orientation orientation, QWidget *parent = nullptr);

    QSize sizeHint() const override { return {16, 16}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Qt::Orientation m_orientation;
};

/// The drawing area: the usable part of the sheet in its background colour, with the pieces
/// of the last imposition painted over it whenever it is shown.
class LayoutView : public QWidget
{
    Q_OBJECT

public:
    explicit LayoutView(QWidget *parent = nullptr);

    const PieceLayout &pieces() const { return m_pieces; }
    void setPieces(const PieceLayout &pieces);
    /// Empties the area.
    void clearPieces() { setPieces({}); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PieceLayout m_pieces;
};

} // namespace tiskal
