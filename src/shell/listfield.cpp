/*
 * Edits a LineText in a scroll area whose vertical value is the first line shown and whose
 * horizontal value is the number of UTF-16 units skipped at the start of every line. Painting, hit
 * testing and cursor placement each lay out only the visible piece of a line as a Segment, so the
 * cost does not grow with line length. Every edit goes through replaceRange or replaceSelection
 * into LineText, which keeps the undo history, and then afterChange refreshes the scroll ranges,
 * scrolls to the cursor, restarts the blink, repaints and reports the cursor. Input method
 * pre-edit text is never put into the text; it is drawn inside the Segment that holds the cursor.
 * Accessibility events are built from LineText::lastEdit and from the last reported cursor and
 * anchor.
 */
#include "shell/listfield.h"

#include "shell/listfieldaccessible.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDrag>
#include <QFontMetricsF>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QStyleHints>
#include <QTextLayout>

#include <algorithm>
#include <functional>

namespace tiskal {

namespace {

// A combining mark belongs to the word of the letter it marks.
bool isWordCharacter(QChar c)
{
    // Each UTF-16 unit is tested alone, so the two surrogates of a letter outside the Basic
    // Multilingual Plane do not count as word characters.
    return c.isLetterOrNumber() || c.isMark() || c == u'_';
}

// The shortcut shown after a context menu entry, as the toolkit's own text fields show it.
QString shortcutText(QKeySequence::StandardKey key)
{
    // Empty when the platform hides shortcuts in context menus; otherwise the tab puts the key's
    // text in the menu's shortcut column.
    if (!QGuiApplication::styleHints()->showShortcutsInContextMenus())
        return QString();
    return u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
}

} // namespace

// One laid-out piece of a line, from start to end, holding what the viewport can show, plus the
// pre-edit text if the cursor lies in it. A layout position differs from a text position by start
// and, past preeditAt, also by preeditLength.
struct ListField::Segment
{
    qsizetype start = 0;      // text position of the first character laid out
    qsizetype end = 0;        // text position after the last one
    qsizetype preeditAt = -1; // text position where the pre-edit text is shown, if here
    qsizetype preeditLength = 0;
    std::unique_ptr<QTextLayout> layout;

    /// The layout's position of a text position; past the pre-edit text, it counts it.
    int toLayout(qsizetype position) const
    {
        // Example: start 100, preeditAt 105, preeditLength 3. Position 105 maps to 5, where the
        // pre-edit text begins, and position 106 maps to 6 + 3 = 9.
        return int(position - start + (preeditAt >= 0 && position > preeditAt ? preeditLength : 0));
    }
    /// The text position of a layout position; one within the pre-edit text is where it is shown.
    qsizetype fromLayout(int index) const
    {
        // With the numbers above, layout index 5 gives 105 and index 9 gives 109 - 3 = 106.
        if (preeditAt < 0 || start + index <= preeditAt)
            return start + index;
        // Indexes 6 to 8 lie inside the pre-edit text; 106 - 3 = 103 and 108 - 3 = 105 are both
        // raised to preeditAt, so 105.
        return std::max(preeditAt, start + index - preeditLength);
    }
    qreal xOf(qsizetype position, int preeditOffset = 0) const
    {
        return layout->lineAt(0).cursorToX(toLayout(position) + preeditOffset);
    }
};

ListField::ListField(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    // The static is initialized on the first construction only, so the factory is installed once
    // per process; the comma expression gives it a value to hold.
    [[maybe_unused]] static const bool accessible =
        (QAccessible::installFactory(&ListFieldAccessible::create), true);
    setFocusPolicy(Qt::StrongFocus);
    // Without this attribute the widget receives no input method events or queries.
    setAttribute(Qt::WA_InputMethodEnabled);
    setAcceptDrops(true);
    // In a scroll area drag and drop events reach the viewport, so it must accept drops as well as
    // the widget.
    viewport()->setAcceptDrops(true);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    // Sets the ranges for the empty text before anything is shown.
    updateScrollBars();
}

void ListField::setPlainText(const QString &text)
{
    // Pre-edit text is tied to the cursor in the old text, so it is dropped and the input method
    // is told to start over.
    if (!m_preedit.isEmpty()) {
        m_preedit.clear();
        QGuiApplication::inputMethod()->reset();
    }
    // The old text is copied only when an accessibility client will receive it in the update
    // event.
    const QString old = QAccessible::isActive() ? m_text.text() : QString();
    // A new LineText brings an empty undo history, so undo cannot reach back past the new text.
    m_text = LineText(text);
    m_cursor = m_anchor = 0;
    m_wantedColumn = -1;
    updateScrollBars();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    viewport()->update();
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent event(this, 0, old, text);
        QAccessible::updateAccessibility(&event);
    }
    // Reports the move to 0 only when it differs from the last reported cursor or selection.
    cursorMoved();
}

// With select, the anchor stays and the range between it and the new cursor is selected. The
// wanted column is reset here, so moveVertically sets it again afterwards.
void ListField::setCursorPosition(qsizetype position, bool select)
{
    m_cursor = std::clamp<qsizetype>(position, 0, m_text.size());
    if (!select)
        m_anchor = m_cursor;
    m_wantedColumn = -1;
    ensureCursorVisible();
    showCursor();
    viewport()->update();
    cursorMoved();
}

QString ListField::selectedText() const
{
    return m_text.text().mid(selectionStart(), selectionEnd() - selectionStart());
}

void ListField::insertText(const QString &text)
{
    // Line breaks are normalized to LF because LineText splits lines only at LF; with typing false
    // the insertion is an undo step of its own.
    replaceSelection(LineText::withLineFeeds(text), false);
}

void ListField::selectAll()
{
    // The anchor is set first so that the selecting move below keeps it at 0.
    m_anchor = 0;
    setCursorPosition(m_text.size(), true);
}

void ListField::cut()
{
    if (!hasSelection())
        return;
    // Copies before removing, since removal loses the selection.
    copy();
    replaceSelection(QString(), false);
}

void ListField::copy() const
{
    if (hasSelection())
        QGuiApplication::clipboard()->setText(selectedText());
}

void ListField::paste()
{
    const QString pasted = QGuiApplication::clipboard()->text();
    // An empty clipboard leaves the text and its undo history alone.
    if (!pasted.isEmpty())
        insertText(pasted);
}

void ListField::undo()
{
    afterUndoOrRedo(m_text.undo());
}

void ListField::redo()
{
    afterUndoOrRedo(m_text.redo());
}

// Receives nullopt when there is nothing to undo or redo. Otherwise the cursor goes to the span's
// end: undoing typed "abc" at 10 gives the span {10, 0}, so the cursor lands at 10.
void ListField::afterUndoOrRedo(const std::optional<LineText::Span> &span)
{
    if (!span)
        return;
    announceEdit();
    m_cursor = m_anchor = span->position + span->length;
    afterChange();
}

// The start is read before the replace, which clears the selection. Example: selection 5 to 8
// replaced by "xy" puts the cursor at 7.
void ListField::replaceSelection(const QString &text, bool typing)
{
    const qsizetype from = selectionStart();
    replaceRange(from, selectionEnd(), text, typing);
    m_cursor = m_anchor = from + text.size();
    afterChange();
}

// Does the edit and moves cursor and anchor with it, but leaves scroll ranges, visibility and
// repaint to the caller, which must run afterChange.
void ListField::replaceRange(qsizetype from, qsizetype to, const QString &text, bool typing)
{
    if (from == to && text.isEmpty())
        return;
    m_text.replace(from, to - from, text, typing);
    const qsizetype shift = text.size() - (to - from);
    // Positions before the span stay, positions at or after its end shift, and positions inside it
    // go to the end of the inserted text. Example: replacing 5 to 8 by "xy" (shift -1) keeps 5,
    // moves 6 to 7 and moves 10 to 9.
    const auto follow = [&](qsizetype position) {
        if (position <= from)
            return position;
        return position >= to ? position + shift : from + text.size();
    };
    m_cursor = follow(m_cursor);
    m_anchor = follow(m_anchor);
    announceEdit();
}

// Without a selection, from to to becomes the selection to remove. When from equals to, as with
// Delete at the end, replaceRange removes nothing but afterChange still runs.
void ListField::removeSelectionOr(qsizetype from, qsizetype to)
{
    if (!hasSelection()) {
        m_anchor = from;
        m_cursor = to;
    }
    replaceSelection(QString(), false);
}

void ListField::afterChange()
{
    m_wantedColumn = -1;
    // The ranges are updated first because setting a scroll bar value clamps it to the range, and
    // the edit may have changed both.
    updateScrollBars();
    ensureCursorVisible();
    showCursor();
    viewport()->update();
    cursorMoved();
}

// Tells the input method the cursor rectangle moved, then compares with the last reported cursor
// and anchor. Two empty selections at different places are no selection change. The reported
// values are kept even while accessibility is off, so the first event after it turns on compares
// with the current state.
void ListField::cursorMoved()
{
    updateMicroFocus();
    const qsizetype oldStart = std::min(m_announcedCursor, m_announcedAnchor);
    const qsizetype oldEnd = std::max(m_announcedCursor, m_announcedAnchor);
    const bool cursorChanged = m_cursor != m_announcedCursor;
    const bool selectionChanged =
        (oldStart != oldEnd || hasSelection()) && (oldStart != selectionStart() || oldEnd != selectionEnd());
    m_announcedCursor = m_cursor;
    m_announcedAnchor = m_anchor;
    if (!QAccessible::isActive())
        return;
    if (cursorChanged) {
        QAccessibleTextCursorEvent event(this, int(m_cursor));
        QAccessible::updateAccessibility(&event);
    }
    if (selectionChanged) {
        QAccessibleTextSelectionEvent event(this, int(selectionStart()), int(selectionEnd()));
        event.setCursorPosition(int(m_cursor));
        QAccessible::updateAccessibility(&event);
    }
}

void ListField::announceEdit()
{
    if (!QAccessible::isActive())
        return;
    // Chooses the event by which side of the edit is empty: insert, remove or update.
    const LineText::Edit &edit = m_text.lastEdit();
    const int position = int(edit.position);
    if (edit.removed.isEmpty()) {
        QAccessibleTextInsertEvent event(this, position, edit.inserted);
        QAccessible::updateAccessibility(&event);
    } else if (edit.inserted.isEmpty()) {
        QAccessibleTextRemoveEvent event(this, position, edit.removed);
        QAccessible::updateAccessibility(&event);
    } else {
        QAccessibleTextUpdateEvent event(this, position, edit.removed, edit.inserted);
        QAccessible::updateAccessibility(&event);
    }
}

// The column counts UTF-16 units from the line start, not pixels. It is kept across vertical
// moves: from column 40 past a line of length 10 the cursor sits at 10, and on a following line of
// length 50 it returns to 40.
void ListField::moveVertically(qsizetype lines, bool select)
{
    const qsizetype line = m_text.lineOf(m_cursor);
    const qsizetype column = m_wantedColumn >= 0 ? m_wantedColumn : m_cursor - m_text.lineStart(line);
    const qsizetype target = line + lines;
    qsizetype position = 0;
    // Moving below the last line goes to the end of the text, and moving above the first line goes
    // to 0.
    if (target >= m_text.lineCount()) {
        position = m_text.size();
    } else if (target >= 0) {
        // Never within a character.
        position =
            m_text.characterStart(m_text.lineStart(target) + std::min(column, m_text.lineLength(target)));
    }
    setCursorPosition(position, select);
    // Set after setCursorPosition, which resets it to -1.
    m_wantedColumn = column;
}

// Backspace removes one code point, not a whole grapheme cluster, so a combining mark can be
// removed from its letter. A surrogate pair counts as one: before position 7 with a pair at 5 and
// 6, the result is 5.
qsizetype ListField::previousCodePoint(qsizetype position) const
{
    const QString &text = m_text.text();
    if (position <= 0)
        return 0;
    const bool pair =
        text.at(position - 1).isLowSurrogate() && position >= 2 && text.at(position - 2).isHighSurrogate();
    return position - (pair ? 2 : 1);
}

// Skips the rest of the word, then the non-word characters after it, ending at the start of the
// next word; an LF is a non-word character, so the move can cross lines.
qsizetype ListField::nextWord(qsizetype position) const
{
    const QString &text = m_text.text();
    while (position < text.size() && isWordCharacter(text.at(position)))
        ++position;
    while (position < text.size() && !isWordCharacter(text.at(position)))
        ++position;
    return position;
}

// Mirrors nextWord: skips the non-word characters before the position, then the word, ending at
// its start.
qsizetype ListField::previousWord(qsizetype position) const
{
    const QString &text = m_text.text();
    while (position > 0 && !isWordCharacter(text.at(position - 1)))
        --position;
    while (position > 0 && isWordCharacter(text.at(position - 1)))
        --position;
    return position;
}

qsizetype ListField::firstLine() const
{
    return verticalScrollBar()->value();
}

qsizetype ListField::firstColumn() const
{
    return horizontalScrollBar()->value();
}

int ListField::lineHeight() const
{
    // At least 1, since positionAt and fullLines divide by it.
    return std::max(1, fontMetrics().lineSpacing());
}

qsizetype ListField::fullLines() const
{
    // Counts the whole lines between the margins, at least 1 so that paging always moves.
    return std::max(1, (viewport()->height() - 2 * margin()) / lineHeight());
}

qsizetype ListField::columnsInView() const
{
    // One character per pixel of width plus two, so a segment holds at least as many characters as
    // fit across the viewport as long as each is at least one pixel wide.
    return std::max(1, viewport()->width()) + 2;
}

ListField::Segment ListField::segment(qsizetype line) const
{
    const QString &text = m_text.text();
    const qsizetype lineStart = m_text.lineStart(line);
    const qsizetype lineEnd = lineStart + m_text.lineLength(line);
    // Whole characters only, so that the layout shapes each as it is.
    const qsizetype start = m_text.characterStart(std::min(lineStart + firstColumn(), lineEnd));
    qsizetype end = std::min(lineEnd, start + columnsInView());
    // When the cut lands inside a cluster, the segment ends after the whole cluster.
    if (end < lineEnd && m_text.characterStart(end) < end)
        end = m_text.nextCharacter(end);

    Segment part{start, end, -1, 0, std::make_unique<QTextLayout>(text.mid(start, end - start), font())};
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    part.layout->setTextOption(option);
    // Pre-edit text is shown only in the segment whose range holds the cursor, including its end.
    if (!m_preedit.isEmpty() && m_cursor >= start && m_cursor <= end) {
        part.preeditAt = m_cursor;
        part.preeditLength = m_preedit.size();
        part.layout->setPreeditArea(int(m_cursor - start), m_preedit);
        QList<QTextLayout::FormatRange> formats = m_preeditFormats;
        // The input method's formats count from the start of the pre-edit text; the shift makes
        // them count from the start of the layout.
        for (QTextLayout::FormatRange &range : formats)
            range.start += int(m_cursor - start);
        part.layout->setFormats(formats);
    }
    // One line with no wrapping, so lineAt(0) in the other methods is the whole segment.
    part.layout->beginLayout();
    part.layout->createLine();
    part.layout->endLayout();
    return part;
}

qsizetype ListField::positionAt(const QPoint &point) const
{
    // A point above the top margin gets row -1, which reaches the line before the first one shown
    // and is then clamped to the text's lines.
    const int row = point.y() >= margin() ? (point.y() - margin()) / lineHeight() : -1;
    const qsizetype line = std::clamp<qsizetype>(firstLine() + row, 0, m_text.lineCount() - 1);
    const qsizetype lineStart = m_text.lineStart(line);
    const qsizetype lineEnd = lineStart + m_text.lineLength(line);
    const Segment part = segment(line);
    const int right = viewport()->width() - margin();
    // The x is clamped to the content area so that xToCursor gets a point within the laid-out
    // line.
    const int x = std::clamp(point.x() - margin(), 0, std::max(0, right - margin()));
    // xToCursor gives a layout position; fromLayout turns it into a text position and maps a point
    // inside pre-edit text to where that text is shown.
    const qsizetype position = part.fromLayout(part.layout->lineAt(0).xToCursor(x));
    // Beyond either edge, the selection reaches one character further, which scrolls it on.
    if (point.x() < margin())
        return std::max(lineStart, m_text.previousCharacter(position));
    if (point.x() > right)
        return std::min(lineEnd, m_text.nextCharacter(position));
    return position;
}

QRect ListField::rectAt(qsizetype position, qsizetype end, int preeditOffset) const
{
    const qsizetype line = m_text.lineOf(position);
    // The bound allows the partly shown line below the last full one. Lines out of view, and
    // positions outside the laid-out segment, get an empty rect that callers test with isValid.
    if (line < firstLine() || line > firstLine() + fullLines())
        return QRect();
    const Segment part = segment(line);
    if (position < part.start || position > part.end)
        return QRect();
    const int x = margin() + int(part.xOf(position, preeditOffset));
    const int top = margin() + int(line - firstLine()) * lineHeight();
    // With end past position the rect spans the characters up to end, cut at the segment's end and
    // at least one pixel wide; otherwise it is a cursor as wide as the style's text cursor.
    const int width = end > position ? std::max(1, margin() + int(part.xOf(std::min(end, part.end))) - x)
                                     : style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
    return QRect(x, top, width, lineHeight());
}

QRect ListField::cursorRect() const
{
    // While pre-edit text is shown, the cursor is placed at the input method's cursor inside it.
    return rectAt(m_cursor, m_cursor, m_preedit.isEmpty() ? 0 : m_preeditCursor);
}

void ListField::updateScrollBars()
{
    QScrollBar *vertical = verticalScrollBar();
    // The range lets the last line reach the bottom of the view, not the top.
    vertical->setRange(0, int(std::max<qsizetype>(0, m_text.lineCount() - fullLines())));
    vertical->setPageStep(int(fullLines()));
    vertical->setSingleStep(1);

    // The sideways range lets the end of the longest line come into view. Only the characters
    // that fit at its end are measured; a line that has fewer but wider characters may need
    // more, which the range gets when the cursor goes there.
    const QStringView longest = m_text.lineText(m_text.longestLine());
    const qsizetype fitting = fittingBefore(longest, longest.size());
    QScrollBar *sideways = horizontalScrollBar();
    // Counted in characters. Example: a longest line of 500 characters of which 80 fit at its end
    // gives a range of 420; a line that fits whole gives 0.
    sideways->setRange(0, int(fitting == longest.size() ? 0 : longest.size() - fitting));
    const int room = viewport()->width() - 2 * margin();
    // A page is as many average-width characters as fit in the content width.
    sideways->setPageStep(std::max(1, room / std::max(1, fontMetrics().averageCharWidth())));
    sideways->setSingleStep(1);
}

// Returns how many UTF-16 units just before end fit across the content width, walking back one
// unit at a time and adding each unit's advance alone, with no shaping. It stops at the width, at
// columnsInView units, or at the line start.
qsizetype ListField::fittingBefore(QStringView line, qsizetype end) const
{
    const QFontMetricsF metrics(font());
    const qreal room = viewport()->width() - 2 * margin() - 1;
    qreal width = 0;
    qsizetype start = end;
    while (start > 0 && end - start < columnsInView()) {
        const qreal advance = metrics.horizontalAdvance(line.at(start - 1));
        if (width + advance > room)
            break;
        width += advance;
        --start;
    }
    return end - start;
}

void ListField::ensureVisible(qsizetype position)
{
    const qsizetype line = m_text.lineOf(position);
    // Scrolls only as far as needed: a line above the view becomes the first one, a line below
    // becomes the last full one.
    if (line < firstLine())
        verticalScrollBar()->setValue(int(line));
    else if (line >= firstLine() + fullLines())
        verticalScrollBar()->setValue(int(line - fullLines() + 1));

    // Sideways, the position's column comes into view at the left edge when it lies before the
    // first column shown, and at the right edge when it lies beyond the last.
    const qsizetype column = position - m_text.lineStart(line);
    // A column already in view keeps the current first column. Example: first column 0, cursor at
    // column 200, 80 characters fit before it: the first column becomes 120.
    const qsizetype first =
        column < firstColumn()
            ? column
            : std::max(firstColumn(), column - fittingBefore(m_text.lineText(line), column));
    QScrollBar *sideways = horizontalScrollBar();
    // The range is measured only on the longest line, so a line with wider characters can need a
    // larger maximum; without raising it, setValue would clamp the value.
    if (first > sideways->maximum())
        sideways->setMaximum(int(first));
    sideways->setValue(int(first));
}

void ListField::showCursor()
{
    // Restarts the blink with the cursor shown. Each phase lasts half the flash time; without
    // focus or with a flash time of 0 the cursor stays on and the timer stops.
    m_cursorOn = true;
    const int flashTime = QApplication::cursorFlashTime();
    if (hasFocus() && flashTime > 0)
        m_blink.start(flashTime / 2, this);
    else
        m_blink.stop();
}

bool ListField::event(QEvent *event)
{
    // Keys the field handles are its own, not shortcuts of the window.
    if (event->type() == QEvent::ShortcutOverride && handleKey(static_cast<QKeyEvent *>(event), true)) {
        event->accept();
        return true;
    }
    return QAbstractScrollArea::event(event);
}

void ListField::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Text));
    const QPalette::ColorGroup selectionGroup = hasFocus() ? QPalette::Active : QPalette::Inactive;
    // One more than the full lines, to draw the partly shown line at the bottom, but never past
    // the last line.
    const qsizetype last = std::min(m_text.lineCount(), firstLine() + fullLines() + 1);
    for (qsizetype line = firstLine(); line < last; ++line) {
        const int top = margin() + int(line - firstLine()) * lineHeight();
        const Segment part = segment(line);
        QList<QTextLayout::FormatRange> selection;
        // The selection is cut to the segment and converted to layout positions, so it skips over
        // any pre-edit text.
        const qsizetype from = std::max(selectionStart(), part.start);
        const qsizetype to = std::min(selectionEnd(), part.end);
        if (from < to) {
            QTextLayout::FormatRange range;
            range.start = part.toLayout(from);
            range.length = part.toLayout(to) - range.start;
            range.format.setBackground(palette().brush(selectionGroup, QPalette::Highlight));
            range.format.setForeground(palette().brush(selectionGroup, QPalette::HighlightedText));
            selection.append(range);
        }
        part.layout->draw(&painter, QPointF(margin(), top), selection);
    }
    // While pre-edit text is shown, the cursor is drawn only when the input method asks for it.
    if (m_cursorOn && hasFocus() && (m_preedit.isEmpty() || m_preeditCursorShown)) {
        const QRect cursor = cursorRect();
        if (cursor.isValid())
            painter.fillRect(cursor, palette().color(QPalette::Text));
    }
    // While a drag is over the field, a cursor is drawn where it would drop.
    if (m_dropPosition >= 0) {
        const QRect cursor = rectAt(m_dropPosition, m_dropPosition);
        if (cursor.isValid())
            painter.fillRect(cursor, palette().color(QPalette::Text));
    }
}

void ListField::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The number of full lines and the characters that fit both depend on the viewport size.
    updateScrollBars();
}

void ListField::changeEvent(QEvent *event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        updateScrollBars();
}

void ListField::scrollContentsBy(int, int)
{
    // Nothing is scrolled by pixels; every paint lays the lines out again from the scroll values.
    viewport()->update();
}

bool ListField::handleKey(QKeyEvent *event, bool justAsking)
{
    // Builds an action that moves the cursor to a position computed only when the action runs.
    const auto moveTo = [this](bool select, std::function<qsizetype()> where) {
        return [this, select, where] { setCursorPosition(where(), select); };
    };
    const auto lineStartOf = [this] { return m_text.lineStart(m_text.lineOf(m_cursor)); };
    const auto lineEndOf = [this] {
        const qsizetype line = m_text.lineOf(m_cursor);
        return m_text.lineStart(line) + m_text.lineLength(line);
    };
    // Checked in order and the first match wins, so a standard key matched here is never read as
    // typed text. Moving by a character with a selection collapses it to the side the key points
    // to.
    const std::pair<QKeySequence::StandardKey, std::function<void()>> actions[] = {
        {QKeySequence::MoveToNextChar,
         moveTo(false, [this] { return hasSelection() ? selectionEnd() : m_text.nextCharacter(m_cursor); })},
        {QKeySequence::MoveToPreviousChar,
         moveTo(false,
                [this] { return hasSelection() ? selectionStart() : m_text.previousCharacter(m_cursor); })},
        {QKeySequence::SelectNextChar, moveTo(true, [this] { return m_text.nextCharacter(m_cursor); })},
        {QKeySequence::SelectPreviousChar,
         moveTo(true, [this] { return m_text.previousCharacter(m_cursor); })},
        {QKeySequence::MoveToNextWord, moveTo(false, [this] { return nextWord(m_cursor); })},
        {QKeySequence::MoveToPreviousWord, moveTo(false, [this] { return previousWord(m_cursor); })},
        {QKeySequence::SelectNextWord, moveTo(true, [this] { return nextWord(m_cursor); })},
        {QKeySequence::SelectPreviousWord, moveTo(true, [this] { return previousWord(m_cursor); })},
        {QKeySequence::MoveToStartOfLine, moveTo(false, lineStartOf)},
        {QKeySequence::MoveToStartOfBlock, moveTo(false, lineStartOf)},
        {QKeySequence::SelectStartOfLine, moveTo(true, lineStartOf)},
        {QKeySequence::SelectStartOfBlock, moveTo(true, lineStartOf)},
        {QKeySequence::MoveToEndOfLine, moveTo(false, lineEndOf)},
        {QKeySequence::MoveToEndOfBlock, moveTo(false, lineEndOf)},
        {QKeySequence::SelectEndOfLine, moveTo(true, lineEndOf)},
        {QKeySequence::SelectEndOfBlock, moveTo(true, lineEndOf)},
        {QKeySequence::MoveToStartOfDocument, moveTo(false, [] { return qsizetype(0); })},
        {QKeySequence::SelectStartOfDocument, moveTo(true, [] { return qsizetype(0); })},
        {QKeySequence::MoveToEndOfDocument, moveTo(false, [this] { return m_text.size(); })},
        {QKeySequence::SelectEndOfDocument, moveTo(true, [this] { return m_text.size(); })},
        {QKeySequence::MoveToNextLine, [this] { moveVertically(1, false); }},
        {QKeySequence::MoveToPreviousLine, [this] { moveVertically(-1, false); }},
        {QKeySequence::SelectNextLine, [this] { moveVertically(1, true); }},
        {QKeySequence::SelectPreviousLine, [this] { moveVertically(-1, true); }},
        {QKeySequence::MoveToNextPage, [this] { moveVertically(fullLines(), false); }},
        {QKeySequence::MoveToPreviousPage, [this] { moveVertically(-fullLines(), false); }},
        {QKeySequence::SelectNextPage, [this] { moveVertically(fullLines(), true); }},
        {QKeySequence::SelectPreviousPage, [this] { moveVertically(-fullLines(), true); }},
        {QKeySequence::SelectAll, [this] { selectAll(); }},
        {QKeySequence::Copy, [this] { copy(); }},
        {QKeySequence::Cut, [this] { cut(); }},
        {QKeySequence::Paste, [this] { paste(); }},
        {QKeySequence::Undo, [this] { undo(); }},
        {QKeySequence::Redo, [this] { redo(); }},
        {QKeySequence::Delete, [this] { removeSelectionOr(m_cursor, m_text.nextCharacter(m_cursor)); }},
        {QKeySequence::DeleteStartOfWord, [this] { removeSelectionOr(previousWord(m_cursor), m_cursor); }},
        {QKeySequence::DeleteEndOfWord, [this] { removeSelectionOr(m_cursor, nextWord(m_cursor)); }},
        {QKeySequence::InsertParagraphSeparator, [this] { replaceSelection(QStringLiteral("\n"), false); }},
        {QKeySequence::InsertLineSeparator, [this] { replaceSelection(QStringLiteral("\n"), false); }},
    };
    for (const auto &[key, action] : actions) {
        if (event->matches(key)) {
            if (!justAsking)
                action();
            return true;
        }
    }

    // Only Control and Alt count as commands; Shift and the others can still come with typed text.
    const Qt::KeyboardModifiers commands = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    // Backspace removes one code point; Backspace with Control is not taken here.
    if (event->key() == Qt::Key_Backspace && !(commands & Qt::ControlModifier)) {
        if (!justAsking)
            removeSelectionOr(previousCodePoint(m_cursor), m_cursor);
        return true;
    }
    // Text comes with no command modifier, or with both, which is how AltGr reaches some systems.
    const QString text = event->text();
    // A character outside the Basic Multilingual Plane begins with a high surrogate, which isPrint
    // does not report as printable, so it is checked for apart. Text arrives with typing set, so
    // adjacent typed text is undone together.
    const bool typed = !text.isEmpty() && (text.at(0).isPrint() || text.at(0).isHighSurrogate()) &&
                       (commands == Qt::NoModifier || commands == (Qt::ControlModifier | Qt::AltModifier));
    if (typed && !justAsking)
        replaceSelection(text, true);
    return typed;
}

void ListField::keyPressEvent(QKeyEvent *event)
{
    // Keys not taken here go to the scroll area's own handling.
    if (handleKey(event, false))
        event->accept();
    else
        QAbstractScrollArea::keyPressEvent(event);
}

void ListField::inputMethodEvent(QInputMethodEvent *event)
{
    // As in the toolkit's text fields: any input takes the place of the selection, the
    // replacement is counted from the cursor, and the committed text is typed.
    const QString commit = LineText::withLineFeeds(event->commitString());
    // Only an event that changes something counts as input; one that repeats the same pre-edit
    // text leaves the selection alone.
    const bool input =
        !commit.isEmpty() || event->replacementLength() > 0 || event->preeditString() != m_preedit;
    // A commit with no replacement replaces the selection in the step below, so the selection is
    // removed here only when it would not be.
    if (input && hasSelection() && (event->replacementLength() > 0 || commit.isEmpty()))
        replaceSelection(QString(), false);
    if (event->replacementLength() > 0) {
        // The replacement is counted from the cursor and clamped to the text. Example: cursor 10,
        // replacementStart -2, replacementLength 2 selects 8 to 10, which the commit then
        // replaces.
        const qsizetype from = std::clamp<qsizetype>(m_cursor + event->replacementStart(), 0, m_text.size());
        m_anchor = from;
        m_cursor = std::min(m_text.size(), from + event->replacementLength());
    }
    // Committed text is passed as typing, so it joins the typed text before it in one undo step.
    if (!commit.isEmpty() || event->replacementLength() > 0)
        replaceSelection(commit, !commit.isEmpty());

    for (const QInputMethodEvent::Attribute &attribute : event->attributes()) {
        if (attribute.type == QInputMethodEvent::Selection) {
            // Selection attributes give absolute text positions, unlike the replacement, which is
            // relative to the cursor.
            m_anchor = std::clamp<qsizetype>(attribute.start, 0, m_text.size());
            m_cursor = std::clamp<qsizetype>(attribute.start + attribute.length, 0, m_text.size());
        }
    }

    m_preedit = event->preeditString();
    // The pre-edit cursor is at its end and shown unless a Cursor attribute says otherwise.
    m_preeditCursor = int(m_preedit.size());
    m_preeditCursorShown = true;
    m_preeditFormats.clear();
    for (const QInputMethodEvent::Attribute &attribute : event->attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor) {
            m_preeditCursor = std::clamp(attribute.start, 0, int(m_preedit.size()));
            // An attribute length of 0 hides the cursor within the pre-edit text.
            m_preeditCursorShown = attribute.length != 0;
        } else if (attribute.type == QInputMethodEvent::TextFormat) {
            const QTextCharFormat format = qvariant_cast<QTextFormat>(attribute.value).toCharFormat();
            if (format.isValid())
                m_preeditFormats.append({attribute.start, attribute.length, format});
        }
    }
    ensureCursorVisible();
    showCursor();
    viewport()->update();
    cursorMoved();
    event->accept();
}

void ListField::commitPreedit()
{
    if (m_preedit.isEmpty())
        return;
    // If the input method commits through inputMethodEvent, that clears the pre-edit text; any
    // left after the call is dropped below without being inserted.
    QGuiApplication::inputMethod()->commit();
    if (m_preedit.isEmpty())
        return;
    m_preedit.clear();
    m_preeditFormats.clear();
    viewport()->update();
}

QVariant ListField::inputMethodQuery(Qt::InputMethodQuery query) const
{
    return inputMethodQuery(query, QVariant());
}

QVariant ListField::inputMethodQuery(Qt::InputMethodQuery query, const QVariant &argument) const
{
    // The text around the cursor is its line, or in a long line the characters nearest it,
    // so that an input method never copies megabytes at every keystroke.
    constexpr qsizetype around = 1000;
    const qsizetype line = m_text.lineOf(m_cursor);
    const qsizetype lineStart = m_text.lineStart(line);
    const qsizetype lineEnd = lineStart + m_text.lineLength(line);
    // Both ends are snapped to character starts. Example: cursor 5000 on a line of 10000
    // characters starting at 0 gives a window of 4000 to 6000.
    const qsizetype surroundingStart = m_text.characterStart(std::max(lineStart, m_cursor - around));
    const qsizetype surroundingEnd = m_text.characterStart(std::min(lineEnd, m_cursor + around));
    // The caller's argument limits the text before and after the cursor; a negative one gives
    // none.
    const qsizetype most = argument.isValid() ? std::max(0, argument.toInt()) : around;
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImReadOnly:
        return false;
    case Qt::ImCursorRectangle:
        return cursorRect().translated(viewport()->pos());
    case Qt::ImAnchorRectangle:
        return rectAt(m_anchor, m_anchor).translated(viewport()->pos());
    case Qt::ImFont:
        return font();
    case Qt::ImHints:
        return int(Qt::ImhMultiLine);
    case Qt::ImSurroundingText:
        return m_text.text().mid(surroundingStart, surroundingEnd - surroundingStart);
    case Qt::ImCursorPosition:
        // Relative to the window, so with the example above the cursor is at 1000.
        return int(m_cursor - surroundingStart);
    case Qt::ImAnchorPosition:
        // Clamped into the window, since the anchor may lie outside it.
        return int(std::clamp(m_anchor, surroundingStart, surroundingEnd) - surroundingStart);
    case Qt::ImAbsolutePosition:
        return int(m_cursor);
    case Qt::ImCurrentSelection:
        return selectedText();
    case Qt::ImTextBeforeCursor: {
        const qsizetype from = std::max<qsizetype>(0, m_cursor - most);
        return m_text.text().mid(from, m_cursor - from);
    }
    case Qt::ImTextAfterCursor:
        return m_text.text().mid(m_cursor, most);
    default:
        return QAbstractScrollArea::inputMethodQuery(query);
    }
}

void ListField::mousePressEvent(QMouseEvent *event)
{
    const bool pastesSelection =
        event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection();
    // Other buttons are ignored so the event goes on to the parent.
    if (event->button() != Qt::LeftButton && !pastesSelection) {
        event->ignore();
        return;
    }
    // Commits before the cursor moves, so the committed text lands where it was typed. A middle
    // press only does this; the selection is pasted on release.
    commitPreedit();
    if (pastesSelection)
        return;
    const QPoint point = event->position().toPoint();
    const qsizetype position = positionAt(point);
    // A press in the selection may start dragging it; the cursor goes there on release.
    if (hasSelection() && !(event->modifiers() & Qt::ShiftModifier) && position > selectionStart() &&
        position < selectionEnd()) {
        m_mightDrag = true;
        m_dragStart = point;
        return;
    }
    // Shift extends the selection from the anchor; m_selecting lets moves with the button held
    // extend it further.
    setCursorPosition(position, event->modifiers() & Qt::ShiftModifier);
    m_selecting = true;
}

void ListField::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint point = event->position().toPoint();
    if (m_mightDrag) {
        // The drag starts only after the pointer moves the platform's drag distance, so a plain
        // click in the selection still places the cursor on release.
        if ((point - m_dragStart).manhattanLength() >= QApplication::startDragDistance())
            startDrag();
        return;
    }
    // positionAt reaches one character past the view edges, so holding the button beyond an edge
    // scrolls while selecting.
    if (m_selecting)
        setCursorPosition(positionAt(point), true);
}

void ListField::mouseReleaseEvent(QMouseEvent *event)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection()) {
        // As in the toolkit's text fields: the X11 selection goes where the button was let go.
        const QString selection = clipboard->text(QClipboard::Selection);
        // The selection is read before the cursor moves.
        setCursorPosition(positionAt(event->position().toPoint()));
        if (!selection.isEmpty())
            insertText(selection);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    if (m_mightDrag) {
        m_mightDrag = false;
        // The press in the selection did not become a drag, so it places the cursor like a plain
        // click.
        setCursorPosition(positionAt(event->position().toPoint()));
        return;
    }
    if (!m_selecting)
        return;
    m_selecting = false;
    // Selecting with the mouse fills the X11 primary selection.
    if (hasSelection() && clipboard->supportsSelection())
        clipboard->setText(selectedText(), QClipboard::Selection);
}

void ListField::startDrag()
{
    m_mightDrag = false;
    const qsizetype from = selectionStart();
    const QString dragged = selectedText();
    auto *data = new QMimeData;
    data->setText(dragged);
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    const QPointer<ListField> self(this);
    // exec runs its own event loop until the drop, and the field may be destroyed meanwhile; the
    // QPointer shows whether it still exists.
    const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
    // Moved elsewhere: the text goes from here, unless it was dropped here, which has moved it.
    if (!self || action != Qt::MoveAction || drag->target() == viewport() || drag->target() == this)
        return;
    // The text may have changed during the drag, so the characters are removed only if those at
    // the old place still read the dragged text.
    if (QStringView(m_text.text()).sliced(from).startsWith(dragged)) {
        replaceRange(from, from + dragged.size(), QString(), false);
        afterChange();
    }
}

void ListField::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_mightDrag = false;
    // The word under the pointer, within its line; a character that is no word goes alone.
    const qsizetype position = positionAt(event->position().toPoint());
    const QString &text = m_text.text();
    qsizetype start = position;
    qsizetype end = position;
    while (start > 0 && isWordCharacter(text.at(start - 1)))
        --start;
    while (end < text.size() && isWordCharacter(text.at(end)))
        ++end;
    // A character that is neither a word character nor an LF is selected alone; on an LF the
    // selection stays empty.
    if (start == end && end < text.size() && text.at(end) != u'\n')
        end = m_text.nextCharacter(end);
    m_anchor = start;
    setCursorPosition(end, true);
    // Moves with the button held then extend from the word's start by characters.
    m_selecting = true;
}

bool ListField::canTake(const QMimeData *data) const
{
    // A disabled field takes no drop.
    return data && data->hasText() && isEnabled();
}

void ListField::dragEnterEvent(QDragEnterEvent *event)
{
    // Entering is checked as a move, so the drop indicator shows at once.
    dragMoveEvent(event);
}

void ListField::dragMoveEvent(QDragMoveEvent *event)
{
    if (!canTake(event->mimeData())) {
        event->ignore();
        return;
    }
    // Remembered for paintEvent, which draws the drop cursor there.
    m_dropPosition = positionAt(event->position().toPoint());
    viewport()->update();
    event->acceptProposedAction();
}

void ListField::dragLeaveEvent(QDragLeaveEvent *)
{
    // -1 means no drop indicator.
    m_dropPosition = -1;
    viewport()->update();
}

void ListField::dropEvent(QDropEvent *event)
{
    m_dropPosition = -1;
    viewport()->update();
    if (!canTake(event->mimeData())) {
        event->ignore();
        return;
    }
    commitPreedit();
    const qsizetype position = positionAt(event->position().toPoint());
    const QString text = LineText::withLineFeeds(event->mimeData()->text());
    // A move of the field's own selection is handled here in one change; startDrag then sees the
    // target is this field and removes nothing.
    const bool ownMove = event->source() == this && event->dropAction() == Qt::MoveAction && hasSelection();
    if (ownMove && position >= selectionStart() && position <= selectionEnd()) {
        // Dropped onto itself: nothing moves.
    } else if (ownMove) {
        // The selection moves as one change: the span from the selection to the drop takes the
        // same characters in their new order.
        const qsizetype from = std::min(position, selectionStart());
        const qsizetype to = std::max(position, selectionEnd());
        const QString &all = m_text.text();
        const QString moved = position < selectionStart()
                                  ? selectedText() + all.mid(position, selectionStart() - position)
                                  : all.mid(selectionEnd(), position - selectionEnd()) + selectedText();
        const qsizetype cursor = position < selectionStart() ? position + selectedText().size() : position;
        replaceRange(from, to, moved, false);
        m_cursor = m_anchor = cursor;
        afterChange();
    } else {
        // A copy or a drop from elsewhere is inserted at the drop point, and any selection is
        // dropped first.
        m_cursor = m_anchor = position;
        replaceSelection(text, false);
    }
    event->acceptProposedAction();
}

void ListField::contextMenuEvent(QContextMenuEvent *event)
{
    // The entries, their captions and their names are those of the toolkit's own text fields,
    // and come in the user's language from the same translations.
    auto *menu = new QMenu(this);
    // The menu frees itself when closed, as popup does not wait for it.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The caption is looked up in the toolkit's translations, and the shortcut text is added after
    // translation.
    const auto add = [&](const char *caption, const QString &shortcut, const char *name, bool enabled,
                         const std::function<void()> &slot) {
        QAction *action = menu->addAction(
            QCoreApplication::translate("QWidgetTextControl", caption) + shortcut, this, slot);
        action->setObjectName(QString::fromLatin1(name));
        action->setEnabled(enabled);
    };
    // Read once when the menu opens; Paste stays as it is if the clipboard changes while the menu
    // is open.
    const bool clipboardHasText = !QGuiApplication::clipboard()->text().isEmpty();
    add("&Undo", shortcutText(QKeySequence::Undo), "edit-undo", m_text.canUndo(), [this] { undo(); });
    add("&Redo", shortcutText(QKeySequence::Redo), "edit-redo", m_text.canRedo(), [this] { redo(); });
    menu->addSeparator();
    add("Cu&t", shortcutText(QKeySequence::Cut), "edit-cut", hasSelection(), [this] { cut(); });
    add("&Copy", shortcutText(QKeySequence::Copy), "edit-copy", hasSelection(), [this] { copy(); });
    add("&Paste", shortcutText(QKeySequence::Paste), "edit-paste", clipboardHasText, [this] { paste(); });
    add("Delete", QString(), "edit-delete", hasSelection(), [this] { replaceSelection(QString(), false); });
    menu->addSeparator();
    add("Select All", shortcutText(QKeySequence::SelectAll), "select-all", m_text.size() > 0,
        [this] { selectAll(); });
    menu->popup(event->globalPos());
}

void ListField::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    // Restarts the blink, which showCursor runs only while the field has focus.
    showCursor();
    viewport()->update();
}

void ListField::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    // The cursor is not drawn without focus, so the blink stops.
    m_blink.stop();
    viewport()->update();
}

void ListField::timerEvent(QTimerEvent *event)
{
    // Timers that are not the blink go to the base class.
    if (event->timerId() != m_blink.timerId()) {
        QAbstractScrollArea::timerEvent(event);
        return;
    }
    m_cursorOn = !m_cursorOn;
    // Only the cursor's rectangle is repainted at each blink.
    viewport()->update(cursorRect());
}

} // namespace tiskal
