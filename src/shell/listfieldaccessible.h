#pragma once
// What a screen reader sees of a ListField: an editable multi-line text with its cursor and
// selection, read by character, word, sentence or line, and edited as the user would. The
// pieces of text are found near the offset asked for, so a list of megabytes answers as fast
// as a short one.

#include <QAccessibleWidget>

namespace tiskal {

class ListField;

class ListFieldAccessible : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface
{
public:
    explicit ListFieldAccessible(ListField *field);

    /// The factory given to QAccessible: the interface of every ListField.
    static QAccessibleInterface *create(const QString &className, QObject *object);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text type, const QString &text) override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                             int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                            int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

private:
    ListField *field() const;
    /// The piece of `boundaryType` that holds `offset`, `step` pieces before or after it;
    /// -1 for both offsets (and no text) when there is none.
    QString piece(int offset, QAccessible::TextBoundaryType boundaryType, int step, int *startOffset,
                  int *endOffset) const;
    /// Edits as the user would (one step of undo), with the offsets held to the text.
    void edit(int startOffset, int endOffset, const QString &text);
};

} // namespace tiskal
