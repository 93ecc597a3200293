/*
 * Builds the help window from the guide resource and routes F1 to it. frmpomoc loads the Markdown,
 * strips and records the anchors, and renders the guide. It then puts each anchor on its heading
 * so that showSection() can scroll to it. HelpService filters every event of the application: bare
 * F1 calls showHelpFor(), which reuses the one window held in a QPointer. The window is parented
 * to the active modal dialog, or to the workspace's window owner when no dialog is active. When
 * that dialog hides, the filter moves the window back.
 */
#include "help/helpwindow.h"

#include "help/guide.h"
#include "shell/controls.h"
#include "shell/workspace.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

namespace tiskal {

namespace {

// An unreadable resource yields an empty guide: the window opens blank instead of failing.
QString guideMarkdown()
{
    QFile file(guideResource);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// Gives each heading named by the guide its anchor, so scrollToAnchor() finds the section.
void markAnchors(QTextDocument &document, const QList<GuideAnchor> &anchors)
{
    // Anchors are matched in document order, and next advances only on a match. A later anchor is
    // therefore looked for only below the heading of the one before, and an anchor whose heading
    // is never found leaves every anchor after it unmarked.
    qsizetype next = 0;
    for (QTextBlock block = document.begin(); block.isValid() && next < anchors.size();
         block = block.next()) {
        // A heading level of 0 means an ordinary paragraph, so body text that reads like a heading
        // is not marked.
        if (block.blockFormat().headingLevel() == 0 || block.text().trimmed() != anchors.at(next).heading)
            continue;
        QTextCursor cursor(block);
        // Selects the whole heading. Merging only adds the anchor properties, so the heading keeps
        // its own character format.
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextCharFormat anchor;
        anchor.setAnchor(true);
        anchor.setAnchorNames({anchors.at(next).name});
        cursor.mergeCharFormat(anchor);
        ++next;
    }
}

bool isExternal(const QUrl &url)
{
    // Relative links such as "#farby" or "podrecznik.md#farby" have no scheme and stay inside the
    // guide.
    return !url.scheme().isEmpty() && url.scheme() != u"qrc" && url.scheme() != u"file";
}

} // namespace

frmpomoc::frmpomoc(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmpomoc"));
    setWindowTitle(QStringLiteral("Tiskal - Pomoc"));
    setAttribute(Qt::WA_DeleteOnClose);
    txtpomoc = named(new QTextBrowser, QStringLiteral("txtpomoc"));
    // With navigation off, every click reaches followLink(), so the browser never replaces the
    // guide with another document.
    txtpomoc->setOpenLinks(false);
    // Lets the guide's relative picture paths resolve inside the resources.
    txtpomoc->setSearchPaths({guideResourceFolder});
    const PreparedGuide guide = prepareGuide(guideMarkdown());
    txtpomoc->setMarkdown(guide.markdown);
    // Must follow setMarkdown(), which builds a new document and would discard earlier anchors.
    markAnchors(*txtpomoc->document(), guide.anchors);
    connect(txtpomoc, &QTextBrowser::anchorClicked, this, &frmpomoc::followLink);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(txtpomoc);
    resize(760, 620);
}

void frmpomoc::showSection(const QString &anchor)
{
    // Stored even when the anchor is not in the document.
    m_section = anchor;
    txtpomoc->scrollToAnchor(anchor);
}

void frmpomoc::followLink(const QUrl &url)
{
    if (isExternal(url)) {
        QDesktopServices::openUrl(url);
        Q_EMIT externalLinkOpened(url);
        return;
    }
    // A link to a section of the guide, within it ("#farby") or by its file
    // ("podrecznik.md#farby").
    if (url.hasFragment())
        showSection(url.fragment());
}

HelpService::HelpService(Workspace &workspace)
    : QObject(&workspace)
    , m_workspace(workspace)
{
    setObjectName(QStringLiteral("helpService"));
    // A filter on the application sees key presses for every widget in every window.
    qApp->installEventFilter(this);
}

void HelpService::showHelpFor(QWidget *window)
{
    // A null window gives an empty name, which maps to the palette's section.
    const QString section = guideAnchorFor(window ? window->objectName() : QString());
    // Read before the help window can be created or shown, so it names the dialog the user was
    // working in.
    QWidget *modal = QApplication::activeModalWidget();
    // The window deletes itself on close and the QPointer then reads null, so a closed help window
    // is made anew.
    if (!m_window)
        m_window = new frmpomoc;
    attachTo(modal ? modal : m_workspace.windowOwner());
    m_window->showSection(section);
    showInFront(m_window);
}

void HelpService::attachTo(QWidget *owner)
{
    if (m_modalOwner)
        m_modalOwner->removeEventFilter(this);
    // Only a modal owner is watched for Hide; the workspace's window owner is never watched.
    m_modalOwner = owner && owner->isModal() ? owner : nullptr;
    if (m_modalOwner)
        m_modalOwner->installEventFilter(this);
    if (m_window->parentWidget() != owner) {
        const QRect geometry = m_window->geometry();
        const bool shown = m_window->isVisible();
        // Reparenting hides a widget, so the geometry and visibility are saved first and restored
        // after. Adding Qt::Window keeps it a top-level window instead of a child drawn inside the
        // owner.
        m_window->setParent(owner, m_window->windowFlags() | Qt::Window);
        if (shown) {
            m_window->setGeometry(geometry);
            m_window->show();
        }
    }
}

bool HelpService::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_modalOwner && event->type() == QEvent::Hide && m_window) {
        // The dialog closes; the help stays, with the palette again.
        attachTo(m_workspace.windowOwner());
        // False lets the dialog handle its own Hide as usual.
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    auto *widget = qobject_cast<QWidget *>(watched);
    // Only F1 without modifiers opens help; Shift+F1 and the rest pass through. widget->window()
    // gives the top-level window whose name selects the section.
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier || !widget)
        return false;
    showHelpFor(widget->window());
    // True consumes the key, so the focused widget does not also handle F1.
    return true;
}

HelpService &installHelp(Workspace &workspace)
{
    // A second call returns the service already installed, so there is one filter and one help
    // window per workspace.
    if (auto *existing = workspace.findChild<HelpService *>(QString(), Qt::FindDirectChildrenOnly))
        return *existing;
    return *new HelpService(workspace);
}

} // namespace tiskal
