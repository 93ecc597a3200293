// A measuring probe that any Qt program loads without being changed for it: a generic plugin,
// named in the environment (QT_QPA_GENERIC_PLUGINS=tiskalprobe:<what to do>, with its folder in
// QT_PLUGIN_PATH), which the toolkit loads while it creates the application object.
//
// The probe waits until a top-level window is shown (exposed and painted). With nothing after
// the plugin's name that is the moment it reports. With "press=<control>;window=<window>" it then
// presses the control of that object name with the mouse, as a user would, and reports when
// the top-level window of the other name is shown. A report is one line on standard output:
//
//   tiskalprobe shown=<ns> cpu=<ns> pressed=<ns or 0> pressedcpu=<ns or 0> peak=<kB>
//
// shown and pressed are read on the system's monotonic clock, the same in every process, so
// the program that started this one can subtract its own start time; cpu and pressedcpu are
// the processor time this process had used by then (on a busy machine the time it waited for
// a processor is not in them). peak is the process's high-water mark of resident memory
// (VmHWM) up to the report. Then the process ends at once: its teardown is not measured and
// would only slow the rounds down.

#include "bench.h"

#include <QApplication>
#include <QFile>
#include <QGenericPlugin>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

// The processor time the process has used, in nanoseconds.
qint64 processorNanoseconds()
{
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
}

// The high-water mark of the resident memory, in kB, from the kernel's account of the process.
qint64 peakMemoryKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

class Probe : public QObject
{
public:
    explicit Probe(const QString &request)
    {
        for (const QString &part : request.split(u';', Qt::SkipEmptyParts)) {
            const QString value = part.section(u'=', 1);
            if (part.startsWith(QStringLiteral("press=")))
                m_press = value;
            else if (part.startsWith(QStringLiteral("window=")))
                m_window = value;
        }
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Expose)
            return false;
        auto *window = qobject_cast<QWindow *>(watched);
        if (!window || !window->isExposed())
            return false;
        // The window paints itself while it handles this event; the step after it comes once
        // the painted window is on the screen.
        QPointer<QWindow> shown(window);
        QMetaObject::invokeMethod(
            this,
            [this, shown] {
                if (shown)
                    windowShown(shown);
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    static QWidget *widgetOf(const QWindow *window)
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->windowHandle() == window)
                return widget;
        }
        return nullptr;
    }

    void windowShown(const QWindow *window)
    {
        const qint64 now = steadyNanoseconds();
        const qint64 used = processorNanoseconds();
        const QWidget *widget = widgetOf(window);
        if (m_pressed == 0 && !m_press.isEmpty()) {
            pressControl();
            return;
        }
        if (m_pressed != 0 && (!widget || widget->objectName() != m_window))
            return;
        std::printf("tiskalprobe shown=%lld cpu=%lld pressed=%lld pressedcpu=%lld peak=%lld\n",
                    static_cast<long long>(now), static_cast<long long>(used),
                    static_cast<long long>(m_pressed), static_cast<long long>(m_pressedProcessor),
                    static_cast<long long>(peakMemoryKilobytes()));
        std::fflush(stdout);
        std::_Exit(0);
    }

    void pressControl()
    {
        QWidget *control = nullptr;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            control = widget->objectName() == m_press ? widget : widget->findChild<QWidget *>(m_press);
            if (control)
                break;
        }
        if (!control) {
            std::fprintf(stderr, "tiskalprobe: no control named %s\n", qPrintable(m_press));
            std::_Exit(2);
        }
        const QPointF centre = QRectF(control->rect()).center();
        const QPointF global = control->mapToGlobal(centre);
        m_pressed = steadyNanoseconds();
        m_pressedProcessor = processorNanoseconds();
        QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(control, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(control, &release);
    }

    QString m_press;
    QString m_window;
    qint64 m_pressed = 0;
    qint64 m_pressedProcessor = 0;
};

} // namespace

class StartupProbePlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "startupprobe.json")

public:
    QObject *create(const QString &key, const QString &request) override
    {
        if (key.compare(QStringLiteral("tiskalprobe"), Qt::CaseInsensitive) != 0)
            return nullptr;
        return new Probe(request);
    }
};

#include "startupprobe.moc"
