#include "shell/workspace.h"

#include "shell/controls.h"
#include "shell/settingswindow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <exception>

namespace tiskal {

namespace {

std::size_t slot(Calculator kind)
{
    return static_cast<std::size_t>(kind);
}

const QString settingsFailurePrefix = QStringLiteral("Błąd łk ");
const QString settingsFailureTitle = QStringLiteral("Uwaga");

} // namespace

Workspace::Workspace(QString settingsFolder, const QLocale &locale, QObject *parent)
    : Workspace(SettingsLocation{SettingsPlace::ProgramFolder, std::move(settingsFolder), {}}, locale, parent)
{
}

Workspace::Workspace(SettingsLocation location, const QLocale &locale, QObject *parent)
    : QObject(parent)
    , m_location(std::move(location))
    , m_locale(locale)
    , m_numbers(NumberFormat::fromLocale(locale))
    , m_dialogs(std::make_unique<QtDialogs>())
{
}

Workspace::~Workspace()
{
    // The program ends: windows are destroyed without running their closing steps.
    for (QPointer<QWidget> &window : m_windows)
        delete window.data();
    delete m_settingsWindow.data();
}

void Workspace::registerCalculator(Calculator kind, Factory factory)
{
    m_factories[slot(kind)] = std::move(factory);
}

bool Workspace::hasCalculator(Calculator kind) const
{
    return bool(m_factories[slot(kind)]);
}

void Workspace::setAboutWindow(std::function<void(QWidget *)> show)
{
    m_showAbout = std::move(show);
}

void Workspace::setWindowOwner(QWidget *owner)
{
    m_windowOwner = owner;
}

QWidget *Workspace::window(Calculator kind) const
{
    return m_windows[slot(kind)];
}

QWidget *Workspace::ensure(Calculator kind)
{
    if (QWidget *existing = window(kind))
        return existing;
    const Factory &factory = m_factories[slot(kind)];
    if (!factory)
        return nullptr;
    QWidget *created = factory(*this);
    if (m_windowOwner)
        created->setParent(m_windowOwner, created->windowFlags() | Qt::Window);
    created->setAttribute(Qt::WA_DeleteOnClose);
    created->installEventFilter(this);
    m_windows[slot(kind)] = created;
    Q_EMIT windowCreated(kind, created);
    if (auto *loadable = dynamic_cast<WorkspaceWindow *>(created))
        loadable->load();
    return window(kind);
}

void Workspace::open(Calculator kind)
{
    QWidget *target = ensure(kind);
    if (!target)
        return;
    showInFront(target);
}

void Workspace::closeAll()
{
    for (Calculator kind : closeAllOrder) {
        if (QWidget *existing = window(kind))
            existing->close();
    }
}

void Workspace::showAbout(QWidget *parent)
{
    if (m_showAbout)
        m_showAbout(parent);
}

bool Workspace::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Close) {
        // A closed window is discarded (it deletes itself); from now on it no longer exists
        // for the rest of the program, even before its deletion has run.
        for (QPointer<QWidget> &window : m_windows) {
            if (window == watched)
                window.clear();
        }
    }
    return QObject::eventFilter(watched, event);
}

WorkspaceWindow *Workspace::workspaceWindow(Calculator kind)
{
    return dynamic_cast<WorkspaceWindow *>(ensure(kind));
}

void Workspace::wczytajUstawienia()
{
    // Counts the nested readings that creating windows during the push starts, also when a
    // step leaves by an exception.
    struct Depth
    {
        int &depth;
        explicit Depth(int &d)
            : depth(++d)
        {
        }
        ~Depth() { --depth; }
    } depth(m_settingsLoadDepth);
    const auto reportFailure = [this](const FileFailure &failure) {
        if (m_settingsLoadDepth == 1)
            m_dialogs->message(nullptr, settingsFailureTitle,
                               failureText(settingsFailurePrefix, failure.description));
    };
    const NumbersRead numbers = readNumbersFile(settingsReadFolder(numbersFileName), m_settings);
    m_settings = numbers.settings;
    if (numbers.failure) {
        reportFailure(*numbers.failure);
        return;
    }
    zastosujUstawienia();
    // A reading nested in the push above (a window it created reading the settings) leaves
    // the lists to the outer reading, which reads the same file right after it and fills the
    // same lists: a long list file is then read and filled once, not once per window.
    if (m_settingsLoadDepth > 1)
        return;
    const ListsRead lists = readListsFile(settingsReadFolder(listsFileName));
    if (lists.failure) {
        reportFailure(*lists.failure);
        return;
    }
    fillLists(lists.lists);
}

QString Workspace::settingsReadFolder(const QString &fileName) const
{
    return readFolder(m_location, fileName);
}

void Workspace::zastosujUstawienia()
{
    for (Calculator kind : {Calculator::Tone, Calculator::Measures, Calculator::Paper}) {
        if (WorkspaceWindow *target = workspaceWindow(kind))
            target->applySettings(m_settings);
    }
}

void Workspace::fillLists(const ListTexts &lists)
{
    if (WorkspaceWindow *tone = workspaceWindow(Calculator::Tone))
        tone->fillLists(lists);
}

bool Workspace::showSettingsWindow(QWidget *parent)
{
    if (!m_settingsWindow) {
        frmcfg::Creation creation = frmcfg::create(*this);
        if (!creation.window) {
            m_dialogs->message(parent, failureNumberTitle, failureNumberText(creation.failure->number));
            return false;
        }
        m_settingsWindow = creation.window.release();
    }
    // The window has no parent: it outlives the window that opened it. It opens centred over
    // that window.
    frmcfg *settingsWindow = m_settingsWindow;
    const QWidget *anchor = parent && parent->isVisible() ? parent->window() : nullptr;
    settingsWindow->adjustSize();
    const QRect area =
        anchor ? anchor->frameGeometry() : QGuiApplication::primaryScreen()->availableGeometry();
    settingsWindow->move(area.center() - settingsWindow->rect().center());
    settingsWindow->exec();
    if (settingsWindow->discarded())
        delete settingsWindow;
    return true;
}

bool Workspace::runCreationSteps(QWidget *window, const QString &title, const QString &prefix,
                                 const std::function<void()> &steps)
{
    QString description;
    try {
        steps();
        return true;
    } catch (const std::exception &failure) {
        description = QString::fromLocal8Bit(failure.what());
    } catch (...) {
        description = QStringLiteral("nieznany błąd");
    }
    m_dialogs->message(window, title, failureText(prefix, description));
    return false;
}

void Workspace::setDialogs(std::unique_ptr<Dialogs> dialogs)
{
    m_dialogs = std::move(dialogs);
}

} // namespace tiskal
