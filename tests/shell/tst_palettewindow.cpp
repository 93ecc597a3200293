/*
 * Checks the palette window (frmtiskal) that opens the calculator windows of a workspace. Each
 * button is a widget named Image1_N, and it has a pressed picture named Image2_N that is hidden
 * until the button is pressed. init registers recording windows, which append "load …" and "close
 * …" entries to m_log, and an about window that logs its parent. The tests then read m_log to see
 * which window acted and in what order. Each test gets a fresh workspace fixture and a freshly
 * shown palette.
 */
#include "shell/palettewindow.h"
#include "testsupport.h"

#include <QSignalSpy>
#include <QTest>

using namespace tiskal;
using namespace tiskal::test;

// Each slot runs between init and cleanup, so no palette state carries over from one test to the
// next.
class tst_Palette : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void buttonsStandInTheirPlaces();
    void pressShowsThePressedPicture_data();
    void pressShowsThePressedPicture();
    void releaseElsewhereStillActs();
    void eachButtonActs_data();
    void eachButtonActs();
    void closeAllButtonDiscardsTheCalculators();
    void closeAllDiscardsTheLaterCalculatorsLast();
    void buttonsWithoutAWindowDoNothing();
    void closingThePaletteEndsTheProgram();

private:
    // Returns null when no child has that name; buttonsStandInTheirPlaces checks every index from
    // 0 to 8 before the other tests use them.
    PaletteButton *button(int index)
    {
        return m_palette->findChild<PaletteButton *>(QStringLiteral("Image1_%1").arg(index));
    }
    // The picture is shown only while a button is held down, so it is checked for visibility and
    // not for geometry.
    QWidget *pressed(int index)
    {
        return m_palette->findChild<QWidget *>(QStringLiteral("Image2_%1").arg(index));
    }

    std::unique_ptr<WorkspaceFixture> m_fixture;
    // Held in a unique_ptr so that cleanup can destroy the palette before the fixture whose
    // workspace it was built on.
    std::unique_ptr<frmtiskal> m_palette;
    // Filled by the recording windows and the about window; each entry is one effect, such as
    // "load ink" or "close formats".
    QStringList m_log;
};

// The about window is set before the palette is built from the workspace. The palette is shown so
// that isVisible checks on its children can succeed.
void tst_Palette::init()
{
    m_log.clear();
    m_fixture = std::make_unique<WorkspaceFixture>();
    registerRecordingWindows(m_fixture->workspace, &m_log);
    // Row 6 of eachButtonActs expects "about over frmtiskal", so the parent passed here is the
    // palette itself.
    m_fixture->workspace.setAboutWindow(
        [this](QWidget *parent) { m_log.append(QStringLiteral("about over ") + parent->objectName()); });
    m_palette = std::make_unique<frmtiskal>(m_fixture->workspace);
    m_palette->show();
}

void tst_Palette::cleanup()
{
    // The palette is destroyed first, so any message it shows while closing is caught by the
    // empty-list check that follows.
    m_palette.reset();
    QCOMPARE(m_fixture->dialogs->takeShown(), QList<ShownMessage>());
    m_fixture.reset();
}

void tst_Palette::buttonsStandInTheirPlaces()
{
    QCOMPARE(m_palette->windowTitle(), QStringLiteral("Tiskal"));
    // 3420 × 420 twips: two later calculators widen the palette by 360 twips each.
    QCOMPARE(m_palette->size(), QSize(228, 28));
    // Left edges in screen order (indices 0, 1, 2, 3, 5, 7, 8, 4, 6): 45, 405, 765, 1125, 1485,
    // 1845, 2205, 2565 and 3000 twips; index 5 stands before the later calculators, then
    // close-all (4) and about (6).
    const int lefts[] = {3, 27, 51, 75, 171, 99, 200, 123, 147};
    // lefts is indexed by button index, not by screen order. Each entry is the twip figure divided
    // by 15: index 4 sits at 2565 / 15 = 171, and index 6 at 3000 / 15 = 200. Every button is 23 ×
    // 23 pixels at a top of 3.
    for (int index = 0; index < 9; ++index) {
        QVERIFY(button(index));
        QCOMPARE(button(index)->geometry(), QRect(lefts[index], 3, 23, 23));
        QVERIFY(pressed(index));
        QVERIFY(!pressed(index)->isVisible());
    }
}

void tst_Palette::pressShowsThePressedPicture_data()
{
    QTest::addColumn<Qt::MouseButton>("mouseButton");
    QTest::newRow("the left mouse button") << Qt::LeftButton;
    QTest::newRow("the right mouse button") << Qt::RightButton;
    QTest::newRow("the middle mouse button") << Qt::MiddleButton;
}

// A press of any mouse button only shows the pressed picture and logs nothing; the release hides
// the picture and triggers the button.
void tst_Palette::pressShowsThePressedPicture()
{
    QFETCH(Qt::MouseButton, mouseButton);
    QTest::mousePress(button(1), mouseButton, {}, QPoint(5, 5));
    QVERIFY(pressed(1)->isVisible());
    QVERIFY(m_log.isEmpty());
    QTest::mouseRelease(button(1), mouseButton, {}, QPoint(5, 5));
    QVERIFY(!pressed(1)->isVisible());
    QCOMPARE(m_log, QStringList{"load ink"});
    QVERIFY(m_fixture->workspace.window(Calculator::Ink)->isVisible());
}

// The release point (200, 80) lies outside the 23-pixel button, yet the button still acts.
void tst_Palette::releaseElsewhereStillActs()
{
    QTest::mousePress(button(2), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(button(2), Qt::LeftButton, {}, QPoint(200, 80));
    QVERIFY(!pressed(2)->isVisible());
    QCOMPARE(m_log, QStringList{"load formats"});
}

void tst_Palette::eachButtonActs_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("firstEffect");

    QTest::newRow("0 opens the tone values window") << 0 << "load tone";
    QTest::newRow("1 opens the ink parameters window") << 1 << "load ink";
    QTest::newRow("2 opens the formats window") << 2 << "load formats";
    QTest::newRow("3 opens the measures window") << 3 << "load measures";
    QTest::newRow("5 opens the paper window") << 5 << "load paper";
    QTest::newRow("6 shows the about window over the palette") << 6 << "about over frmtiskal";
    QTest::newRow("7 opens the colour measurement window") << 7 << "load colour";
    QTest::newRow("8 opens the job window") << 8 << "load job";
}

// Only the first entry is compared, because opening a window may log further effects after its
// "load" entry.
void tst_Palette::eachButtonActs()
{
    QFETCH(int, index);
    QFETCH(QString, firstEffect);
    QTest::mouseClick(button(index), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!m_log.isEmpty());
    QCOMPARE(m_log.first(), firstEffect);
}

void tst_Palette::closeAllButtonDiscardsTheCalculators()
{
    QTest::mouseClick(button(1), Qt::LeftButton);
    QTest::mouseClick(button(2), Qt::LeftButton);
    m_log.clear();
    // The right button works for close-all as well. Only the ink and formats windows are open, so
    // only they log a close, and in this order.
    QTest::mouseClick(button(4), Qt::RightButton);
    QCOMPARE(m_log, (QStringList{"close ink", "close formats"}));
    // Close-all removes the windows from the workspace instead of hiding them, which is why the
    // next click logs a new "load ink".
    QCOMPARE(m_fixture->workspace.window(Calculator::Ink), nullptr);
    // Opening again after close-all starts afresh.
    QTest::mouseClick(button(1), Qt::LeftButton);
    QCOMPARE(m_log.last(), QStringLiteral("load ink"));
}

void tst_Palette::closeAllDiscardsTheLaterCalculatorsLast()
{
    // The windows are opened in reverse order, yet they close in the fixed order tone, measures,
    // paper, colour, job. The close order does not follow the opening order, and colour and job
    // close last.
    for (int index : {8, 7, 5, 0})
        QTest::mouseClick(button(index), Qt::LeftButton);
    m_log.clear();
    QTest::mouseClick(button(4), Qt::LeftButton);
    QCOMPARE(m_log,
             (QStringList{"close tone", "close measures", "close paper", "close colour", "close job"}));
    QCOMPARE(m_fixture->workspace.window(Calculator::Colour), nullptr);
    QCOMPARE(m_fixture->workspace.window(Calculator::Job), nullptr);
}

void tst_Palette::buttonsWithoutAWindowDoNothing()
{
    // No recording or about windows are registered in this bare fixture. Clicking all nine
    // buttons, including close-all and about, must create no window of any kind in closeAllOrder.
    WorkspaceFixture bare;
    frmtiskal palette(bare.workspace);
    for (int index = 0; index < 9; ++index)
        QTest::mouseClick(palette.findChild<QWidget *>(QStringLiteral("Image1_%1").arg(index)),
                          Qt::LeftButton);
    for (Calculator kind : closeAllOrder)
        QCOMPARE(bare.workspace.window(kind), nullptr);
}

// Closing the palette emits closed exactly once. The open tone window logs no "close tone", so the
// palette's closing path skips the per-window closing steps.
void tst_Palette::closingThePaletteEndsTheProgram()
{
    QSignalSpy closed(m_palette.get(), &frmtiskal::closed);
    QTest::mouseClick(button(0), Qt::LeftButton);
    m_log.clear();
    m_palette->close();
    QCOMPARE(closed.size(), 1);
    // No calculator window runs its closing steps.
    QVERIFY(m_log.isEmpty());
}

// QTEST_MAIN builds a full application object, which the widget tests need.
QTEST_MAIN(tst_Palette)
#include "tst_palettewindow.moc"
