/*
 * Exposes a ListField to Qt's accessibility framework as one editable multi-line text, reading the
 * field's LineText and its private cursor, selection and layout helpers directly as its friend.
 * Reads by boundary go through piece(), which turns Qt's boundary type into a TextUnit and asks
 * LineText for the unit holding an offset. Character rectangles and hit tests come from the
 * field's rectAt and positionAt, mapped between viewport and screen coordinates. Each change of
 * the text, including setting the Value, funnels through edit(), which holds the offsets to the
 * text and makes one undo step.
 */
#include "shell/listfieldaccessible.h"

#include "shell/listfield.h"

#include <algorithm>

namespace tiskal {

namespace {

// Paragraph, line, no boundary and any other value all fall to TextUnit::Line; piece() handles
// NoBoundary itself, so that case never arrives from there.
TextUnit unitOf(QAccessible::TextBoundaryType boundaryType)
{
    switch (boundaryType) {
    case QAccessible::CharBoundary:
        return TextUnit::Character;
    case QAccessible::WordBoundary:
        return TextUnit::Word;
    case QAccessible::SentenceBoundary:
        return TextUnit::Sentence;
    case QAccessible::ParagraphBoundary:
    case QAccessible::LineBoundary:
    case QAccessible::NoBoundary:
        break;
    }
    return TextUnit::Line; // the field breaks no line of its own, so its lines are its paragraphs
}

} // namespace

ListFieldAccessible::ListFieldAccessible(ListField *field)
    : QAccessibleWidget(field, QAccessible::EditableText)
{
}

// Comparing the exact class name means a subclass of ListField, which reports its own name, gets
// no interface from this factory.
QAccessibleInterface *ListFieldAccessible::create(const QString &className, QObject *object)
{
    if (className != QLatin1String(ListField::staticMetaObject.className()))
        return nullptr;
    auto *field = qobject_cast<ListField *>(object);
    return field ? new ListFieldAccessible(field) : nullptr;
}

ListField *ListFieldAccessible::field() const
{
    // widget() is the ListField handed to the constructor, which takes nothing else, so the cast
    // holds.
    return static_cast<ListField *>(widget());
}

void *ListFieldAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State ListFieldAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.multiLine = true;
    state.selectableText = true;
    state.focusable = true;
    return state;
}

QString ListFieldAccessible::text(QAccessible::Text type) const
{
    if (type == QAccessible::Value)
        return field()->toPlainText();
    return QAccessibleWidget::text(type);
}

void ListFieldAccessible::setText(QAccessible::Text type, const QString &text)
{
    // Replacing the whole text from 0 to characterCount() keeps the change a single undo step, as
    // typing over a full selection would.
    if (type == QAccessible::Value)
        edit(0, characterCount(), text);
    else
        QAccessibleWidget::setText(type, text);
}

void ListFieldAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    // The field has at most one selection, at index 0; any other index, or no selection, reports 0
    // to 0.
    const bool exists = selectionIndex == 0 && field()->hasSelection();
    *startOffset = exists ? int(field()->selectionStart()) : 0;
    *endOffset = exists ? int(field()->selectionEnd()) : 0;
}

int ListFieldAccessible::selectionCount() const
{
    return field()->hasSelection() ? 1 : 0;
}

void ListFieldAccessible::addSelection(int startOffset, int endOffset)
{
    // With only one selection possible, adding one replaces whatever was selected.
    setSelection(0, startOffset, endOffset);
}

void ListFieldAccessible::removeSelection(int selectionIndex)
{
    // Moving the cursor to where it already is, without selecting, brings the anchor to it and so
    // clears the selection.
    if (selectionIndex == 0)
        field()->setCursorPosition(field()->cursorPosition());
}

void ListFieldAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    // The first call places cursor and anchor at startOffset, the second moves only the cursor;
    // endOffset before startOffset gives a reversed selection, which selectionStart and
    // selectionEnd still order.
    field()->setCursorPosition(startOffset);
    field()->setCursorPosition(endOffset, true);
}

int ListFieldAccessible::cursorPosition() const
{
    return int(field()->cursorPosition());
}

void ListFieldAccessible::setCursorPosition(int position)
{
    field()->setCursorPosition(position);
}

QString ListFieldAccessible::text(int startOffset, int endOffset) const
{
    // The end is clamped no lower than the start, so a reversed request such as text(5, 2) yields
    // the empty string rather than a negative length.
    const qsizetype start = std::clamp<qsizetype>(startOffset, 0, characterCount());
    const qsizetype end = std::clamp<qsizetype>(endOffset, start, characterCount());
    return field()->toPlainText().mid(start, end - start);
}

QString ListFieldAccessible::piece(int offset, QAccessible::TextBoundaryType boundaryType, int step,
                                   int *startOffset, int *endOffset) const
{
    const LineText &text = field()->m_text;
    const qsizetype size = text.size();
    // The offset just past the last character is accepted, since the cursor can stand there.
    if (size == 0 || offset < 0 || offset > size) {
        *startOffset = *endOffset = -1;
        return QString();
    }
    LineText::Range range{0, size};
    if (boundaryType != QAccessible::NoBoundary) {
        const TextUnit unit = unitOf(boundaryType);
        range = text.unitAt(unit, offset);
        // The piece before is the unit holding the character just before the current unit's start;
        // at the start of the text there is none, and this returns 0 to 0 with no text rather than
        // -1.
        if (step < 0)
            range = range.start > 0 ? text.unitAt(unit, range.start - 1) : LineText::Range{0, 0};
        else if (step > 0)
            range = text.unitAt(unit, range.end);
    }
    *startOffset = int(range.start);
    *endOffset = int(range.end);
    return text.text().mid(range.start, range.end - range.start);
}

QString ListFieldAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                              int *startOffset, int *endOffset) const
{
    return piece(offset, boundaryType, -1, startOffset, endOffset);
}

QString ListFieldAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int *startOffset, int *endOffset) const
{
    return piece(offset, boundaryType, 1, startOffset, endOffset);
}

QString ListFieldAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                          int *startOffset, int *endOffset) const
{
    return piece(offset, boundaryType, 0, startOffset, endOffset);
}

int ListFieldAccessible::characterCount() const
{
    return int(field()->toPlainText().size());
}

QRect ListFieldAccessible::characterRect(int offset) const
{
    if (offset < 0 || offset >= characterCount())
        return QRect();
    // The rectangle spans the character up to where nextCharacter says the following one begins; a
    // character scrolled out of view gets no rectangle.
    const QRect inView = field()->rectAt(offset, field()->m_text.nextCharacter(offset));
    if (!inView.isValid())
        return QRect();
    return QRect(field()->viewport()->mapToGlobal(inView.topLeft()), inView.size());
}

int ListFieldAccessible::offsetAtPoint(const QPoint &point) const
{
    const QWidget *view = field()->viewport();
    const QPoint inView = view->mapFromGlobal(point);
    // A point outside the viewport is over no character, so -1.
    if (!view->rect().contains(inView))
        return -1;
    // The character under the point, not the nearest place between two.
    const LineText &text = field()->m_text;
    const qsizetype position = field()->positionAt(inView);
    const qsizetype lineStart = text.lineStart(text.lineOf(position));
    // When the place found lies right of the point, the point is over the character before it: in
    // "ab", a point over the right half of b that positionAt places at 2 returns 1. At a line's
    // start there is no character before on that line.
    if (position > lineStart && field()->rectAt(position, position).x() > inView.x())
        return int(text.previousCharacter(position));
    return int(position);
}

void ListFieldAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The end is shown first and the start last, so when both cannot fit, the start of the
    // substring is the part left in view.
    field()->ensureVisible(std::clamp<qsizetype>(endIndex, 0, characterCount()));
    field()->ensureVisible(std::clamp<qsizetype>(startIndex, 0, characterCount()));
    field()->viewport()->update();
}

QString ListFieldAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    // Plain text: one run without attributes.
    const bool inText = offset >= 0 && offset <= characterCount();
    *startOffset = inText ? 0 : -1;
    *endOffset = inText ? characterCount() : -1;
    return QString();
}

void ListFieldAccessible::deleteText(int startOffset, int endOffset)
{
    edit(startOffset, endOffset, QString());
}

void ListFieldAccessible::insertText(int offset, const QString &text)
{
    edit(offset, offset, text);
}

void ListFieldAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    edit(startOffset, endOffset, text);
}

void ListFieldAccessible::edit(int startOffset, int endOffset, const QString &text)
{
    // Offsets are clamped as in text(); replaceRange then makes one undo step and shifts cursor
    // and anchor around the change, and afterChange follows so it sees the new text.
    const qsizetype start = std::clamp<qsizetype>(startOffset, 0, characterCount());
    const qsizetype end = std::clamp<qsizetype>(endOffset, start, characterCount());
    field()->replaceRange(start, end, LineText::withLineFeeds(text), false);
    field()->afterChange();
}

} // namespace tiskal
