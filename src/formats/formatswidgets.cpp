/*
 * Custom-painted widgets for the formats code: a radio option that sets a sheet caption in aligned
 * columns, a label that breaks lines at carriage returns, a push button whose caption wraps at its
 * widest word, a bordered colour box, a double-headed arrow and a view that paints a piece layout.
 * The option and the button let the style draw the control without its text and then draw the text
 * themselves into the contents rectangle the style reports. This way the frame, indicator, focus
 * and pressed shift still follow the platform style.
 */
#include "formats/formatswidgets.h"

#include "formats/layoutpainter.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include <algorithm>

namespace tiskal {

namespace {

// The spaces belong to the sign, so the times column measured from this string keeps the gap on
// both sides.
const QString timesSign = QStringLiteral(" × ");

// The three columns of a sheet caption: "A4", "210", "297".
struct CaptionParts
{
    QString name;
    QString shortSide;
    QString longSide;
};

std::optional<CaptionParts> captionParts(const QString &caption)
{
    // Only a name, spaces, then two whole numbers joined by " × " match: "A4  210 × 297" gives A4,
    // 210 and 297, while a caption with decimals or other text gives nothing.
    static const QRegularExpression form(QStringLiteral("^(\\S+) +(\\d+) × (\\d+)$"));
    const QRegularExpressionMatch match = form.match(caption);
    if (!match.hasMatch())
        return std::nullopt;
    return CaptionParts{match.captured(1), match.captured(2), match.captured(3)};
}

// Column widths shared by all sheet captions, so the columns match from option to option.
struct CaptionColumns
{
    int name;
    int gap;
    int shortSide;
    int times;
    int longSide;

    // The widest of the sample names and four digits per side fix the columns, so a wider name or
    // a five-digit side does not fit its column.
    explicit CaptionColumns(const QFontMetrics &metrics)
        : name(std::max(metrics.horizontalAdvance(QStringLiteral("A8")),
                        metrics.horizontalAdvance(QStringLiteral("B8"))))
        , gap(metrics.horizontalAdvance(QStringLiteral("  ")))
        , shortSide(metrics.horizontalAdvance(QStringLiteral("0000")))
        , times(metrics.horizontalAdvance(timesSign))
        , longSide(metrics.horizontalAdvance(QStringLiteral("0000")))
    {
    }

    int width() const { return name + gap + shortSide + times + longSide; }
};

// Gives drawItemText the flag that underlines or hides the mnemonic letter as the style's shortcut
// hint says for this widget.
int mnemonicFlag(const QWidget *widget, const QStyleOption &option)
{
    return widget->style()->styleHint(QStyle::SH_UnderlineShortcut, &option, widget) ? Qt::TextShowMnemonic
                                                                                     : Qt::TextHideMnemonic;
}

} // namespace

QSize SeriesOption::sizeHint() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    // The hint is built from the fixed column width, not from the caption, so every option with
    // the same font and style gets the same width.
    const QSize text(CaptionColumns(fontMetrics()).width(), fontMetrics().height());
    return style()->sizeFromContents(QStyle::CT_RadioButton, &option, text, this);
}

void SeriesOption::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const bool focused = option.state & QStyle::State_HasFocus;
    // Focus and text are taken out so the style paints only the indicator; the focus frame is
    // drawn afterwards around the column text instead.
    option.state &= ~QStyle::State_HasFocus;
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_RadioButton, option);

    // The text is put back only so the style reports the contents rectangle it would give that
    // text.
    option.text = caption;
    const QRect contents = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
    const CaptionColumns columns(fontMetrics());
    // Narrowed to the contents width, so the focus frame stays inside the widget.
    const QRect textRect(contents.left(), contents.top(), std::min(columns.width(), contents.width()),
                         contents.height());
    const auto draw = [&](int left, int width, Qt::Alignment alignment, const QString &text) {
        style()->drawItemText(
            &painter, QRect(textRect.left() + left, textRect.top(), width, textRect.height()),
            int(alignment | Qt::AlignVCenter), palette(), isEnabled(), text, QPalette::WindowText);
    };
    if (const std::optional<CaptionParts> parts = captionParts(caption)) {
        int left = 0;
        draw(left, columns.name, Qt::AlignLeft, parts->name);
        left += columns.name + columns.gap;
        // The short side is right-aligned so its last digit ends at the times sign: "A4 210 × 297"
        // and "A0 841 × 1189" both end their short side at the same x.
        draw(left, columns.shortSide, Qt::AlignRight, parts->shortSide);
        left += columns.shortSide;
        draw(left, columns.times, Qt::AlignLeft, timesSign);
        left += columns.times;
        draw(left, columns.longSide, Qt::AlignLeft, parts->longSide);
    } else {
        // A caption not of that form gets the whole contents width in one piece.
        draw(0, contents.width(), Qt::AlignLeft, caption);
    }
    if (focused) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = textRect;
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

QString TwoLineLabel::shownText() const
{
    QString shown = text();
    // Carriage returns become newlines, so a caption that separates its lines with \r is measured
    // and drawn on two lines.
    return shown.replace(u'\r', u'\n');
}

QSize TwoLineLabel::sizeHint() const
{
    const QMargins margins = contentsMargins();
    // QFontMetrics::size honours the newlines, so the hint covers both lines plus the margins.
    return fontMetrics().size(0, shownText()) +
           QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

void TwoLineLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // visualAlignment mirrors left and right alignment for right-to-left layouts.
    style()->drawItemText(&painter, contentsRect(),
                          int(QStyle::visualAlignment(layoutDirection(), alignment())), palette(),
                          isEnabled(), shownText(), foregroundRole());
}

int WrappingButton::wrapWidth() const
{
    QString caption = text();
    // Ampersands are removed because they do not show; with a wrap width of the widest word, every
    // word fits on a line and two words share one only when both fit, e.g. "Oblicz &arkusze" wraps
    // at the width of "arkusze".
    caption.remove(u'&');
    int widest = 0;
    for (const QString &word : caption.split(u' ', Qt::SkipEmptyParts))
        widest = std::max(widest, fontMetrics().horizontalAdvance(word));
    return widest;
}

QSize WrappingButton::sizeHint() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    // The height 10000 only leaves room for any number of lines; boundingRect returns the wrapped
    // text's real size, which the style then grows by its margins.
    const QRect text = fontMetrics().boundingRect(QRect(0, 0, wrapWidth(), 10000),
                                                  Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                                                  QPushButton::text());
    return style()->sizeFromContents(QStyle::CT_PushButton, &option, text.size(), this);
}

void WrappingButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    option.text = caption;
    QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    // A checked or pressed button shifts its text by the style's offsets, as the style does with
    // its own text.
    if (option.state & (QStyle::State_On | QStyle::State_Sunken))
        contents.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                           style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    style()->drawItemText(&painter, contents, Qt::AlignCenter | Qt::TextWordWrap | mnemonicFlag(this, option),
                          palette(), isEnabled(), caption, QPalette::ButtonText);
}

ShapeBox::ShapeBox(const QColor &fill, QWidget *parent)
    : QWidget(parent)
    , m_fill(fill)
{
}

void ShapeBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_fill);
    painter.setPen(Qt::black);
    // With a one-pixel pen, drawRect's outline lies one pixel right of and below the rectangle, so
    // the rectangle is shrunk by one to keep the border inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

ArrowPicture::ArrowPicture(Qt::Orientation orientation, QWidget *parent)
    : QWidget(parent)
    , m_orientation(orientation)
{
    // Fixed to its size hint, so layouts never stretch the arrow.
    setFixedSize(sizeHint());
}

void ArrowPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_orientation == Qt::Vertical) {
        // A vertical arrow is the horizontal drawing below turned 90° about the widget's centre.
        painter.translate(width() / 2.0, height() / 2.0);
        painter.rotate(90);
        painter.translate(-width() / 2.0, -height() / 2.0);
    }
    const double middle = height() / 2.0;
    // The shaft runs 1.5 px in from each side; the heads reach 1 px from each side and are 4.5 px
    // long and 7 px tall.
    const double end = width() - 1.5;
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1.2));
    painter.drawLine(QPointF(1.5, middle), QPointF(end, middle));
    QPainterPath heads;
    heads.moveTo(1, middle);
    heads.lineTo(5.5, middle - 3.5);
    heads.lineTo(5.5, middle + 3.5);
    heads.closeSubpath();
    heads.moveTo(width() - 1, middle);
    heads.lineTo(width() - 5.5, middle - 3.5);
    heads.lineTo(width() - 5.5, middle + 3.5);
    heads.closeSubpath();
    painter.fillPath(heads, palette().color(QPalette::WindowText));
}

LayoutView::LayoutView(QWidget *parent)
    : QWidget(parent)
{
    // The Window role is set to areaBackground and filled automatically, so the whole widget is
    // cleared to it before paintPieces draws.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, areaBackground);
    setPalette(colours);
    setAutoFillBackground(true);
}

void LayoutView::setPieces(const PieceLayout &pieces)
{
    // Nothing is drawn here; update schedules the repaint that paints the stored pieces.
    m_pieces = pieces;
    update();
}

void LayoutView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintPieces(painter, m_pieces);
}

} // namespace tiskal
