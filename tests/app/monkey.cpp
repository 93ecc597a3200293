/*
 * Tests use Monkey to drive the running program with a seeded sequence of random user actions:
 * typing odd texts, pasting, clicking, choosing from lists, turning tabs, pressing keys and
 * closing windows, all on whatever windows are reachable at that moment. run() starts a watchdog
 * thread and a nested event loop. step() is queued with zero-delay timers and does one action per
 * call until the action count is reached or fail() has recorded a reason. finish() then closes
 * popups and modal windows, one per event-loop turn, before quitting the loop. Each action is
 * recorded in a ring of recent lines, which the watchdog and the sanitizer death callback print
 * together with the seed needed to replay the run.
 */
#include "monkey.h"

#include "shell/listfield.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace tiskal::test {

namespace {

// The Monkey whose run() is in progress, returned by current(). It is cleared when the run ends or
// that monkey is destroyed.
Monkey *running = nullptr;

// A run stops with a report when one action has not ended after this long: a computation that
// never finishes is a fault like a crash.
constexpr auto stuckAfter = std::chrono::seconds(60);

// Gives the object name if there is one. Otherwise it gives the class name plus the nearest named
// ancestor below the window, so an unnamed QLineEdit in a frame named "grp" reads "QLineEdit in
// grp". The climb stops at the window itself; if no ancestor up to there has a name, only the
// class name is used.
QString nameOf(const QWidget *widget)
{
    if (!widget->objectName().isEmpty())
        return widget->objectName();
    const QWidget *named = widget->parentWidget();
    while (named && named->objectName().isEmpty() && !named->isWindow())
        named = named->parentWidget();
    const QString className = QString::fromLatin1(widget->metaObject()->className());
    return named && !named->objectName().isEmpty() ? className + QStringLiteral(" in ") + named->objectName()
                                                   : className;
}

// The window's name and the widget's name joined by a slash, for example "frmglowne/txtopis". A
// window alone gives just its own name.
QString describe(const QWidget *widget)
{
    const QWidget *window = widget->window();
    return window == widget ? nameOf(widget) : nameOf(window) + u'/' + nameOf(widget);
}

QString quoted(const QString &text)
{
    QString shown = text;
    // Line breaks are escaped so that each record stays on one line. Anything longer than 60
    // characters is cut to 57 characters plus "...", which makes 60.
    shown.replace(u'\r', QStringLiteral("\\r")).replace(u'\n', QStringLiteral("\\n"));
    if (shown.size() > 60)
        shown = shown.left(57) + QStringLiteral("...");
    return u'"' + shown + u'"';
}

// Mouse and key events are delivered as the window system would, one at a time, so that a
// widget deleted by one of them (its window closed) gets none of the rest.
void sendMouse(QWidget *widget, QEvent::Type type, Qt::MouseButton button, QPoint pos)
{
    // A release reports no buttons held; a press or double-click reports the one button.
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, held, Qt::NoModifier,
                      QPointingDevice::primaryPointingDevice());
    // Marked spontaneous, as input from the window system is.
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::sendEvent(widget, &event);
}

void click(QWidget *widget, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    QPointer<QWidget> target(widget);
    sendMouse(widget, QEvent::MouseButtonPress, button, pos);
    // The release goes out only if the press left the widget alive.
    if (target)
        sendMouse(target, QEvent::MouseButtonRelease, button, pos);
}

void doubleClick(QWidget *widget, QPoint pos)
{
    QPointer<QWidget> target(widget);
    // The order in which the window system delivers a double click. It stops as soon as one of the
    // events has deleted the widget.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                              QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        if (!target)
            return;
        sendMouse(target, type, Qt::LeftButton, pos);
    }
}

Qt::Key keyOf(QChar character)
{
    // ASCII characters go through QTest's key table. Any other character uses the key numbered by
    // its upper-case code point, so 'ł' gives the key for 'Ł'.
    if (character.unicode() < 128)
        return QTest::asciiToKey(char(character.unicode()));
    return Qt::Key(character.toUpper().unicode());
}

// A key pressed and released on `widget`, through the shortcut map first as a real key is.
void key(QWidget *widget, Qt::Key code, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
         const QString &text = {})
{
    QPointer<QWidget> target(widget);
    QTest::sendKeyEvent(QTest::Press, widget, code, text, modifiers);
    if (target)
        QTest::sendKeyEvent(QTest::Release, target, code, text, modifiers);
}

void type(QWidget *widget, const QString &text)
{
    QPointer<QWidget> target(widget);
    for (QChar character : text) {
        if (!target)
            return;
        // A newline is typed as Return carrying "\r", as the Enter key would send it.
        if (character == u'\n')
            key(target, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        else
            key(target, keyOf(character), Qt::NoModifier, QString(character));
    }
}

void activate(QWidget *window)
{
    // Makes the target window active so that keys and shortcuts reach it. Nothing is done when it
    // already is active.
    if (QApplication::activeWindow() != window)
        QApplication::setActiveWindow(window);
}

#if defined(__SANITIZE_ADDRESS__)
void printRecentActionsOnDeath()
{
    // The callback takes no arguments, so the monkey is found through current().
    if (Monkey *monkey = Monkey::current())
        std::fprintf(stderr, "\n%s\n", monkey->recentActions().toLocal8Bit().constData());
}
#endif

} // namespace

Monkey::Monkey(QWidget *palette, quint64 seed, int actions)
    : m_palette(palette)
    , m_random(seed)
    , m_seed(seed)
    , m_actions(actions)
    , m_trace(qEnvironmentVariableIntValue("TISKAL_MONKEY_TRACE") != 0)
{
}

Monkey::~Monkey()
{
    if (running == this)
        running = nullptr;
}

Monkey *Monkey::current()
{
    return running;
}

void Monkey::run()
{
    // Set before the death callback is installed, so that current() finds this monkey.
    running = this;
#if defined(__SANITIZE_ADDRESS__)
    // A sanitizer report ends the process at once; it then names the seed and the last actions.
    __sanitizer_set_death_callback(printRecentActionsOnDeath);
#endif
    std::mutex stopLock;
    std::condition_variable stopped;
    bool stop = false;
    // The watchdog wakes every 60 s and compares m_progress with the value from its previous wake.
    // Seeing the same value twice means one action has been running for between 60 and 120 s, so
    // it prints the report and aborts. The predicate form of wait_for returns true once stop is
    // set, which ends the loop.
    std::thread watchdog([&] {
        std::unique_lock lock(stopLock);
        int seen = -1;
        while (!stopped.wait_for(lock, stuckAfter, [&] { return stop; })) {
            const int now = m_progress.load();
            if (now == seen) {
                std::fprintf(stderr, "monkey: an action did not end within %d s\n%s\n",
                             int(stuckAfter.count()), recentActions().toLocal8Bit().constData());
                std::abort();
            }
            seen = now;
        }
    });

    // The nested loop runs until finish() quits it. The first step is queued so that it runs
    // inside this loop.
    QEventLoop loop;
    m_loop = &loop;
    QTimer::singleShot(0, this, &Monkey::step);
    loop.exec();
    m_loop = nullptr;

    {
        // stop is set under the lock so that the watchdog cannot miss it between checking the
        // predicate and starting to wait.
        std::lock_guard lock(stopLock);
        stop = true;
    }
    stopped.notify_one();
    watchdog.join();
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(nullptr);
#endif
    running = nullptr;
}

void Monkey::step()
{
    // Steps that were queued before finish() ran do nothing.
    if (m_finished)
        return;
    // The run ends at the first failure or once m_actions actions have been done.
    if (!m_failure.isEmpty() || m_done >= m_actions) {
        finish();
        return;
    }
    // The next action is queued before this one runs: if this one opens a modal window, the
    // next runs inside its event loop.
    QTimer::singleShot(0, this, &Monkey::step);
    // m_done numbers the records and goes into the replay line; m_progress is the counter the
    // watchdog thread reads.
    ++m_done;
    ++m_progress;
    // Collects the object name of every window reachable before each action.
    for (const QWidget *window : reachableWindows())
        m_windowsSeen.insert(window->objectName());
    act();
}

void Monkey::finish()
{
    // The popup is closed first and finish() is re-queued, so that each close takes effect before
    // the next check.
    if (QWidget *popup = QApplication::activePopupWidget()) {
        popup->close();
        QTimer::singleShot(0, this, &Monkey::finish);
        return;
    }
    if (QWidget *modal = QApplication::activeModalWidget()) {
        // Each modal window's own loop has to end before the monkey's loop can.
        record(QStringLiteral("close %1 (end of run)").arg(describe(modal)));
        modal->close();
        QTimer::singleShot(0, this, &Monkey::finish);
        return;
    }
    // m_finished is set only once no popup and no modal window is left.
    m_finished = true;
    if (m_loop)
        m_loop->quit();
}

void Monkey::fail(const QString &reason)
{
    // Only the first reason is kept; later ones are still recorded in the ring.
    if (m_failure.isEmpty())
        m_failure = reason;
    record(QStringLiteral("FAILED: ") + reason);
}

void Monkey::note(const QString &what)
{
    record(QStringLiteral("  ") + what);
}

void Monkey::record(const QString &what)
{
    // The line is prefixed with the current action number, for example "#12 click ...".
    const QString line = QStringLiteral("#%1 %2").arg(m_done).arg(what);
    if (m_trace)
        std::fprintf(stderr, "monkey %s\n", line.toLocal8Bit().constData());
    std::lock_guard lock(m_recentLock);
    // Line k goes to slot k modulo the ring size. m_recentNext counts every line ever recorded, so
    // the oldest slot is the one overwritten. The lock is held because the watchdog thread reads
    // the ring.
    m_recent[m_recentNext % m_recent.size()] = line.toStdString();
    ++m_recentNext;
}

QString Monkey::recentActions() const
{
    // The replay line names the seed and the number of actions done, so a rerun with those two
    // values stops at the same action.
    QString text =
        QStringLiteral(
            "monkey: seed %1 (replay: TISKAL_MONKEY_SEED=%1 TISKAL_MONKEY_ACTIONS=%2); last actions:")
            .arg(m_seed)
            .arg(m_done);
    std::lock_guard lock(m_recentLock);
    const std::size_t count = std::min(m_recentNext, m_recent.size());
    for (std::size_t i = m_recentNext - count; i < m_recentNext; ++i)
        text += u'\n' + QString::fromStdString(m_recent[i % m_recent.size()]);
    return text;
}

QString Monkey::randomText()
{
    // Half of all draws pick one of these fixed edge cases: empty text, lone signs and separators,
    // misplaced or doubled separators, exponents, very long digit strings, non-numbers, Polish
    // letters, an emoji and a bidirectional control character.
    static const QStringList fixed = {
        QString(),
        QStringLiteral("0"),
        QStringLiteral("1,5"),
        QStringLiteral("0,35"),
        QStringLiteral("-1,5"),
        QStringLiteral("+2,25"),
        QStringLiteral("100"),
        QStringLiteral("210"),
        QStringLiteral("297"),
        QStringLiteral("-0"),
        QStringLiteral("-"),
        QStringLiteral("+"),
        QStringLiteral(","),
        QStringLiteral("."),
        QStringLiteral("1.5"),
        QStringLiteral("1,5,5"),
        QStringLiteral("1 234,5"),
        QString::fromUtf8("1\u00a0234,5"),
        QStringLiteral(",5"),
        QStringLiteral("5,"),
        QStringLiteral("--3"),
        QStringLiteral("+-3"),
        QStringLiteral("1e308"),
        QStringLiteral("-1e308"),
        QStringLiteral("1E-320"),
        QStringLiteral("1,7976931348623157E+308"),
        QStringLiteral("99999999999999999999999999999999"),
        QStringLiteral("0,00000000000000000001"),
        QStringLiteral("2147483648"),
        QStringLiteral("32768"),
        QStringLiteral("-32769"),
        QStringLiteral("NaN"),
        QStringLiteral("inf"),
        QStringLiteral("-inf"),
        QStringLiteral("0x1F"),
        QStringLiteral("1e"),
        QStringLiteral("e5"),
        QStringLiteral("%"),
        QStringLiteral("\""),
        QStringLiteral("a\"b"),
        QStringLiteral(" "),
        QString::fromUtf8("zażółć gęślą jaźń"),
        QString::fromUtf8("ĄĆĘŁŃÓŚŹŻ"),
        QString::fromUtf8("Łódź"),
        QString::fromUtf8("1,5ł"),
        QString::fromUtf8("😀"),
        QString::fromUtf8("\u202e12"),
    };
    static const QString alphabet = QString::fromUtf8("0123456789,.-+ eEąęłóż%\"x\t");
    switch (m_random.bounded(4)) {
    case 0:
    case 1:
        return fixed.at(int(m_random.bounded(qsizetype(fixed.size()))));
    case 2: {
        // A plausible number with a decimal comma.
        const int whole = int(m_random.bounded(10000)) - (m_random.bounded(8) == 0 ? 5000 : 0);
        if (m_random.bounded(2) == 0)
            return QString::number(whole);
        return QString::number(whole) + u',' + QString::number(m_random.bounded(1000));
    }
    default: {
        QString text;
        // The length is below 80 one time in six and below 8 otherwise; zero is possible, which
        // gives empty text.
        const int length = int(m_random.bounded(m_random.bounded(6) == 0 ? 80 : 8));
        for (int i = 0; i < length; ++i)
            text += alphabet.at(int(m_random.bounded(qsizetype(alphabet.size()))));
        return text;
    }
    }
}

template<class T>
T *Monkey::pick(const QList<T *> &items)
{
    // Returns null for an empty list, so each action returns early when nothing of its kind is
    // reachable.
    return items.isEmpty() ? nullptr : items.at(int(m_random.bounded(qsizetype(items.size()))));
}

QList<QWidget *> Monkey::reachableWindows() const
{
    // A modal window takes all input while it is open.
    if (QWidget *modal = QApplication::activeModalWidget())
        return {modal};
    QList<QWidget *> windows;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        const Qt::WindowType kind = window->windowType();
        if (window->isVisible() && (kind == Qt::Window || kind == Qt::Dialog || kind == Qt::Tool))
            windows.append(window);
    }
    return windows;
}

template<class T>
QList<T *> Monkey::reachable() const
{
    QList<T *> found;
    for (QWidget *window : reachableWindows()) {
        // The window itself counts if it is a T, together with its visible, enabled children of
        // type T.
        if (auto *itself = qobject_cast<T *>(window))
            found.append(itself);
        for (T *child : window->findChildren<T *>()) {
            // Windows that belong to this one (the palette's calculator windows) are reached
            // on their own.
            if (child->window() == window && child->isVisible() && child->isEnabled())
                found.append(child);
        }
    }
    return found;
}

void Monkey::act()
{
    // A popup holds all input, so it is handled before anything else.
    if (QWidget *popup = QApplication::activePopupWidget()) {
        actOnPopup(popup);
        return;
    }
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && closeUnexpectedModal(modal))
        return;

    // With only the palette on screen there is little else to do than press its buttons.
    const bool paletteAlone = !modal && reachableWindows() == QList<QWidget *>{m_palette.data()};
    // Weights of the kinds of action; a modal window cannot be left by the palette, so its
    // share goes to closing the window instead.
    const int roll = paletteAlone && m_random.bounded(2) == 0 ? 0 : int(m_random.bounded(100));
    if (roll < 8) {
        if (modal)
            closeWindow();
        else
            pressPaletteButton();
    } else if (roll < 38)
        typeIntoField();
    else if (roll < 42)
        typeIntoTextBox();
    else if (roll < 45)
        pasteIntoField();
    else if (roll < 63)
        clickButton();
    else if (roll < 71)
        chooseFromList();
    else if (roll < 74)
        turnTab();
    else if (roll < 78)
        doubleClickField();
    else if (roll < 85)
        clickAnywhere();
    else if (roll < 87)
        openContextMenu();
    else if (roll < 98)
        pressKey();
    else
        closeWindow();
}

bool Monkey::closeUnexpectedModal(QWidget *modal)
{
    // Messages go through the workspace's Dialogs and file and printer dialogs through the
    // report's dialogs; a toolkit box or dialog here bypassed them (and might write outside
    // the test's folder).
    const bool unexpected = qobject_cast<QMessageBox *>(modal) || qobject_cast<QFileDialog *>(modal) ||
                            modal->inherits("QAbstractPrintDialog") || modal->inherits("QPageSetupDialog");
    // Returns true only when it has failed the run and closed the dialog, so act() then skips this
    // turn.
    if (!unexpected)
        return false;
    QString shown = describe(modal);
    if (auto *box = qobject_cast<QMessageBox *>(modal))
        shown += QStringLiteral(" \"%1\": %2").arg(box->windowTitle(), quoted(box->text()));
    fail(QStringLiteral("a toolkit dialog opened instead of the program's own: ") + shown);
    if (auto *dialog = qobject_cast<QDialog *>(modal))
        dialog->reject();
    else
        modal->close();
    return true;
}

void Monkey::actOnPopup(QWidget *popup)
{
    // A list's drop-down or a context menu: choose an entry a few rows down, or dismiss it.
    QWidget *target = popup->focusWidget() ? popup->focusWidget() : popup;
    // One time in four the popup is dismissed with Escape. Otherwise 0 to 5 Down presses are
    // followed by Return.
    const int choice = int(m_random.bounded(4));
    if (choice == 0) {
        record(QStringLiteral("dismiss popup %1").arg(describe(popup)));
        key(target, Qt::Key_Escape);
        return;
    }
    const int downs = int(m_random.bounded(6));
    record(QStringLiteral("popup %1: %2 x Down, Return").arg(describe(popup)).arg(downs));
    QPointer<QWidget> alive(target);
    // Stops once a key has deleted the target.
    for (int i = 0; i < downs && alive; ++i)
        key(alive, Qt::Key_Down);
    if (alive)
        key(alive, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    // A popup that did not take the Return is closed, as a click elsewhere would.
    if (QWidget *still = QApplication::activePopupWidget())
        still->close();
}

void Monkey::pressPaletteButton()
{
    if (!m_palette)
        return;
    // Palette buttons are named Image1_ followed by digits.
    static const QRegularExpression buttonName(QStringLiteral("^Image1_\\d+$"));
    QWidget *button = pick(m_palette->findChildren<QWidget *>(buttonName));
    if (!button)
        return;
    static constexpr std::array<Qt::MouseButton, 3> mouseButtons = {Qt::LeftButton, Qt::RightButton,
                                                                    Qt::MiddleButton};
    // One time in four the right or the middle button is used, each one time in eight; otherwise
    // the left button.
    const Qt::MouseButton mouseButton = mouseButtons[m_random.bounded(4) == 0 ? 1 + m_random.bounded(2) : 0];
    record(QStringLiteral("press palette %1").arg(button->objectName()));
    activate(m_palette);
    click(button, button->rect().center(), mouseButton);
}

void Monkey::typeIntoField()
{
    QLineEdit *field = pick(reachable<QLineEdit>());
    if (!field)
        return;
    activate(field->window());
    QPointer<QLineEdit> alive(field);
    const QString text = randomText();
    // Cases 0 to 2 (half of all draws) click and type. Case 3 appends after End. Case 4 presses
    // Backspace or Delete 1 to 4 times. Case 5 selects all and deletes it.
    switch (m_random.bounded(6)) {
    case 0:
    case 1:
    case 2:
        // Clicking into the field selects its whole text, so the typing replaces it.
        record(QStringLiteral("click %1, type %2").arg(describe(field), quoted(text)));
        click(field, field->rect().center());
        if (alive)
            type(alive, text);
        break;
    case 3:
        record(QStringLiteral("type %1 at the end of %2").arg(quoted(text), describe(field)));
        key(field, Qt::Key_End);
        if (alive)
            type(alive, text);
        break;
    case 4: {
        const int count = 1 + int(m_random.bounded(4));
        const bool back = m_random.bounded(2) == 0;
        record(
            QStringLiteral("%1 x %2 in %3").arg(count).arg(back ? "Backspace" : "Delete", describe(field)));
        for (int i = 0; i < count && alive; ++i)
            key(alive, back ? Qt::Key_Backspace : Qt::Key_Delete);
        break;
    }
    default:
        record(QStringLiteral("select all in %1 and delete it").arg(describe(field)));
        key(field, Qt::Key_A, Qt::ControlModifier);
        if (alive)
            key(alive, Qt::Key_Delete);
        break;
    }
}

void Monkey::typeIntoTextBox()
{
    ListField *box = pick(reachable<ListField>());
    if (!box)
        return;
    activate(box->window());
    QString text;
    // One to three random texts joined by newlines, which type() sends as Return. Half the time
    // Ctrl+A first selects everything, so the typing replaces it.
    const int lines = 1 + int(m_random.bounded(3));
    for (int i = 0; i < lines; ++i)
        text += (i ? QStringLiteral("\n") : QString()) + randomText();
    QPointer<QWidget> alive(box);
    if (m_random.bounded(2) == 0) {
        record(QStringLiteral("replace all of %1 by %2").arg(describe(box), quoted(text)));
        key(box, Qt::Key_A, Qt::ControlModifier);
    } else {
        record(QStringLiteral("type %1 into %2").arg(quoted(text), describe(box)));
    }
    if (alive)
        type(alive, text);
}

void Monkey::pasteIntoField()
{
    QLineEdit *field = pick(reachable<QLineEdit>());
    if (!field)
        return;
    activate(field->window());
    QString text = randomText();
    // One time in three the text is repeated 1 to 200 times, to paste long input.
    if (m_random.bounded(3) == 0)
        text = text.repeated(1 + int(m_random.bounded(200)));
    record(QStringLiteral("paste %1 (%2 characters) into %3")
               .arg(quoted(text))
               .arg(text.size())
               .arg(describe(field)));
    // The text goes through the clipboard, and Ctrl+V is sent to the field as a user would press
    // it.
    QGuiApplication::clipboard()->setText(text);
    key(field, Qt::Key_V, Qt::ControlModifier);
}

void Monkey::clickButton()
{
    QAbstractButton *button = pick(reachable<QAbstractButton>());
    if (!button)
        return;
    record(QStringLiteral("click %1 \"%2\"").arg(describe(button), button->text()));
    activate(button->window());
    click(button, button->rect().center());
}

void Monkey::chooseFromList()
{
    QComboBox *list = pick(reachable<QComboBox>());
    if (!list)
        return;
    activate(list->window());
    // Half the time the drop-down is opened; otherwise a navigation key is sent to the closed
    // list.
    if (m_random.bounded(2) == 0) {
        // Through the drop-down, as with the mouse; the popup is then driven like any popup.
        record(QStringLiteral("open the list %1").arg(describe(list)));
        list->showPopup();
        if (QWidget *popup = QApplication::activePopupWidget())
            actOnPopup(popup);
        return;
    }
    static constexpr std::array<Qt::Key, 5> keys = {Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_End,
                                                    Qt::Key_PageDown};
    const Qt::Key pressed = keys[m_random.bounded(quint32(keys.size()))];
    record(QStringLiteral("key %1 on the list %2").arg(QKeySequence(pressed).toString(), describe(list)));
    key(list, pressed);
}

void Monkey::turnTab()
{
    QTabBar *bar = pick(reachable<QTabBar>());
    // A tab bar without tabs is skipped, since bounded() needs a positive bound.
    if (!bar || bar->count() == 0)
        return;
    const int index = int(m_random.bounded(bar->count()));
    record(QStringLiteral("turn to tab %1 \"%2\" of %3").arg(index).arg(bar->tabText(index), describe(bar)));
    activate(bar->window());
    click(bar, bar->tabRect(index).center());
}

void Monkey::doubleClickField()
{
    QLineEdit *field = pick(reachable<QLineEdit>());
    if (!field)
        return;
    record(QStringLiteral("double-click %1").arg(describe(field)));
    activate(field->window());
    doubleClick(field, field->rect().center());
}

void Monkey::clickAnywhere()
{
    QWidget *widget = pick(reachable<QWidget>());
    // A widget of zero width or height is skipped for the same reason.
    if (!widget || widget->width() <= 0 || widget->height() <= 0)
        return;
    const QPoint at(int(m_random.bounded(widget->width())), int(m_random.bounded(widget->height())));
    // One click in five uses the right button.
    const Qt::MouseButton button = m_random.bounded(5) == 0 ? Qt::RightButton : Qt::LeftButton;
    record(QStringLiteral("%1 click %2 at %3,%4")
               .arg(button == Qt::LeftButton ? "left" : "right", describe(widget))
               .arg(at.x())
               .arg(at.y()));
    activate(widget->window());
    click(widget, at, button);
}

void Monkey::openContextMenu()
{
    // The candidates are all reachable line edits and text boxes.
    QWidget *widget = pick([this] {
        QList<QWidget *> fields;
        for (QLineEdit *field : reachable<QLineEdit>())
            fields.append(field);
        for (ListField *box : reachable<ListField>())
            fields.append(box);
        return fields;
    }());
    if (!widget)
        return;
    record(QStringLiteral("context menu of %1").arg(describe(widget)));
    activate(widget->window());
    // Text boxes take their context menu on their viewport.
    QWidget *target = widget;
    if (auto *area = qobject_cast<QAbstractScrollArea *>(widget))
        target = area->viewport();
    const QPoint at = target->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::sendEvent(target, &event);
}

void Monkey::pressKey()
{
    const QList<QWidget *> windows = reachableWindows();
    QWidget *window = pick(windows);
    if (!window)
        return;
    activate(window);
    QWidget *target = window->focusWidget() ? window->focusWidget() : window;
    static constexpr std::array<Qt::Key, 12> keys = {
        Qt::Key_Tab,  Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Escape,   Qt::Key_Up,     Qt::Key_Down,
        Qt::Key_Home, Qt::Key_End,     Qt::Key_Space,  Qt::Key_PageDown, Qt::Key_Delete, Qt::Key_Backspace};
    // Draws one of 16 choices: each of the 12 plain keys 1 time in 16, a Ctrl edit key 1 time in
    // 16, and an Alt access key 3 times in 16.
    const int choice = int(m_random.bounded(quint32(keys.size() + 4)));
    if (choice < int(keys.size())) {
        const Qt::Key pressed = keys[std::size_t(choice)];
        // Return, Space and Tab carry their text so that widgets reading the event text get the
        // character.
        const QString text = pressed == Qt::Key_Return  ? QStringLiteral("\r")
                             : pressed == Qt::Key_Space ? QStringLiteral(" ")
                             : pressed == Qt::Key_Tab   ? QStringLiteral("\t")
                                                        : QString();
        record(QStringLiteral("key %1 on %2").arg(QKeySequence(pressed).toString(), describe(target)));
        key(target, pressed, Qt::NoModifier, text);
        return;
    }
    if (choice == int(keys.size())) {
        static constexpr std::array<Qt::Key, 5> edits = {Qt::Key_Z, Qt::Key_A, Qt::Key_C, Qt::Key_X,
                                                         Qt::Key_V};
        const Qt::Key pressed = edits[m_random.bounded(quint32(edits.size()))];
        record(QStringLiteral("key %1 on %2")
                   .arg(QKeySequence(Qt::ControlModifier | pressed).toString(), describe(target)));
        key(target, pressed, Qt::ControlModifier);
        return;
    }
    // An access key: Alt with a letter, Polish ones included.
    static const QString letters = QString::fromUtf8("abcdefghijklmnoprstuwyzłśż");
    const QChar letter = letters.at(int(m_random.bounded(qsizetype(letters.size()))));
    record(QStringLiteral("key Alt+%1 on %2").arg(letter).arg(describe(target)));
    // The access key is sent to the focused widget, or to the window itself when nothing has
    // focus.
    key(target, keyOf(letter), Qt::AltModifier, QString(letter));
}

void Monkey::closeWindow()
{
    QList<QWidget *> windows = reachableWindows();
    // The palette is never closed here, so it stays available for the whole run.
    windows.removeAll(m_palette.data());
    QWidget *window = pick(windows);
    if (!window)
        return;
    record(QStringLiteral("close window %1").arg(describe(window)));
    window->close();
}

} // namespace tiskal::test
