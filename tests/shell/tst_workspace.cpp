/*
 * Checks how Workspace creates, shows, reuses and discards calculator windows, and how it reads
 * settings and pushes them into those windows. Recording windows append entries such as "load
 * ink", "close ink" or "lists tone" to m_log, and these entries show the order of events. Opening
 * any of the tone, measures and paper windows creates the other two, hidden, and pushes the
 * numbers and lists read from the files into them. A faulty file raises one message and limits
 * what is pushed, and values read before the fault stay stored.
 */
#include "testsupport.h"

#include <QPointer>
#include <QTest>

using namespace tiskal;
using namespace tiskal::test;

class tst_Workspace : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void ensureCreatesAHiddenWindowOnce();
    void openShowsAndKeepsTheWindow();
    void closingDiscardsTheWindow();
    void closeAllDiscardsInOrder();
    void closeAllWithNothingOpenDoesNothing();
    void unregisteredWindowsAreNotCreated();
    void creatingOneSettingsWindowCreatesTheOtherTwo();
    void settingsComeFromTheFiles();
    void aBadFirstFileAppliesNothing();
    void aBadSecondFileLeavesTheLists();
    void aSettingsWindowThatCannotBeCreatedReportsItsNumber();

private:
    std::unique_ptr<WorkspaceFixture> m_fixture;
    QStringList m_log;
    Workspace &workspace() { return m_fixture->workspace; }
    // Returns null when the workspace has no window of that kind, or when the window is not a
    // RecordingWindow.
    RecordingWindow *recording(Calculator kind)
    {
        return dynamic_cast<RecordingWindow *>(workspace().window(kind));
    }
};

void tst_Workspace::init()
{
    m_log.clear();
    m_fixture = std::make_unique<WorkspaceFixture>();
    registerRecordingWindows(workspace(), &m_log);
}

void tst_Workspace::cleanup()
{
    // Any message box that a test did not take was unexpected.
    QCOMPARE(m_fixture->dialogs->takeShown(), QList<ShownMessage>());
    m_fixture.reset();
}

void tst_Workspace::ensureCreatesAHiddenWindowOnce()
{
    QWidget *ink = workspace().ensure(Calculator::Ink);
    QVERIFY(ink);
    QVERIFY(!ink->isVisible());
    // A second ensure() returns the same window, and the log shows that it was loaded only once.
    QCOMPARE(workspace().ensure(Calculator::Ink), ink);
    QCOMPARE(m_log, QStringList{"load ink"});
}

void tst_Workspace::openShowsAndKeepsTheWindow()
{
    workspace().open(Calculator::Formats);
    QWidget *formats = workspace().window(Calculator::Formats);
    QVERIFY(formats && formats->isVisible());
    formats->setWindowTitle(QStringLiteral("typed"));
    // Reopening keeps the edited title, which shows that the same instance is shown again rather
    // than a new one being built.
    workspace().open(Calculator::Formats);
    QCOMPARE(workspace().window(Calculator::Formats), formats);
    QCOMPARE(formats->windowTitle(), QStringLiteral("typed"));
}

void tst_Workspace::closingDiscardsTheWindow()
{
    workspace().open(Calculator::Ink);
    QPointer<QWidget> ink = workspace().window(Calculator::Ink);
    ink->close();
    // The workspace forgets the window as soon as it is closed, but the object itself is deleted
    // only when deferred deletions run.
    QCOMPARE(workspace().window(Calculator::Ink), nullptr);
    flushDeletions();
    QVERIFY(ink.isNull());
    workspace().open(Calculator::Ink);
    QCOMPARE(m_log, (QStringList{"load ink", "close ink", "load ink"}));
}

void tst_Workspace::closeAllDiscardsInOrder()
{
    // Paper is opened first, so tone and measures exist too: five windows in all.
    for (Calculator kind : {Calculator::Paper, Calculator::Ink, Calculator::Formats})
        workspace().open(kind);
    m_log.clear();
    workspace().closeAll();
    // Opening the paper window created the tone values and measures windows as well.
    QCOMPARE(m_log,
             (QStringList{"close tone", "close ink", "close formats", "close measures", "close paper"}));
    for (Calculator kind : closeAllOrder)
        QCOMPARE(workspace().window(kind), nullptr);
}

void tst_Workspace::closeAllWithNothingOpenDoesNothing()
{
    workspace().closeAll();
    QVERIFY(m_log.isEmpty());
}

void tst_Workspace::unregisteredWindowsAreNotCreated()
{
    // A fixture without registerRecordingWindows has no calculators, so ensure() yields null and
    // open() creates nothing.
    WorkspaceFixture bare;
    QVERIFY(!bare.workspace.hasCalculator(Calculator::Tone));
    QCOMPARE(bare.workspace.ensure(Calculator::Tone), nullptr);
    bare.workspace.open(Calculator::Tone);
    bare.workspace.wczytajUstawienia(); // pushes into windows that do not exist: skipped
    QCOMPARE(bare.workspace.settings(), Settings::defaults());
}

void tst_Workspace::creatingOneSettingsWindowCreatesTheOtherTwo()
{
    workspace().open(Calculator::Measures);
    QVERIFY(workspace().window(Calculator::Measures)->isVisible());
    for (Calculator kind : {Calculator::Tone, Calculator::Paper}) {
        QVERIFY(workspace().window(kind));
        QVERIFY(!workspace().window(kind)->isVisible());
    }
    QCOMPARE(workspace().window(Calculator::Ink), nullptr);
    for (Calculator kind : {Calculator::Tone, Calculator::Measures, Calculator::Paper})
        QCOMPARE(recording(kind)->applied, Settings::defaults());
    // Only the tone window receives the lists.
    QCOMPARE(recording(Calculator::Tone)->lists, ListTexts::defaults());
}

void tst_Workspace::settingsComeFromTheFiles()
{
    m_fixture->writeFile(numbersFileName, "37.5,70,8,23,4.2,0\r\n");
    m_fixture->writeFile(listsFileName, "\"A\r\nB\",\"\xa3\"\r\n");
    workspace().open(Calculator::Tone);
    const Settings expected{37.5, 70.0, 8.0, 23.0, 4.2, qint16(0)};
    QCOMPARE(workspace().settings(), expected);
    QCOMPARE(recording(Calculator::Paper)->applied, expected);
    // Pushed lists keep their "\r\n" breaks, whereas the settings window shows them as plain line
    // breaks.
    QCOMPARE(recording(Calculator::Tone)->lists, (ListTexts{QStringLiteral("A\r\nB"), QStringLiteral("Ł")}));
}

void tst_Workspace::aBadFirstFileAppliesNothing()
{
    // This line has five fields instead of six, which is a read error.
    m_fixture->writeFile(numbersFileName, "37.5,80,22,22,3.5\r\n");
    workspace().open(Calculator::Paper);
    const QList<ShownMessage> shown = m_fixture->dialogs->takeShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).title, QStringLiteral("Uwaga"));
    QVERIFY(shown.at(0).text.startsWith(QStringLiteral("Błąd łk ")));
    // The window is created and shown all the same; nothing was pushed, no other window made.
    QVERIFY(workspace().window(Calculator::Paper)->isVisible());
    QCOMPARE(m_log, QStringList{"load paper"});
    QCOMPARE(workspace().window(Calculator::Tone), nullptr);
    // 37.5 was read before the fault and stays stored, while jednCeny, from the missing sixth
    // field, reads as zero.
    QCOMPARE(workspace().settings().pole1, 37.5);
    QVERIFY(!workspace().settings().jednCeny);
}

void tst_Workspace::aBadSecondFileLeavesTheLists()
{
    m_fixture->writeFile(numbersFileName, "50,80,22,22,3.5,1\r\n");
    // The lists line has one field instead of two, so the numbers are still pushed to all three
    // windows but the lists are not.
    m_fixture->writeFile(listsFileName, "\"only one field\"\r\n");
    workspace().open(Calculator::Tone);
    const QList<ShownMessage> shown = m_fixture->dialogs->takeShown();
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown.at(0).text.startsWith(QStringLiteral("Błąd łk ")));
    for (Calculator kind : {Calculator::Tone, Calculator::Measures, Calculator::Paper})
        QCOMPARE(recording(kind)->applied.pole1, 50.0);
    QVERIFY(!m_log.contains(QStringLiteral("lists tone")));
}

void tst_Workspace::aSettingsWindowThatCannotBeCreatedReportsItsNumber()
{
    // The second field is not a number; showSettingsWindow returns false and reports the error
    // with its number.
    m_fixture->writeFile(numbersFileName, "40,eighty,22,22,3.5,1\r\n");
    QVERIFY(!workspace().showSettingsWindow(nullptr));
    QCOMPARE(m_fixture->dialogs->takeShown(),
             (QList<ShownMessage>{{QStringLiteral("Błąd"), QStringLiteral("Błąd nr 3")}}));
    // The values read before the failure are kept.
    QCOMPARE(workspace().settings().pole1, 40.0);
}

TISKAL_TEST_CLASS(tst_Workspace)
#include "tst_workspace.moc"
