/*
 * Test helpers for the GUI tests. ScriptedDialogs records each message box and answers questions
 * from a queue. WorkspaceFixture builds a Workspace in a temporary folder and installs those
 * dialogs into it. whenModal polls the event loop so a test can act on a modal window that blocks
 * the code which opened it. The control helpers find, read, fill and click widgets by objectName.
 * RecordingWindow appends one log line per workspace call, so a test can check the order in which
 * windows are loaded, set up and closed.
 */
#include "testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace tiskal::test {

// Each box is recorded first and then handed to onShown, so the callback sees its own entry as
// shown.last().
void ScriptedDialogs::message(QWidget *, const QString &title, const QString &text)
{
    shown.append({title, text, false});
    if (onShown)
        onShown(shown.last());
}

bool ScriptedDialogs::question(QWidget *, const QString &title, const QString &text)
{
    shown.append({title, text, true});
    if (onShown)
        onShown(shown.last());
    // Answers are consumed from the front of the queue, so the first question gets answers[0];
    // once the queue is empty every question returns false.
    return answers.isEmpty() ? false : answers.takeFirst();
}

QList<ShownMessage> ScriptedDialogs::takeShown()
{
    // Returns the list and leaves it empty, so each call sees only the boxes shown since the
    // previous one.
    return std::exchange(shown, {});
}

namespace {

// The raw pointer is taken before the move, because the unique_ptr is null afterwards.
ScriptedDialogs *install(Workspace &workspace)
{
    auto dialogs = std::make_unique<ScriptedDialogs>();
    ScriptedDialogs *raw = dialogs.get();
    workspace.setDialogs(std::move(dialogs));
    return raw;
}

} // namespace

// The members start in header order (dir, workspace, dialogs): the workspace needs the directory's
// path, and install needs the workspace. The trailing slash lets a file name be appended straight
// to the folder path.
WorkspaceFixture::WorkspaceFixture(const QLocale &locale)
    : workspace(QDir(dir.path()).absolutePath() + u'/', locale)
    , dialogs(install(workspace))
{
}

void WorkspaceFixture::writeFile(const QString &name, const QByteArray &bytes) const
{
    // If the file cannot be opened, nothing is written and nothing is reported.
    QFile file(folder() + name);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QByteArray WorkspaceFixture::readFile(const QString &name) const
{
    QFile file(folder() + name);
    // A missing or unreadable file gives an empty array, just like an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void whenModal(std::function<void(QWidget *)> action, int timeoutMs)
{
    // The timer is parented to the application, so it lives on after this function returns. It
    // fires inside whatever event loop is running, including the modal loop that the caller starts
    // next.
    auto *timer = new QTimer(QCoreApplication::instance());
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, clock, action = std::move(action), timeoutMs] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            // The timer is stopped and scheduled for deletion before the action runs, so the
            // action runs once even if it starts a nested event loop. deleteLater keeps the timer
            // alive until this slot has returned.
            timer->stop();
            timer->deleteLater();
            action(modal);
        } else if (clock->elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
            // On timeout the test only gets a warning. Any check that the action ran is left to
            // the caller.
            qWarning("whenModal: no modal window opened");
        }
    });
    timer->start();
}

void withSettingsWindow(Workspace &workspace, const std::function<void(QWidget *)> &action)
{
    bool ran = false;
    // The lambda captures ran and action by reference. It has to run inside showSettingsWindow's
    // modal loop, before this function returns.
    whenModal([&](QWidget *modal) {
        ran = true;
        // A failing QCOMPARE here returns only from the lambda, but QTest still records the
        // failure.
        QCOMPARE(modal->objectName(), QStringLiteral("frmcfg"));
        action(modal);
        // Closing a window the action left open ends the modal loop, so showSettingsWindow can
        // return.
        if (modal->isVisible())
            clickOn(modal, "Command2");
    });
    QVERIFY(workspace.showSettingsWindow(nullptr));
    QVERIFY(ran);
}

QString textOf(const QWidget *window, const QString &name)
{
    // The casts are tried in order: label, line edit, any button (check and option boxes
    // included), then combo box. Any other kind of widget ends the program.
    QWidget *widget = control(window, name);
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    if (auto *field = qobject_cast<QLineEdit *>(widget))
        return field->text();
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->text();
    if (auto *list = qobject_cast<QComboBox *>(widget))
        return list->currentText();
    qFatal("control %s shows no text", qPrintable(name));
}

QStringList textsOf(const QWidget *window, const QStringList &names)
{
    QStringList texts;
    for (const QString &name : names)
        texts << textOf(window, name);
    return texts;
}

void setTextOf(const QWidget *window, const QString &name, const QString &text)
{
    // The typed lookup only finds a QLineEdit, so a control of another kind ends the program with
    // its name.
    control<QLineEdit>(window, name)->setText(text);
}

void clickOn(const QWidget *window, const QString &name)
{
    QTest::mouseClick(control<QAbstractButton>(window, name), Qt::LeftButton);
}

void flushDeletions()
{
    // Deferred deletions are posted as DeferredDelete events, and these are sent explicitly here.
    // processEvents then handles anything the destructors posted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace tiskal::test

// Renders a ShownMessage for QTest failure output, for example: question "Problem": "text". QTest
// takes ownership of the returned string.
char *toString(const tiskal::test::ShownMessage &message)
{
    const QString text = QStringLiteral("%1 \"%2\": \"%3\"")
                             .arg(message.question ? QStringLiteral("question") : QStringLiteral("message"),
                                  message.title, message.text);
    return QTest::toString(text);
}

namespace tiskal::test {

QString kindName(Calculator kind)
{
    switch (kind) {
    case Calculator::Tone:
        return QStringLiteral("tone");
    case Calculator::Ink:
        return QStringLiteral("ink");
    case Calculator::Formats:
        return QStringLiteral("formats");
    case Calculator::Measures:
        return QStringLiteral("measures");
    case Calculator::Paper:
        return QStringLiteral("paper");
    case Calculator::Colour:
        return QStringLiteral("colour");
    case Calculator::Job:
        return QStringLiteral("job");
    }
    // Reached only for a value outside the listed enumerators, which gives an empty name.
    return {};
}

RecordingWindow::RecordingWindow(Workspace &workspace, Calculator kind, QStringList *log)
    : m_workspace(workspace)
    , m_kind(kind)
    , m_log(log)
{
    // The object name is the kind name, so windows can be found by name and log lines match it.
    setObjectName(kindName(kind));
}

void RecordingWindow::load()
{
    m_log->append(QStringLiteral("load ") + kindName(m_kind));
    // Only these three kinds read the settings while loading.
    if (m_kind == Calculator::Tone || m_kind == Calculator::Measures || m_kind == Calculator::Paper)
        m_workspace.wczytajUstawienia();
}

void RecordingWindow::applySettings(const Settings &settings)
{
    m_log->append(QStringLiteral("apply ") + kindName(m_kind));
    // The settings are kept so tests can inspect what the workspace applied.
    applied = settings;
}

void RecordingWindow::fillLists(const ListTexts &filled)
{
    m_log->append(QStringLiteral("lists ") + kindName(m_kind));
    // lists stays empty until the workspace first calls fillLists.
    lists = filled;
}

void RecordingWindow::closeEvent(QCloseEvent *event)
{
    m_log->append(QStringLiteral("close ") + kindName(m_kind));
    QWidget::closeEvent(event);
}

void registerRecordingWindows(Workspace &workspace, QStringList *log)
{
    // The windows are registered in closeAllOrder. Each factory captures the kind and the log
    // pointer, so the log must outlive every window created.
    for (Calculator kind : closeAllOrder) {
        workspace.registerCalculator(
            kind, [kind, log](Workspace &ws) -> QWidget * { return new RecordingWindow(ws, kind, log); });
    }
}

} // namespace tiskal::test
