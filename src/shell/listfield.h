#pragma once
// The multi-line text field of the machine and ink lists. It edits its text as a plain text
// field does (typing, line breaks, selection by keys and mouse, the clipboard, undo and redo,
// the usual context menu), but lays out only what it shows: the lines in view, and of each
// line only the characters from the first column shown to the field's right edge. A list of
// a million lines or a line of megabytes therefore opens and scrolls as fast as a short one.
// It scrolls sideways by whole characters. Like the toolkit's text fields it takes dropped text,
// lets its selection be dragged away, pastes the X11 selection with the middle button, shows an
// input method's text while it is composed, and steps over a letter with its combining marks as
// one character. A screen reader reads and edits it through ListFieldAccessible.

#include "shell/linetext.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QTextLayout>

#include <algorithm>

class QMimeData;

namespace tiskal {

class ListField : public QAbstractScrollArea
{
    Q_OBJECT
    friend class ListFieldAccessible;

public:
    explicit ListField(QWidget *parent = nullptr);

    /// Replaces the whole text, lines separated by LF; the cursor goes to the start, the
    /// view to the top left, and nothing before can be undone.
    void setPlainText(const QString &text);
    /// The text exactly as typed, lines separated by LF.
    const QString &toPlainText() const { return m_text.text(); }
    qsizetype lineCount() const { return m_text.lineCount(); }

    qsizetype cursorPosition() const { return m_cursor; }
    /// Moves the cursor to `position` of the text; with `select`, the selection runs from
    /// where it started to there.
    void setCursorPosition(qsizetype position, bool select = false);
    QString selectedText() const;

    /// Puts `text` in place of the selection, or at the cursor, as a paste does: CR LF, CR
    /// and the paragraph separator become line breaks.
    void insertText(const QString &text);
    void selectAll();
    void cut();
    void copy() const;
    void paste();
    void undo();
    void redo();

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    /// What the input method asks, with its argument (the most characters it wants for the
    /// text before or after the cursor).
    Q_INVOKABLE QVariant inputMethodQuery(Qt::InputMethodQuery query, const QVariant &argument) const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    struct Segment; // the part of a line in view, laid out

    bool hasSelection() const { return m_cursor != m_anchor; }
    qsizetype selectionStart() const { return std::min(m_cursor, m_anchor); }
    qsizetype selectionEnd() const { return std::max(m_cursor, m_anchor); }

    /// Handles a key that edits or moves; false for a key the field leaves to others.
    bool handleKey(QKeyEvent *event, bool justAsking);
    void replaceSelection(const QString &text, bool typing);
    void removeSelectionOr(qsizetype from, qsizetype to);
    /// Puts `text` in place of the characters from `from` to `to` as one step of undo; the
    /// cursor and the anchor keep their places in the text around the change.
    void replaceRange(qsizetype from, qsizetype to, const QString &text, bool typing);
    void afterUndoOrRedo(const std::optional<LineText::Span> &span);
    void afterChange();
    /// Tells the input method and, when one listens, assistive technology where the cursor and
    /// the selection are now.
    void cursorMoved();
    /// Tells assistive technology, when one listens, what the last change did to the text.
    void announceEdit();
    void moveVertically(qsizetype lines, bool select);

    /// Backspace takes back one character as typed: a letter's last combining mark alone.
    qsizetype previousCodePoint(qsizetype position) const;
    qsizetype nextWord(qsizetype position) const;
    qsizetype previousWord(qsizetype position) const;

    qsizetype firstLine() const;
    qsizetype firstColumn() const;
    int margin() const { return 4; }
    int lineHeight() const;
    /// Lines that fit in the view whole (at least one).
    qsizetype fullLines() const;
    /// The most characters of a line that can be in view: every character is a pixel wide or more.
    qsizetype columnsInView() const;
    Segment segment(qsizetype line) const;
    /// How many of the characters before `end` of `line` fit side by side in the view.
    qsizetype fittingBefore(QStringView line, qsizetype end) const;
    /// The text position under a point of the view.
    qsizetype positionAt(const QPoint &point) const;
    /// Where the characters from `position` to `end` of one line are in the view (a cursor's
    /// width when `end` is `position`), `preeditOffset` characters into the pre-edit text
    /// shown there; empty when out of view.
    QRect rectAt(qsizetype position, qsizetype end, int preeditOffset = 0) const;
    QRect cursorRect() const;

    void updateScrollBars();
    void ensureVisible(qsizetype position);
    void ensureCursorVisible() { ensureVisible(m_cursor); }
    void showCursor();

    /// Ends composing: the input method commits its text, or else it is dropped.
    void commitPreedit();
    bool canTake(const QMimeData *data) const;
    void startDrag();

    LineText m_text;
    qsizetype m_cursor = 0;
    qsizetype m_anchor = 0;
    qsizetype m_wantedColumn = -1; // the column that up and down keep, once moved by them
    bool m_selecting = false;      // the left button is down in the view
    bool m_cursorOn = false;       // the blinking cursor is drawn
    QBasicTimer m_blink;

    // What the input method is composing, shown at the cursor but not yet part of the text.
    QString m_preedit;
    int m_preeditCursor = 0;
    bool m_preeditCursorShown = true;
    QList<QTextLayout::FormatRange> m_preeditFormats; // positions within m_preedit

    bool m_mightDrag = false;      // the left button went down in the selection
    QPoint m_dragStart;            // where it went down
    qsizetype m_dropPosition = -1; // where dragged text would go

    qsizetype m_announcedCursor = 0; // as assistive technology was last told
    qsizetype m_announcedAnchor = 0;
};

} // namespace tiskal
