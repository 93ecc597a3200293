#pragma once
// The text of a multi-line list field, kept as one string with an index of where each line
// starts, so that a list of a million lines or one line of megabytes is taken in by one pass
// over it, and the field can find and show any few lines without going through the others.
// Every change goes through replace(), which keeps the index and the longest line up to date
// and records the change for undo and redo. Characters, words and sentences are found by the
// Unicode rules in a few dozen characters around a position, never by going through a line.

#include <QString>

#include <optional>
#include <vector>

namespace tiskal {

/// What a reader takes as one piece of text.
enum class TextUnit {
    Character, ///< a grapheme cluster: a letter with its combining marks, an emoji with its modifiers
    Word,      ///< a word, or the run of blanks and punctuation between two words
    Sentence,
    Line, ///< a line with its LF
};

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

    /// The characters from `start` up to `end`.
    struct Range
    {
        qsizetype start = 0;
        qsizetype end = 0;

        friend bool operator==(const Range &, const Range &) = default;
    };

    /// The last change made by replace(), undo() or redo(): from `position` on, `removed`
    /// gave way to `inserted`.
    struct Edit
    {
        qsizetype position = 0;
        QString removed;
        QString inserted;
    };

    /// Lines are separated by LF; a text with n LFs has n + 1 lines.
    explicit LineText(const QString &text = QString());

    /// `text` with its line breaks as this text keeps them: CR LF, CR and the paragraph
    /// separator become LF.
    static QString withLineFeeds(QString text);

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

    /// The unit that holds the character at `position` (0 to size() - 1); an empty range at
    /// size(). Units never reach past their line: an LF ends the word or sentence before it
    /// and is a character of its own, so a CR before it is one too.
    Range unitAt(TextUnit unit, qsizetype position) const;
    /// Where the cursor goes when it steps over the character at `position`, or back over the
    /// one before it.
    qsizetype nextCharacter(qsizetype position) const;
    qsizetype previousCharacter(qsizetype position) const;
    /// The start of the character that `position` lies in (itself when it is between two).
    qsizetype characterStart(qsizetype position) const;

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
    const Edit &lastEdit() const { return m_lastEdit; }

private:
    struct Change
    {
        qsizetype position;
        QString removed;
        QString inserted;
        bool typing;
    };

    void apply(qsizetype position, const QString &removed, const QString &inserted);
    void findLongest();

    QString m_text;
    std::vector<qsizetype> m_lineStarts; // ascending, the first is 0
    qsizetype m_longest = 0;             // a line
    std::vector<Change> m_changes;       // done ones first, then the undone ones
    std::size_t m_done = 0;
    Edit m_lastEdit;
};

} // namespace tiskal
