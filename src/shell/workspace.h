#pragma once
// The workspace owns everything that lives as long as the program: the settings values, the
// program folder with the settings files, the number format of the user's locale, the message
// boxes, and the lifecycle of the calculator windows and the settings window.
//
// Calculator windows are created through factories that each subsystem registers. A window is
// created hidden when another part of the program refers to it (ensure()), shown and raised by
// the palette (open()), and discarded when the user closes it, so the next opening starts
// afresh. Creating a window runs its WorkspaceWindow::load() after the window is registered, so
// a load that reaches other windows (the settings push creates the tone values, paper and
// measures windows) finds this one already there.

#include "shell/dialogs.h"
#include "shell/numbers.h"
#include "shell/settings.h"
#include "shell/settingslocation.h"

#include <QLocale>
#include <QObject>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>

class QWidget;

namespace tiskal {

class frmcfg;

/// The calculator windows, in the order in which close-all discards them.
enum class Calculator { Tone, Ink, Formats, Measures, Paper, Colour, Job };

inline constexpr std::array<Calculator, 7> closeAllOrder = {
    Calculator::Tone,  Calculator::Ink,    Calculator::Formats, Calculator::Measures,
    Calculator::Paper, Calculator::Colour, Calculator::Job};

/// What a calculator window offers the workspace, besides being a QWidget.
class WorkspaceWindow
{
public:
    virtual ~WorkspaceWindow() = default;
    /// The creation steps that may reach other windows or show messages. Runs once, right
    /// after the window is constructed and registered. Constructors only build controls.
    virtual void load() {}
    /// This window's share of pushing the settings values (headings, VAT captions, scan price).
    virtual void applySettings(const Settings &) {}
    /// Fills the machine and ink lists (the tone values window has them).
    virtual void fillLists(const ListTexts &) {}
};

class Workspace : public QObject
{
    Q_OBJECT

public:
    using Factory = std::function<QWidget *(Workspace &)>;

    /// `settingsFolder` ends with a separator; the settings files are read and written there.
    explicit Workspace(QString settingsFolder, const QLocale &locale = userLocale(QLocale::system()),
                       QObject *parent = nullptr);
    /// The settings files are written to `location.folder` and read as readFolder() says.
    explicit Workspace(SettingsLocation location, const QLocale &locale = userLocale(QLocale::system()),
                       QObject *parent = nullptr);
    ~Workspace() override;

    // --- composition ---
    void registerCalculator(Calculator kind, Factory factory);
    bool hasCalculator(Calculator kind) const;
    void setAboutWindow(std::function<void(QWidget *parent)> show);
    /// The window that owns the calculator windows (the palette): they stay with it, are kept
    /// off the taskbar as its secondary windows, and disappear with it.
    void setWindowOwner(QWidget *owner);
    /// The window set by setWindowOwner(), or none.
    QWidget *windowOwner() const { return m_windowOwner; }

    // --- window lifecycle ---
    /// The window if it exists, otherwise nullptr.
    QWidget *window(Calculator kind) const;
    /// The window, created hidden if it does not exist; nullptr when no factory is registered.
    QWidget *ensure(Calculator kind);
    template<class T>
    T *ensureAs(Calculator kind)
    {
        return dynamic_cast<T *>(ensure(kind));
    }
    /// Creates the window if needed, shows it without blocking and brings it to the front.
    void open(Calculator kind);
    /// Closes every existing calculator window in closeAllOrder, each as by its close box.
    void closeAll();
    /// Shows the about window modally, if one is registered.
    void showAbout(QWidget *parent);

    // --- settings ---
    /// Where the settings files (and the program's other settings) are written.
    const QString &settingsFolder() const { return m_location.folder; }
    /// The folder to read settings file `fileName` from now: the settings folder, or a preset
    /// folder while the settings folder does not hold that file.
    QString settingsReadFolder(const QString &fileName) const;
    const QLocale &locale() const { return m_locale; }
    const NumberFormat &numbers() const { return m_numbers; }
    const Settings &settings() const { return m_settings; }
    void setSettings(const Settings &settings) { m_settings = settings; }

    /// Reads both settings files (or takes the defaults) and pushes them into the windows,
    /// creating the tone values, measures and paper windows as needed. A file that cannot be
    /// read gives the "Błąd łk " message and ends the procedure. Windows created by the push
    /// read the files again; a failure there is the same one, reported once by the outermost
    /// reading.
    void wczytajUstawienia();
    /// Pushes the settings values into the tone values, measures and paper windows.
    void zastosujUstawienia();
    /// Fills the machine and ink lists of the tone values window, creating it if needed.
    void fillLists(const ListTexts &lists);

    /// Shows the settings window modally and returns once it is closed. When its creation
    /// fails (a settings file cannot be read) the "Błąd nr " message is shown instead and the
    /// result is false.
    bool showSettingsWindow(QWidget *parent);

    // --- messages ---
    Dialogs &dialogs() { return *m_dialogs; }
    /// Runs a window's creation steps. A step that fails ends the remaining ones and shows the
    /// window's own message, `prefix` followed directly by the failure's description, under
    /// `title`; the window opens all the same. False when a step failed.
    bool runCreationSteps(QWidget *window, const QString &title, const QString &prefix,
                          const std::function<void()> &steps);
    void setDialogs(std::unique_ptr<Dialogs> dialogs);

Q_SIGNALS:
    /// A calculator window was created and registered; its load has not run yet.
    void windowCreated(tiskal::Calculator kind, QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    WorkspaceWindow *workspaceWindow(Calculator kind);

    SettingsLocation m_location;
    QLocale m_locale;
    NumberFormat m_numbers;
    Settings m_settings;
    std::unique_ptr<Dialogs> m_dialogs;
    std::array<Factory, closeAllOrder.size()> m_factories;
    std::array<QPointer<QWidget>, closeAllOrder.size()> m_windows;
    std::function<void(QWidget *)> m_showAbout;
    QPointer<QWidget> m_windowOwner;
    int m_settingsLoadDepth = 0;
    QPointer<frmcfg> m_settingsWindow;
};

/// A service the workspace holds as its direct child of type T (the report dialogs, the chart's
/// file dialog): the installed one, else a `Default` made now and owned by the workspace.
template<class T, class Default>
T &workspaceService(Workspace &workspace)
{
    T *service = workspace.findChild<T *>(QString(), Qt::FindDirectChildrenOnly);
    if (!service) {
        service = new Default;
        service->setParent(&workspace);
    }
    return *service;
}

/// Replaces the workspace's service of type T; the workspace owns `service` from now on.
template<class T>
void setWorkspaceService(Workspace &workspace, std::unique_ptr<T> service)
{
    delete workspace.findChild<T *>(QString(), Qt::FindDirectChildrenOnly);
    service.release()->setParent(&workspace);
}

} // namespace tiskal
