/*
 * Strips the guide's anchor lines out of its Markdown, pairs each anchor with the heading that
 * follows it, and maps window names to guide sections. prepareGuide() reads line by line and holds
 * an anchor as pending until the next non-blank line: a heading claims it, any other text drops
 * it. guideAnchorFor() and guideSections() both read the one windowSections table, so adding a
 * window there serves both F1 lookup and the section list.
 */
#include "help/guide.h"

#include <QRegularExpression>
#include <QStringList>

#include <optional>

#include <array>
#include <utility>

namespace tiskal {

namespace {

// Each window and dialog with the section of the guide that explains it.
constexpr std::array<std::pair<const char16_t *, const char16_t *>, 16> windowSections = {{
    {u"frmtiskal", u"paleta"},
    {u"frmglowne", u"tony"},
    {u"frmcele", u"tony"},
    {u"frmwykres", u"tony"},
    {u"frmfarby", u"farby"},
    {u"frmformaty", u"formaty"},
    {u"frmjedn", u"miary"},
    {u"frmpapiery", u"papier"},
    {u"frmbarwa", u"barwa"},
    {u"frmtolbarwy", u"barwa"},
    {u"frmwykresbarwy", u"barwa"},
    {u"frmzlecenie", u"zlecenie"},
    {u"frmcfg", u"ustawienia"},
    {u"frmhistoria", u"historia"},
    {u"frmInfo", u"paleta"},
    {u"frmpomoc", u"paleta"},
}};

// The fallback for any window name missing from the table.
const QString paletteSection = QStringLiteral("paleta");

// Matches only a line that holds nothing but an empty anchor with an id, apart from whitespace.
// The captured id is returned; a line with other text beside the anchor is not an anchor line and
// stays in the guide.
std::optional<QString> anchorLine(QStringView line)
{
    static const QRegularExpression pattern(QStringLiteral(R"re(^\s*<a\s+id="([^"]+)"\s*>\s*</a>\s*$)re"));
    const QRegularExpressionMatch match = pattern.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1);
}

// The text of an ATX heading ("## Wartości tonalne" gives "Wartości tonalne"), if the line is one.
std::optional<QString> headingText(QStringView line)
{
    // Up to three leading spaces, one to six "#", whitespace, then the text with any closing "#"s
    // and trailing blanks cut: "## Farby ##" gives "Farby".
    static const QRegularExpression pattern(QStringLiteral(R"re(^ {0,3}#{1,6}\s+(.*?)\s*#*\s*$)re"));
    const QRegularExpressionMatch match = pattern.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1);
}

} // namespace

PreparedGuide prepareGuide(QStringView markdown)
{
    PreparedGuide guide;
    QStringList kept;
    std::optional<QString> pending;
    // Splitting on '\n' leaves a '\r' at the end of CRLF lines; both patterns end in \s*$, which
    // takes it up, so such files still match.
    for (QStringView line : markdown.split(u'\n')) {
        if (const std::optional<QString> anchor = anchorLine(line)) {
            // The anchor line is never kept. A second anchor before any heading replaces the
            // first, which is then lost.
            pending = anchor;
            continue;
        }
        if (pending) {
            if (const std::optional<QString> heading = headingText(line)) {
                guide.anchors.append({*pending, *heading});
                pending.reset();
            } else if (!line.trimmed().isEmpty()) {
                pending.reset();
            }
        }
        // Every line but an anchor line is kept, headings included, so the heading text still
        // matches in the rendered document.
        kept.append(line.toString());
    }
    guide.markdown = kept.join(u'\n');
    return guide;
}

QString guideAnchorFor(QStringView windowName)
{
    // A linear search with a case-sensitive comparison, so "frmInfo" must be given with its
    // capital I.
    for (const auto &[window, section] : windowSections) {
        if (windowName == QStringView(window))
            return QString::fromUtf16(section);
    }
    return paletteSection;
}

QList<QString> guideSections()
{
    QList<QString> sections;
    // Keeps the first occurrence in table order, so the sixteen rows give ten sections: paleta,
    // tony, farby, formaty, miary, papier, barwa, zlecenie, ustawienia, historia.
    for (const auto &[window, section] : windowSections) {
        const QString name = QString::fromUtf16(section);
        if (!sections.contains(name))
            sections.append(name);
    }
    return sections;
}

} // namespace tiskal
