#pragma once
// The help window frmpomoc, "Tiskal - Pomoc": the user guide compiled into the program, shown in
// a text browser at the section of the window in which F1 was pressed. There is one at a time;
// F1 again brings it to the front at the new section. Links within the guide move to their
// section, other links open in the desktop's browser.
//
// installHelp() makes F1 work in every window of the program: an application-wide key filter
// finds the window that has the focus and opens the help at its section (help/guide.h).

#include <QPointer>
#include <QWidget>

class QTextBrowser;
class QUrl;

namespace tiskal {

class Workspace;

/// Where the guide and its pictures lie in the program's resources.
inline const QString guideResource = QStringLiteral(":/pomoc/podrecznik.md");
inline const QString guideResourceFolder = QStringLiteral(":/pomoc");

class frmpomoc : public QWidget
{
    Q_OBJECT

public:
    explicit frmpomoc(QWidget *parent = nullptr);

    /// Scrolls to the section with this anchor.
    void showSection(const QString &anchor);
    /// The section shown last.
    const QString &section() const { return m_section; }

Q_SIGNALS:
    /// A link out of the guide was followed (the desktop's browser opens it).
    void externalLinkOpened(const QUrl &url);

private:
    void followLink(const QUrl &url);

    QTextBrowser *txtpomoc = nullptr;
    QString m_section;
};

/// Opens help windows on F1 for the windows of the program.
class HelpService : public QObject
{
    Q_OBJECT

public:
    explicit HelpService(Workspace &workspace);

    /// Shows the help at the section of `window`; creates the help window if there is none.
    void showHelpFor(QWidget *window);
    /// The help window, if one is open.
    frmpomoc *helpWindow() const { return m_window; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /// While a modal dialog runs, the help window belongs to it so that it can be used (the
    /// dialog blocks every other window); it returns to the palette when the dialog closes.
    void attachTo(QWidget *owner);

    Workspace &m_workspace;
    QPointer<frmpomoc> m_window;
    QPointer<QWidget> m_modalOwner;
};

/// Makes F1 open the help in every window of the program. The workspace owns the service.
HelpService &installHelp(Workspace &workspace);

} // namespace tiskal
