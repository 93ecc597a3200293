#pragma once
// The user guide, docs/podrecznik.md, as the help window shows it. The guide is Markdown that
// reads well anywhere a Markdown file is shown; each window's section is marked by a line
// `<a id="name"></a>` right above its heading. The toolkit's Markdown reader drops such HTML,
// so prepareGuide() takes those lines out and returns which heading each anchor belongs to; the
// help window then gives the headings their anchors. F1 finds the section of the window that has
// the focus through guideAnchorFor().

#include <QList>
#include <QString>
#include <QStringView>

namespace tiskal {

/// An anchor and the text of the heading it names, as the heading reads without its "#"s.
struct GuideAnchor
{
    QString name;
    QString heading;

    friend bool operator==(const GuideAnchor &, const GuideAnchor &) = default;
};

struct PreparedGuide
{
    QString markdown;           // the guide without its anchor lines
    QList<GuideAnchor> anchors; // in the order of their headings
};

/// Takes the anchor lines out of the guide. An anchor line not followed by a heading (blank
/// lines between them are allowed) names nothing and is dropped as well.
PreparedGuide prepareGuide(QStringView markdown);

/// The anchor of the guide's section for a window, by the window's name (its objectName):
/// "tony" for the tone values window and its dialog and chart, and so on. The palette's section
/// for a name the guide has no section for.
QString guideAnchorFor(QStringView windowName);

/// The sections F1 opens, each once.
QList<QString> guideSections();

} // namespace tiskal
