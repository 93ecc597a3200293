#pragma once
// A seeded monkey that drives the whole program like a careless user: it presses the palette
// buttons, types random texts into every entry field, clicks every button, option and check
// box, picks list entries, turns tabs, double-clicks fields, closes windows and answers every
// dialog, all at random.
//
// It finds its controls generically, in every visible window (or only in the modal window or
// popup that currently takes the input, as a user would), so windows and controls added later
// are reached without changes here. Each action schedules the next one before it runs, so when
// an action opens a modal window the following actions run inside that window's event loop and
// close it sooner or later. The last actions are kept so that a failure, a crash or a sanitizer
// report can name them together with the seed that replays the run.

#include <QObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QSet>
#include <QString>

#include <array>
#include <atomic>
#include <mutex>
#include <string>

class QEventLoop;
class QWidget;

namespace tiskal::test {

class Monkey : public QObject
{
    Q_OBJECT

public:
    /// Acts on the windows of the running program; `palette` is the start window, which the
    /// monkey never closes (closing it ends the program).
    Monkey(QWidget *palette, quint64 seed, int actions);
    ~Monkey() override;

    /// Runs all actions; returns once they are done (or the run failed) and every modal window
    /// and popup the monkey left open is closed again.
    void run();

    /// Ends the run: the reason is reported by failure().
    void fail(const QString &reason);
    /// Empty unless the run failed.
    const QString &failure() const { return m_failure; }
    /// The seed and the last actions, oldest first, one per line.
    QString recentActions() const;
    int actionsDone() const { return m_done; }
    /// The object names of the windows that were on screen to act on during the run.
    const QSet<QString> &windowsSeen() const { return m_windowsSeen; }

    /// Notes something that happened during the current action (a message box and its answer).
    void note(const QString &what);

    /// The generator every random choice of the run comes from, dialogs' answers included.
    QRandomGenerator &random() { return m_random; }
    QString randomText();

    /// Set while a run is going on, for the crash and sanitizer hooks.
    static Monkey *current();

private:
    void step();
    void finish();
    void act();
    void record(const QString &what);

    template<class T>
    T *pick(const QList<T *> &items);
    QList<QWidget *> reachableWindows() const;
    template<class T>
    QList<T *> reachable() const;

    bool closeUnexpectedModal(QWidget *modal);
    void actOnPopup(QWidget *popup);
    void pressPaletteButton();
    void typeIntoField();
    void typeIntoTextBox();
    void pasteIntoField();
    void clickButton();
    void chooseFromList();
    void turnTab();
    void doubleClickField();
    void clickAnywhere();
    void openContextMenu();
    void pressKey();
    void closeWindow();

    QPointer<QWidget> m_palette;
    QRandomGenerator m_random;
    quint64 m_seed;
    int m_actions;
    int m_done = 0;
    bool m_finished = false;
    QString m_failure;
    QSet<QString> m_windowsSeen;
    QEventLoop *m_loop = nullptr;
    bool m_trace = false;

    // Read by the watchdog thread and the sanitizer's death callback as well.
    mutable std::mutex m_recentLock;
    std::array<std::string, 40> m_recent;
    std::size_t m_recentNext = 0;
    std::atomic<int> m_progress{0};
};

} // namespace tiskal::test
