#include "shell/listfield.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleHints>
#include <QTextLayout>

#include <algorithm>
#include <functional>

namespace tiskal {

namespace {

bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// Line breaks of pasted or dropped text as the field keeps them: LF alone.
QString withLineFeeds(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

// The shortcut shown after a context menu entry, as the toolkit's own text fields show it.
QString shortcutText(QKeySequence::StandardKey key)
{
    if (!QGuiApplication::styleHints()->showShortcutsInContextMenus())
        return QString();
    return u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
}

} // namespace

struct ListField::Segment
{
    qsizetype start = 0; // text position of the first character laid out
    qsizetype end = 0;   // text position after the last one
    std::unique_ptr<QTextLayout> layout;

    qreal xOf(qsizetype position) const { return layout->lineAt(0).cursorToX(int(position - start)); }
};

ListField::ListField(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    updateScrollBars();
}

void ListField::setPlainText(const QString &text)
{
    m_text = LineText(text);
    m_cursor = m_anchor = 0;
    m_wantedColumn = -1;
    updateScrollBars();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    viewport()->update();
}

void ListField::setCursorPosition(qsizetype position, bool select)
{
    m_cursor = std::clamp<qsizetype>(position, 0, m_text.size());
    if (!select)
        m_anchor = m_cursor;
    m_wantedColumn = -1;
    ensureCursorVisible();
    showCursor();
    viewport()->update();
}

QString ListField::selectedText() const
{
    return m_text.text().mid(selectionStart(), selectionEnd() - selectionStart());
}

void ListField::insertText(const QString &text)
{
    replaceSelection(withLineFeeds(text), false);
}

void ListField::selectAll()
{
    m_anchor = 0;
    setCursorPosition(m_text.size(), true);
}

void ListField::cut()
{
    if (!hasSelection())
        return;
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

void ListField::afterUndoOrRedo(const std::optional<LineText::Span> &span)
{
    if (!span)
        return;
    m_cursor = m_anchor = span->position + span->length;
    afterChange();
}

void ListField::replaceSelection(const QString &text, bool typing)
{
    const qsizetype from = selectionStart();
    m_text.replace(from, selectionEnd() - from, text, typing);
    m_cursor = m_anchor = from + text.size();
    afterChange();
}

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
    updateScrollBars();
    ensureCursorVisible();
    showCursor();
    viewport()->update();
}

void ListField::moveVertically(qsizetype lines, bool select)
{
    const qsizetype line = m_text.lineOf(m_cursor);
    const qsizetype column = m_wantedColumn >= 0 ? m_wantedColumn : m_cursor - m_text.lineStart(line);
    const qsizetype target = line + lines;
    qsizetype position = 0;
    if (target >= m_text.lineCount()) {
        position = m_text.size();
    } else if (target >= 0) {
        position = m_text.lineStart(target) + std::min(column, m_text.lineLength(target));
        // Never between the two halves of a character outside the basic plane.
        if (position > 0 && position < m_text.size() && m_text.text().at(position).isLowSurrogate())
            --position;
    }
    setCursorPosition(position, select);
    m_wantedColumn = column;
}

qsizetype ListField::nextCharacter(qsizetype position) const
{
    const QString &text = m_text.text();
    if (position >= text.size())
        return text.size();
    const bool pair = text.at(position).isHighSurrogate() && position + 1 < text.size() &&
                      text.at(position + 1).isLowSurrogate();
    return position + (pair ? 2 : 1);
}

qsizetype ListField::previousCharacter(qsizetype position) const
{
    const QString &text = m_text.text();
    if (position <= 0)
        return 0;
    const bool pair =
        text.at(position - 1).isLowSurrogate() && position >= 2 && text.at(position - 2).isHighSurrogate();
    return position - (pair ? 2 : 1);
}

qsizetype ListField::nextWord(qsizetype position) const
{
    const QString &text = m_text.text();
    while (position < text.size() && isWordCharacter(text.at(position)))
        ++position;
    while (position < text.size() && !isWordCharacter(text.at(position)))
        ++position;
    return position;
}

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
    return std::max(1, fontMetrics().lineSpacing());
}

qsizetype ListField::fullLines() const
{
    return std::max(1, (viewport()->height() - 2 * margin()) / lineHeight());
}

qsizetype ListField::columnsInView() const
{
    return std::max(1, viewport()->width()) + 2;
}

ListField::Segment ListField::segment(qsizetype line) const
{
    const QString &text = m_text.text();
    const qsizetype lineStart = m_text.lineStart(line);
    const qsizetype lineEnd = lineStart + m_text.lineLength(line);
    qsizetype start = std::min(lineStart + firstColumn(), lineEnd);
    if (start > lineStart && start < lineEnd && text.at(start).isLowSurrogate())
        --start;
    qsizetype end = std::min(lineEnd, start + columnsInView());
    if (end < lineEnd && text.at(end).isLowSurrogate())
        ++end;

    Segment part{start, end, std::make_unique<QTextLayout>(text.mid(start, end - start), font())};
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    part.layout->setTextOption(option);
    part.layout->beginLayout();
    part.layout->createLine();
    part.layout->endLayout();
    return part;
}

qsizetype ListField::positionAt(const QPoint &point) const
{
    const int row = point.y() >= margin() ? (point.y() - margin()) / lineHeight() : -1;
    const qsizetype line = std::clamp<qsizetype>(firstLine() + row, 0, m_text.lineCount() - 1);
    const qsizetype lineStart = m_text.lineStart(line);
    const qsizetype lineEnd = lineStart + m_text.lineLength(line);
    const Segment part = segment(line);
    const int right = viewport()->width() - margin();
    const int x = std::clamp(point.x() - margin(), 0, std::max(0, right - margin()));
    const qsizetype position = part.start + part.layout->lineAt(0).xToCursor(x);
    // Beyond either edge, the selection reaches one character further, which scrolls it on.
    if (point.x() < margin())
        return std::max(lineStart, previousCharacter(position));
    if (point.x() > right)
        return std::min(lineEnd, nextCharacter(position));
    return position;
}

QRect ListField::cursorRect() const
{
    const qsizetype line = m_text.lineOf(m_cursor);
    if (line < firstLine() || line > firstLine() + fullLines())
        return QRect();
    const Segment part = segment(line);
    if (m_cursor < part.start || m_cursor > part.end)
        return QRect();
    const int x = margin() + int(part.xOf(m_cursor));
    const int top = margin() + int(line - firstLine()) * lineHeight();
    return QRect(x, top, style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this), lineHeight());
}

void ListField::updateScrollBars()
{
    QScrollBar *vertical = verticalScrollBar();
    vertical->setRange(0, int(std::max<qsizetype>(0, m_text.lineCount() - fullLines())));
    vertical->setPageStep(int(fullLines()));
    vertical->setSingleStep(1);

    // The sideways range lets the end of the longest line come into view. Only the characters
    // that fit at its end are measured; a line that has fewer but wider characters may need
    // more, which the range gets when the cursor goes there.
    const QStringView longest = m_text.lineText(m_text.longestLine());
    const qsizetype fitting = fittingBefore(longest, longest.size());
    QScrollBar *sideways = horizontalScrollBar();
    sideways->setRange(0, int(fitting == longest.size() ? 0 : longest.size() - fitting));
    const int room = viewport()->width() - 2 * margin();
    sideways->setPageStep(std::max(1, room / std::max(1, fontMetrics().averageCharWidth())));
    sideways->setSingleStep(1);
}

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

void ListField::ensureCursorVisible()
{
    const qsizetype line = m_text.lineOf(m_cursor);
    if (line < firstLine())
        verticalScrollBar()->setValue(int(line));
    else if (line >= firstLine() + fullLines())
        verticalScrollBar()->setValue(int(line - fullLines() + 1));

    // Sideways, the cursor's column comes into view at the left edge when it lies before the
    // first column shown, and at the right edge when it lies beyond the last.
    const qsizetype column = m_cursor - m_text.lineStart(line);
    const qsizetype first =
        column < firstColumn()
            ? column
            : std::max(firstColumn(), column - fittingBefore(m_text.lineText(line), column));
    QScrollBar *sideways = horizontalScrollBar();
    if (first > sideways->maximum())
        sideways->setMaximum(int(first));
    sideways->setValue(int(first));
}

void ListField::showCursor()
{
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
    const qsizetype last = std::min(m_text.lineCount(), firstLine() + fullLines() + 1);
    for (qsizetype line = firstLine(); line < last; ++line) {
        const int top = margin() + int(line - firstLine()) * lineHeight();
        const Segment part = segment(line);
        QList<QTextLayout::FormatRange> selection;
        const qsizetype from = std::max(selectionStart(), part.start);
        const qsizetype to = std::min(selectionEnd(), part.end);
        if (from < to) {
            QTextLayout::FormatRange range;
            range.start = int(from - part.start);
            range.length = int(to - from);
            range.format.setBackground(palette().brush(selectionGroup, QPalette::Highlight));
            range.format.setForeground(palette().brush(selectionGroup, QPalette::HighlightedText));
            selection.append(range);
        }
        part.layout->draw(&painter, QPointF(margin(), top), selection);
    }
    if (m_cursorOn && hasFocus()) {
        const QRect cursor = cursorRect();
        if (cursor.isValid())
            painter.fillRect(cursor, palette().color(QPalette::Text));
    }
}

void ListField::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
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
    viewport()->update();
}

bool ListField::handleKey(QKeyEvent *event, bool justAsking)
{
    const auto moveTo = [this](bool select, std::function<qsizetype()> where) {
        return [this, select, where] { setCursorPosition(where(), select); };
    };
    const auto lineStartOf = [this] { return m_text.lineStart(m_text.lineOf(m_cursor)); };
    const auto lineEndOf = [this] {
        const qsizetype line = m_text.lineOf(m_cursor);
        return m_text.lineStart(line) + m_text.lineLength(line);
    };
    const std::pair<QKeySequence::StandardKey, std::function<void()>> actions[] = {
        {QKeySequence::MoveToNextChar,
         moveTo(false, [this] { return hasSelection() ? selectionEnd() : nextCharacter(m_cursor); })},
        {QKeySequence::MoveToPreviousChar,
         moveTo(false, [this] { return hasSelection() ? selectionStart() : previousCharacter(m_cursor); })},
        {QKeySequence::SelectNextChar, moveTo(true, [this] { return nextCharacter(m_cursor); })},
        {QKeySequence::SelectPreviousChar, moveTo(true, [this] { return previousCharacter(m_cursor); })},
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
        {QKeySequence::Delete, [this] { removeSelectionOr(m_cursor, nextCharacter(m_cursor)); }},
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

    const Qt::KeyboardModifiers commands = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (event->key() == Qt::Key_Backspace && !(commands & Qt::ControlModifier)) {
        if (!justAsking)
            removeSelectionOr(previousCharacter(m_cursor), m_cursor);
        return true;
    }
    // Text comes with no command modifier, or with both, which is how AltGr reaches some systems.
    const QString text = event->text();
    const bool typed = !text.isEmpty() && (text.at(0).isPrint() || text.at(0).isHighSurrogate()) &&
                       (commands == Qt::NoModifier || commands == (Qt::ControlModifier | Qt::AltModifier));
    if (typed && !justAsking)
        replaceSelection(text, true);
    return typed;
}

void ListField::keyPressEvent(QKeyEvent *event)
{
    if (handleKey(event, false))
        event->accept();
    else
        QAbstractScrollArea::keyPressEvent(event);
}

void ListField::inputMethodEvent(QInputMethodEvent *event)
{
    if (!event->commitString().isEmpty() || event->replacementLength() > 0) {
        if (event->replacementLength() > 0 && !hasSelection()) {
            m_anchor = std::clamp<qsizetype>(m_cursor + event->replacementStart(), 0, m_text.size());
            m_cursor = std::clamp<qsizetype>(m_anchor + event->replacementLength(), 0, m_text.size());
        }
        replaceSelection(withLineFeeds(event->commitString()), true);
    }
    event->accept();
}

QVariant ListField::inputMethodQuery(Qt::InputMethodQuery query) const
{
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImCursorRectangle:
        return cursorRect().translated(viewport()->pos());
    case Qt::ImFont:
        return font();
    case Qt::ImHints:
        return int(Qt::ImhMultiLine);
    default:
        return QAbstractScrollArea::inputMethodQuery(query);
    }
}

void ListField::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    setCursorPosition(positionAt(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
    m_selecting = true;
}

void ListField::mouseMoveEvent(QMouseEvent *event)
{
    if (m_selecting && (event->buttons() & Qt::LeftButton))
        setCursorPosition(positionAt(event->position().toPoint()), true);
}

void ListField::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_selecting)
        return;
    m_selecting = false;
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (hasSelection() && clipboard->supportsSelection())
        clipboard->setText(selectedText(), QClipboard::Selection);
}

void ListField::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The word under the pointer, within its line; a character that is no word goes alone.
    const qsizetype position = positionAt(event->position().toPoint());
    const QString &text = m_text.text();
    qsizetype start = position;
    qsizetype end = position;
    while (start > 0 && isWordCharacter(text.at(start - 1)))
        --start;
    while (end < text.size() && isWordCharacter(text.at(end)))
        ++end;
    if (start == end && end < text.size() && text.at(end) != u'\n')
        end = nextCharacter(end);
    m_anchor = start;
    setCursorPosition(end, true);
    m_selecting = true;
}

void ListField::contextMenuEvent(QContextMenuEvent *event)
{
    // The entries, their captions and their names are those of the toolkit's own text fields,
    // and come in the user's language from the same translations.
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto add = [&](const char *caption, const QString &shortcut, const char *name, bool enabled,
                         const std::function<void()> &slot) {
        QAction *action = menu->addAction(
            QCoreApplication::translate("QWidgetTextControl", caption) + shortcut, this, slot);
        action->setObjectName(QString::fromLatin1(name));
        action->setEnabled(enabled);
    };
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
    showCursor();
    viewport()->update();
}

void ListField::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    m_blink.stop();
    viewport()->update();
}

void ListField::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_blink.timerId()) {
        QAbstractScrollArea::timerEvent(event);
        return;
    }
    m_cursorOn = !m_cursorOn;
    viewport()->update(cursorRect());
}

} // namespace tiskal
