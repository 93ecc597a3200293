#include "shell/linetext.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace tiskal {

namespace {

// The unit of `type` that holds `index` of `text`. The rules decide a boundary from the
// characters close to it, so the unit is found in a window around `index` that grows until the
// unit lies well inside it, or the window holds all of `text`.
LineText::Range unitIn(QTextBoundaryFinder::BoundaryType type, QStringView text, qsizetype index)
{
    // Below U+0300 there are no combining marks, joiners, regional indicators or Hangul jamo:
    // such a character stands alone between two others of its kind.
    const auto plain = [text](qsizetype i) {
        return i < 0 || i >= text.size() || text.at(i).unicode() < 0x300;
    };
    if (type == QTextBoundaryFinder::Grapheme && plain(index - 1) && plain(index) && plain(index + 1))
        return {index, index + 1};

    constexpr qsizetype margin = 16;
    for (qsizetype reach = 64;; reach *= 2) {
        const qsizetype from = std::max<qsizetype>(0, index - reach);
        const qsizetype to = std::min(text.size(), index + 1 + reach);
        QTextBoundaryFinder finder(type, text.sliced(from, to - from));
        // A word unit ends where a word starts or ends, so that the blanks and punctuation between
        // two words make one unit.
        const auto ends = [&finder, type] {
            return type != QTextBoundaryFinder::Word ||
                   (finder.boundaryReasons() &
                    (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem));
        };
        finder.setPosition(index - from);
        while (!(finder.isAtBoundary() && ends()) && finder.toPreviousBoundary() > 0) {
        }
        const qsizetype start = from + std::max<qsizetype>(0, finder.position());
        finder.setPosition(index - from);
        while (finder.toNextBoundary() > 0 && finder.position() < to - from && !ends()) {
        }
        const qsizetype end = finder.position() > 0 ? from + finder.position() : to;
        if ((from == 0 || start - from >= margin) && (to == text.size() || to - end >= margin))
            return {start, end};
    }
}

} // namespace

LineText::LineText(const QString &text)
    : m_text(text)
{
    m_lineStarts.reserve(std::size_t(m_text.count(u'\n')) + 1);
    m_lineStarts.push_back(0);
    for (qsizetype lf = m_text.indexOf(u'\n'); lf >= 0; lf = m_text.indexOf(u'\n', lf + 1))
        m_lineStarts.push_back(lf + 1);
    findLongest();
}

QString LineText::withLineFeeds(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

qsizetype LineText::lineLength(qsizetype line) const
{
    const qsizetype end = line + 1 < lineCount() ? lineStart(line + 1) - 1 : m_text.size();
    return end - lineStart(line);
}

QStringView LineText::lineText(qsizetype line) const
{
    return QStringView(m_text).sliced(lineStart(line), lineLength(line));
}

qsizetype LineText::lineOf(qsizetype position) const
{
    const auto after = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), position);
    return qsizetype(after - m_lineStarts.begin()) - 1;
}

LineText::Range LineText::unitAt(TextUnit unit, qsizetype position) const
{
    if (position >= size())
        return {size(), size()};
    const qsizetype line = lineOf(position);
    const qsizetype start = lineStart(line);
    const qsizetype length = lineLength(line);
    const bool lineFeed = line + 1 < lineCount();
    const qsizetype end = start + length + (lineFeed ? 1 : 0);
    const auto within = [&](QTextBoundaryFinder::BoundaryType type, qsizetype textEnd) {
        const Range range =
            unitIn(type, QStringView(m_text).sliced(start, textEnd - start), position - start);
        return Range{start + range.start, start + range.end};
    };
    switch (unit) {
    case TextUnit::Character:
        if (position == start + length)
            return {position, position + 1};
        return within(QTextBoundaryFinder::Grapheme, start + length);
    case TextUnit::Word:
        return within(QTextBoundaryFinder::Word, end);
    case TextUnit::Sentence:
        return within(QTextBoundaryFinder::Sentence, end);
    case TextUnit::Line:
        break;
    }
    return {start, end};
}

qsizetype LineText::nextCharacter(qsizetype position) const
{
    return position < size() ? unitAt(TextUnit::Character, position).end : size();
}

qsizetype LineText::previousCharacter(qsizetype position) const
{
    return position > 0 ? unitAt(TextUnit::Character, position - 1).start : 0;
}

qsizetype LineText::characterStart(qsizetype position) const
{
    return position < size() ? unitAt(TextUnit::Character, position).start : size();
}

void LineText::replace(qsizetype position, qsizetype length, const QString &inserted, bool typing)
{
    if (length == 0 && inserted.isEmpty())
        return;
    m_changes.resize(m_done);
    // Typed text that breaks a line stands alone, as does whatever follows it.
    const bool typed = typing && !inserted.contains(u'\n');
    const bool continues = typed && length == 0 && m_done > 0 && m_changes.back().typing &&
                           m_changes.back().position + m_changes.back().inserted.size() == position;
    const QString removed = m_text.mid(position, length);
    if (continues)
        m_changes.back().inserted += inserted;
    else
        m_changes.push_back({position, removed, inserted, typed});
    m_done = m_changes.size();
    apply(position, removed, inserted);
}

std::optional<LineText::Span> LineText::undo()
{
    if (!canUndo())
        return std::nullopt;
    const Change &change = m_changes.at(--m_done);
    apply(change.position, change.inserted, change.removed);
    return Span{change.position, change.removed.size()};
}

std::optional<LineText::Span> LineText::redo()
{
    if (!canRedo())
        return std::nullopt;
    const Change &change = m_changes.at(m_done++);
    apply(change.position, change.removed, change.inserted);
    return Span{change.position, change.inserted.size()};
}

void LineText::apply(qsizetype position, const QString &removed, const QString &inserted)
{
    const qsizetype length = removed.size();
    // The starts after the removed LFs move by the change in length; the removed LFs' starts
    // go, and every inserted LF brings one.
    const auto first = m_lineStarts.begin() + lineOf(position) + 1;
    const auto last = m_lineStarts.begin() + lineOf(position + length) + 1;
    const qsizetype shift = inserted.size() - length;
    std::for_each(last, m_lineStarts.end(), [shift](qsizetype &start) { start += shift; });
    std::vector<qsizetype> added;
    for (qsizetype lf = inserted.indexOf(u'\n'); lf >= 0; lf = inserted.indexOf(u'\n', lf + 1))
        added.push_back(position + lf + 1);
    const auto kept = m_lineStarts.erase(first, last);
    m_lineStarts.insert(kept, added.begin(), added.end());
    m_text.replace(position, length, inserted);
    findLongest();
    m_lastEdit = {position, removed, inserted};
}

void LineText::findLongest()
{
    m_longest = 0;
    for (qsizetype line = 1; line < lineCount(); ++line) {
        if (lineLength(line) > lineLength(m_longest))
            m_longest = line;
    }
}

} // namespace tiskal
