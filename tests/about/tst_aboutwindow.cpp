/*
 * Tests of the about window frmInfo and of its registration with the workspace: the animation
 * frames returned by aboutFrame(), the timer "Timer1" that steps which "picture2_N" label is
 * visible, the credits label "txtInfo" that swaps its text on each click, and the workspace
 * showing the window modally. The helpers find children by object name, so the tests depend on
 * those names. tick() invokes the timer's timeout by name, so a test steps the animation without
 * waiting for the interval.
 */
#include "about/aboutframes.h"
#include "about/aboutwindow.h"
#include "about/registration.h"
#include "testsupport.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace tiskal;
using namespace tiskal::test;

namespace {

// Indices of the frame labels that would show with the window. isVisibleTo() also answers for a
// window that has never been shown.
QList<int> visibleFrames(const QWidget &window)
{
    QList<int> visible;
    for (int i = 0; i < aboutFrameCount; ++i) {
        if (window.findChild<QLabel *>(QStringLiteral("picture2_%1").arg(i))->isVisibleTo(&window))
            visible << i;
    }
    return visible;
}

QTimer *timerOf(const QWidget &window)
{
    return window.findChild<QTimer *>(QStringLiteral("Timer1"));
}

void tick(const QWidget &window)
{
    QVERIFY(QMetaObject::invokeMethod(timerOf(window), "timeout"));
}

QString credits(const QWidget &window)
{
    return window.findChild<QLabel *>(QStringLiteral("txtInfo"))->text();
}

} // namespace

class tst_AboutWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theFramesAreTenDifferentPicturesOnBlack();
    void theFramesRunInALoop();
    void theTimerRunsOnlyWhileTheWindowIsOpen();
    void aClickFlipsTheCredits();
    void thePaletteShowsItModallyUntilZamknij();
};

void tst_AboutWindow::theFramesAreTenDifferentPicturesOnBlack()
{
    QList<QImage> frames;
    // Every frame must be 140 by 92 and indexed, with black top-left and bottom-right corners, and
    // must differ from every frame before it.
    for (int i = 0; i < aboutFrameCount; ++i) {
        const QImage frame = aboutFrame(i);
        QCOMPARE(frame.size(), QSize(140, 92));
        QCOMPARE(frame.format(), QImage::Format_Indexed8);
        QCOMPARE(frame.pixelColor(0, 0), QColor(Qt::black));
        QCOMPARE(frame.pixelColor(139, 91), QColor(Qt::black));
        QVERIFY2(!frames.contains(frame),
                 qPrintable(QStringLiteral("frame %1 repeats an earlier one").arg(i)));
        frames << frame;
    }
}

void tst_AboutWindow::theFramesRunInALoop()
{
    frmInfo window;
    QCOMPARE(visibleFrames(window), QList<int>{0});
    QList<int> shown;
    // Eleven ticks starting from frame 0 must show 1 through 9, wrap to 0 and go on to 1, with
    // exactly one label visible after each tick.
    for (int i = 0; i < 11; ++i) {
        tick(window);
        const QList<int> visible = visibleFrames(window);
        QCOMPARE(visible.size(), 1);
        shown << visible.first();
    }
    QCOMPARE(shown, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1}));
}

void tst_AboutWindow::theTimerRunsOnlyWhileTheWindowIsOpen()
{
    frmInfo window;
    // The timer is stopped before show(), runs at 100 ms while the window is open and stops again
    // on close().
    QVERIFY(!timerOf(window)->isActive());
    window.show();
    QVERIFY(timerOf(window)->isActive());
    QCOMPARE(timerOf(window)->interval(), 100);
    window.close();
    QVERIFY(!timerOf(window)->isActive());
}

void tst_AboutWindow::aClickFlipsTheCredits()
{
    frmInfo window;
    const QString first = QStringLiteral("Kalkulator tiskalowy (wersja 1.0)\nWykonali:\n");
    QVERIFY(credits(window).startsWith(first));
    QVERIFY(credits(window).endsWith(QStringLiteral("\n\n")));
    QCOMPARE(credits(window).count(u'\n'), 5);

    auto *txtInfo = window.findChild<QLabel *>(QStringLiteral("txtInfo"));
    QTest::mouseClick(txtInfo, Qt::LeftButton);
    QVERIFY(credits(window).startsWith(QStringLiteral("Pozdrowienia dla:\n")));
    QCOMPARE(credits(window).count(u'\n'), 5);

    // The second click brings back the first text, but with 4 line breaks where the text set at
    // creation had 5.
    QTest::mouseClick(txtInfo, Qt::LeftButton);
    QVERIFY(credits(window).startsWith(first));
    QCOMPARE(credits(window).count(u'\n'), 4);
}

void tst_AboutWindow::thePaletteShowsItModallyUntilZamknij()
{
    WorkspaceFixture fixture;
    registerAbout(fixture.workspace);
    bool ran = false;
    // The callback receives the modal window, checks its name, title and running timer, then
    // clicks Command1. That click is what lets showAbout() return.
    whenModal([&](QWidget *modal) {
        ran = true;
        QCOMPARE(modal->objectName(), QStringLiteral("frmInfo"));
        QCOMPARE(modal->windowTitle(), QStringLiteral("Tiskal - O programie"));
        QVERIFY(timerOf(*modal)->isActive());
        QTest::mouseClick(modal->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
    });
    fixture.workspace.showAbout(nullptr);
    QVERIFY(ran);
    // No message went through the workspace's dialogs.
    QCOMPARE(fixture.dialogs->takeShown(), QList<ShownMessage>());
}

TISKAL_TEST_CLASS(tst_AboutWindow)
#include "tst_aboutwindow.moc"
