#pragma once
// Shared by the GUI tests: a workspace whose settings folder is a temporary directory and whose
// locale is Polish, message boxes that are recorded and answered by the test instead of shown,
// and a way to act on a modal window while it runs.

#include "shell/dialogs.h"
#include "shell/workspace.h"

#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>

namespace tiskal::test {

struct ShownMessage
{
    QString title;
    QString text;
    bool question = false;

    friend bool operator==(const ShownMessage &, const ShownMessage &) = default;
};

/// Records every message box instead of showing it. Questions take their answers from
/// `answers` in order; a question with no answer left is answered No.
class ScriptedDialogs : public Dialogs
{
public:
    void message(QWidget *parent, const QString &title, const QString &text) override;
    bool question(QWidget *parent, const QString &title, const QString &text) override;

    /// The boxes shown since the last call, oldest first.
    QList<ShownMessage> takeShown();

    QList<ShownMessage> shown;
    QList<bool> answers;
    /// Runs while a box is "open", for tests that look at the program during a message.
    std::function<void(const ShownMessage &)> onShown;
};

/// A workspace in a fresh temporary folder, Polish locale unless another is given, scripted
/// message boxes.
class WorkspaceFixture
{
public:
    explicit WorkspaceFixture(const QLocale &locale = QLocale(QLocale::Polish, QLocale::Poland));

    QString folder() const { return workspace.settingsFolder(); }
    /// Writes `bytes` to `name` in the settings folder.
    void writeFile(const QString &name, const QByteArray &bytes) const;
    QByteArray readFile(const QString &name) const;

    QTemporaryDir dir;
    Workspace workspace;
    ScriptedDialogs *dialogs; // owned by the workspace
};

/// Runs `action` on the active modal widget as soon as one is open (polling the event loop).
/// Gives up with a warning when none opens within `timeoutMs`.
void whenModal(std::function<void(QWidget *modal)> action, int timeoutMs = 5000);

/// Opens the workspace's settings window and runs `action` on it while it is shown modally.
/// Whatever the action leaves open is cancelled with "&Anuluj", so the test never blocks.
void withSettingsWindow(Workspace &workspace, const std::function<void(QWidget *)> &action);

/// Lets deferred deletions (windows discarded by closing) run.
void flushDeletions();

/// The control of `window` whose objectName is `name`. A missing control ends the test program
/// with its name: every test is written against the controls' names.
template<class T = QWidget>
T *control(const QWidget *window, const QString &name)
{
    T *found = window->findChild<T *>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

/// The text a control shows: a label's caption, a text field's text, a button's caption or a
/// list's current text.
QString textOf(const QWidget *window, const QString &name);
QStringList textsOf(const QWidget *window, const QStringList &names);
/// Sets a text field's text as the program would (its change event runs).
void setTextOf(const QWidget *window, const QString &name, const QString &text);
/// Clicks a button (or check box, option button) with the left mouse button.
void clickOn(const QWidget *window, const QString &name);

} // namespace tiskal::test

// QTest prints these when a comparison of shown messages fails.
char *toString(const tiskal::test::ShownMessage &message);

namespace tiskal::test {

/// A stand-in calculator window that records what the workspace does with it in a shared log
/// ("load tone", "apply tone", "lists tone", "close tone"). The tone values, measures and paper
/// stand-ins read the settings when they load, as the real windows do.
class RecordingWindow : public QWidget, public WorkspaceWindow
{
public:
    RecordingWindow(Workspace &workspace, Calculator kind, QStringList *log);

    void load() override;
    void applySettings(const Settings &settings) override;
    void fillLists(const ListTexts &lists) override;

    Settings applied;
    std::optional<ListTexts> lists;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Workspace &m_workspace;
    Calculator m_kind;
    QStringList *m_log;
};

QString kindName(Calculator kind);

/// Registers a RecordingWindow for each calculator.
void registerRecordingWindows(Workspace &workspace, QStringList *log);

} // namespace tiskal::test
