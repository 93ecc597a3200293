/*
 * Tests the tone increase chart window opened from the tone values window. Each test opens the
 * tone window under a palette widget set as the workspace's window owner, so the chart becomes a
 * child window of that palette. The tests check that the chart follows every edit and every
 * settings change, closes with the tone window, and copies or saves exactly the picture it draws.
 * File choice goes through a scripted ChartFileDialog, and message boxes through the fixture's
 * scripted dialogs.
 */
#include "testsupport.h"
#include "tone/registration.h"
#include "tone/tonechartpainter.h"
#include "tone/tonechartwindow.h"
#include "tone/tonesettings.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QTest>

using namespace tiskal;
using namespace tiskal::test;

namespace {

// Returns a fixed path instead of asking, and counts how often it was asked. An empty path acts as
// a cancelled dialog.
class ChosenFile : public ChartFileDialog
{
public:
    explicit ChosenFile(QString path)
        : m_path(std::move(path))
    {
    }
    QString savePictureName(QWidget *) override
    {
        ++asked;
        return m_path;
    }
    int asked = 0;

private:
    QString m_path;
};

void typeCyan(const QWidget *tone)
{
    // The solid 1,50 with 0,50 at patch 40 and 1,00 at patch 80 puts the cyan markers at (40, 31)
    // and (80, 13).
    setTextOf(tone, "txtC40in", "0,50");
    setTextOf(tone, "txtC80in", "1,00");
    setTextOf(tone, "txtC100in", "1,50");
}

const ToneChartData &chartOf(const QWidget *chart)
{
    // The chart's data is read from its view control, picwykres.
    return control<ToneChartView>(chart, "picwykres")->data();
}

} // namespace

class tst_ToneChartWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void theButtonOpensOneChartOwnedByThePalette();
    void theChartFollowsEveryKeystroke();
    void theChartFollowsTheSettings();
    void theChartClosesWithTheToneWindow();
    void copyPutsThePictureOnTheClipboard();
    void saveWritesAPng();
    void aFailedSaveSaysSoAndLeavesNoFile();
    void theWindowAndThePictureDrawTheSame();

private:
    QWidget *openChart();

    std::unique_ptr<WorkspaceFixture> m_fixture;
    std::unique_ptr<QWidget> m_palette;
    // A QPointer, because closing the tone window can delete it.
    QPointer<QWidget> m_tone;
};

void tst_ToneChartWindow::init()
{
    m_fixture = std::make_unique<WorkspaceFixture>();
    m_palette = std::make_unique<QWidget>();
    // The owner must be set before any window is opened, so that the chart's parent is the
    // palette.
    m_fixture->workspace.setWindowOwner(m_palette.get());
    registerTone(m_fixture->workspace);
    m_fixture->workspace.open(Calculator::Tone);
    m_tone = m_fixture->workspace.window(Calculator::Tone);
}

void tst_ToneChartWindow::cleanup()
{
    QCOMPARE(m_fixture->dialogs->takeShown(), QList<ShownMessage>());
    // The fixture goes first, then the palette and any windows still parented to it.
    m_fixture.reset();
    m_palette.reset();
}

QWidget *tst_ToneChartWindow::openChart()
{
    clickOn(m_tone, "cmdwykres");
    // Looks the chart up by name among the palette's children, so the test does not rely on what
    // the button click returns.
    return m_palette->findChild<QWidget *>("frmwykres");
}

void tst_ToneChartWindow::theButtonOpensOneChartOwnedByThePalette()
{
    QWidget *chart = openChart();
    QVERIFY(chart);
    QVERIFY(chart->isVisible());
    QVERIFY(chart->isWindow());
    QCOMPARE(chart->windowTitle(), QStringLiteral(" Tiskal - Przyrost wartości tonalnych"));
    QCOMPARE(chart->parentWidget(), m_palette.get());
    QCOMPARE(textOf(chart, "cmdkopiujwykres"), QStringLiteral("&kopiuj"));
    QCOMPARE(textOf(chart, "cmdzapiszwykres"), QStringLiteral("&zapisz…"));
    // A second click finds the same window, and no second chart is created.
    QCOMPARE(openChart(), chart);
    QCOMPARE(m_palette->findChildren<QWidget *>("frmwykres").size(), 1);
}

void tst_ToneChartWindow::theChartFollowsEveryKeystroke()
{
    QWidget *chart = openChart();
    QVERIFY(chartOf(chart).curves[0].markers.isEmpty());
    typeCyan(m_tone);
    QCOMPARE(chartOf(chart).curves[0].markers, (QList<QPointF>{{40, 31}, {80, 13}}));
    QTest::keyClick(control(m_tone, "txtC80in"), Qt::Key_Backspace);
    QCOMPARE(chartOf(chart).curves[0].markers, (QList<QPointF>{{40, 31}, {80, 13}})); // 1,0 is 1,00
    setTextOf(m_tone, "txtC80in", "");
    // Emptying the 80 field drops that point. Target bars appear only after comparison is switched
    // on in the settings.
    QCOMPARE(chartOf(chart).curves[0].line, (QList<QPointF>{{0, 0}, {40, 31}, {100, 0}}));
    QVERIFY(chartOf(chart).bars.isEmpty());
}

void tst_ToneChartWindow::theChartFollowsTheSettings()
{
    QWidget *chart = openChart();
    typeCyan(m_tone);
    // The handler is set up before the click, because cmdcele blocks in the modal dialog until the
    // handler presses OK.
    whenModal([](QWidget *dialog) {
        clickOn(dialog, "chkCele");
        for (const char *name : {"txtCel1CMY", "txtCel2CMY", "txtCel1K", "txtCel2K", "txtTol1", "txtTol2",
                                 "txtRozrzut1", "txtRozrzut2"})
            setTextOf(dialog, name, "10");
        clickOn(dialog, "cmdOK");
    });
    clickOn(m_tone, "cmdcele");
    QCOMPARE(chartOf(chart).bars.size(), 4);
    // Each target is 10 with a tolerance of 10, so the first bar at patch 40 spans 0 to 20.
    QCOMPARE(chartOf(chart).bars.first(), (ToneChartBar{40, 0, 20, false}));

    // New patch values through "%" move the points.
    whenModal([](QWidget *settings) {
        setTextOf(settings, "Text1", "50");
        clickOn(settings, "Command1");
    });
    clickOn(m_tone, "Command1");
    // Patch 50 moves the first marker to 70,61 - 50 = 20,61, shown as 21. The patch 80 point is
    // unchanged.
    QCOMPARE(chartOf(chart).curves[0].markers, (QList<QPointF>{{50, 21}, {80, 13}}));
}

void tst_ToneChartWindow::theChartClosesWithTheToneWindow()
{
    QPointer<QWidget> chart = openChart();
    m_tone->close();
    // The chart is either already deleted or hidden and waiting for deletion.
    QVERIFY(!chart || !chart->isVisible());
    flushDeletions();
    QVERIFY(chart.isNull());
}

void tst_ToneChartWindow::copyPutsThePictureOnTheClipboard()
{
    QWidget *chart = openChart();
    typeCyan(m_tone);
    // The clipboard is cleared, so the image checked can only come from this click.
    QGuiApplication::clipboard()->clear();
    clickOn(chart, "cmdkopiujwykres");
    const QImage copied = QGuiApplication::clipboard()->image();
    QCOMPARE(copied.size(), control(chart, "picwykres")->size());
    // Both images are converted to RGB32, so that only pixel colours are compared, not the image
    // format.
    QCOMPARE(copied.convertToFormat(QImage::Format_RGB32),
             static_cast<frmwykres *>(chart)->picture().convertToFormat(QImage::Format_RGB32));
}

void tst_ToneChartWindow::saveWritesAPng()
{
    QWidget *chart = openChart();
    typeCyan(m_tone);
    const QString path = m_fixture->folder() + "wykres.png";
    auto dialog = std::make_unique<ChosenFile>(path);
    ChosenFile *chosen = dialog.get();
    setChartFileDialog(m_fixture->workspace, std::move(dialog));
    clickOn(chart, "cmdzapiszwykres");
    // Saving asks for the file name exactly once.
    QCOMPARE(chosen->asked, 1);
    QImage saved;
    QVERIFY(saved.load(path, "PNG"));
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32),
             static_cast<frmwykres *>(chart)->picture().convertToFormat(QImage::Format_RGB32));
    // Only the one chart file is left in the folder, with no temporary or second copy.
    QCOMPARE(QDir(m_fixture->folder()).entryList(QDir::Files).filter("wykres").size(), 1);
}

void tst_ToneChartWindow::aFailedSaveSaysSoAndLeavesNoFile()
{
    QWidget *chart = openChart();
    // The folder "brak" does not exist, so the save has to fail.
    const QString path = m_fixture->folder() + "brak/wykres.png";
    setChartFileDialog(m_fixture->workspace, std::make_unique<ChosenFile>(path));
    clickOn(chart, "cmdzapiszwykres");
    const QList<ShownMessage> shown = m_fixture->dialogs->takeShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).title, QStringLiteral("Problem"));
    QVERIFY(shown.at(0).text.startsWith(QStringLiteral("Przy zapisywaniu wystąpił błąd\n")));
    QVERIFY(!QFile::exists(path));

    // Cancelling writes nothing and says nothing.
    setChartFileDialog(m_fixture->workspace, std::make_unique<ChosenFile>(QString()));
    // Cancelling must show no box. cleanup checks that nothing was recorded.
    clickOn(chart, "cmdzapiszwykres");
}

void tst_ToneChartWindow::theWindowAndThePictureDrawTheSame()
{
    QWidget *chart = openChart();
    typeCyan(m_tone);
    auto *view = control<ToneChartView>(chart, "picwykres");
    const QImage grabbed = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(grabbed, static_cast<frmwykres *>(chart)->picture().convertToFormat(QImage::Format_RGB32));

    // The cyan marker at (40, 31) is drawn in cyan where the scale puts it.
    const ToneChartScale scale = toneChartScale(view->data(), view->size(), m_fixture->workspace.numbers());
    const QPoint marker = scale.toPixel({40, 31}).toPoint();
    // The marker pixel must be pure cyan at the exact spot the scale computes, so the window and
    // the scale agree.
    QCOMPARE(grabbed.pixelColor(marker), QColor(0, 255, 255));
}

TISKAL_TEST_CLASS(tst_ToneChartWindow)
#include "tst_tonechartwindow.moc"
