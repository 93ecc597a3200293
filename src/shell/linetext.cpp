#include "shell/linetext.h"

#include <algorithm>

namespace tiskal {

LineText::LineText(const QString &text)
    : m_text(text)
{
    m_lineStarts.reserve(std::size_t(m_text.count(u'\n')) + 1);
    m_lineStarts.push_back(0);
    for (qsizetype lf = m_text.indexOf(u'\n'); lf >= 0; lf = m_text.indexOf(u'\n', lf + 1))
        m_lineStarts.push_back(lf + 1);
    findLongest();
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

void LineText::replace(qsizetype position, qsizetype length, const QString &inserted, bool typing)
{
    if (length == 0 && inserted.isEmpty())
        return;
    m_changes.resize(m_done);
    // Typed text that breaks a line stands alone, as does whatever follows it.
    const bool typed = typing && !inserted.contains(u'\n');
    const bool continues = typed && length == 0 && m_done > 0 && m_changes.back().typing &&
                           m_changes.back().position + m_changes.back().inserted.size() == position;
    if (continues)
        m_changes.back().inserted += inserted;
    else
        m_changes.push_back({position, m_text.mid(position, length), inserted, typed});
    m_done = m_changes.size();
    apply(position, length, inserted);
}

std::optional<LineText::Span> LineText::undo()
{
    if (!canUndo())
        return std::nullopt;
    const Change &change = m_changes.at(--m_done);
    apply(change.position, change.inserted.size(), change.removed);
    return Span{change.position, change.removed.size()};
}

std::optional<LineText::Span> LineText::redo()
{
    if (!canRedo())
        return std::nullopt;
    const Change &change = m_changes.at(m_done++);
    apply(change.position, change.removed.size(), change.inserted);
    return Span{change.position, change.inserted.size()};
}

void LineText::apply(qsizetype position, qsizetype length, const QString &inserted)
{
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
