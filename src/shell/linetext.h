#pragma once
// The text of a multi-line list field, kept as one string with an index of where each line
// starts, so that a list of a million lines or one line of megabytes is taken in by one pass
// over it, and the field can find and show any few lines without going through the others.
// Every change goes through replace(), which keeps the index and the longest line up to date
// and records the change for undo and redo.

#include <QString>

#include <optional>
#include <vector>

namespace tiskal {

class LineText
{
public:
    /// A changed span of the text, as undo and redo leave it: the text from `position` on
    /// now reads what `length` characters say; the cursor belongs at its end.
    struct Span
    {
        qsizetype position = 0;
        qsizetype length = 0;

        friend bool operator==(const Span &, const Span &) = default;
    };

    /// Lines are separated by LF; a text with n LFs has n + 1 lines.
    explicit LineText(const QString &text = QString());

    const QString &text() const { return m_text; }
    qsizetype size() const { return m_text.size(); }

    qsizetype lineCount() const { return qsizetype(m_lineStarts.size()); }
    qsizetype lineStart(qsizetype line) const { return m_lineStarts.at(std::size_t(line)); }
    /// The characters of `line`, without its LF.
    qsizetype lineLength(qsizetype line) const;
    QStringView lineText(qsizetype line) const;
    /// The line that `position` (0 to size()) is on; the position just after an LF starts the
    /// next line.
    qsizetype lineOf(qsizetype position) const;
    /// The longest line (the first of them if several are as long).
    qsizetype longestLine() const { return m_longest; }

    /// Replaces `length` characters from `position` by `inserted`. A change that continues
    /// the previous one as typing does (`typing`, inserting right where the previous typed
    /// text ended, no line break) is undone together with it.
    void replace(qsizetype position, qsizetype length, const QString &inserted, bool typing = false);

    bool canUndo() const { return m_done > 0; }
    bool canRedo() const { return m_done < m_changes.size(); }
    /// Takes back the last change; returns the span that now holds what it had replaced.
    std::optional<Span> undo();
    /// Makes the last undone change again; returns the span it inserted.
    std::optional<Span> redo();

private:
    struct Change
    {
        qsizetype position;
        QString removed;
        QString inserted;
        bool typing;
    };

    void apply(qsizetype position, qsizetype length, const QString &inserted);
    void findLongest();

    QString m_text;
    std::vector<qsizetype> m_lineStarts; // ascending, the first is 0
    qsizetype m_longest = 0;             // a line
    std::vector<Change> m_changes;       // done ones first, then the undone ones
    std::size_t m_done = 0;
};

} // namespace tiskal
