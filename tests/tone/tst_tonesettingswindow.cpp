/*
 * Drives the tone calculator window and its settings dialog through a workspace fixture, checking
 * the labels, colours and visibility the window shows and the settings file the dialog writes.
 * Each test opens the window with openTone and usually types one fixed set of densities with
 * typeDensities. It then opens the dialog by clicking cmdcele, having first armed whenDialog with
 * the clicks to make inside it. init registers the calculator on a fresh fixture for each test.
 * cleanup fails any test that leaves a shown message unclaimed, so each test must take every
 * message it expects.
 */
#include "report/reportdata.h"
#include "report/reporttext.h"
#include "testsupport.h"
#include "tone/registration.h"
#include "tone/tonesettings.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace tiskal;
using namespace tiskal::test;

namespace {

// Order of the colour rows; typeDensities and increases both walk it, so the density table and the
// label lists follow this order.
const QStringList colours = {"C", "M", "Y", "K"};

// Cyan, magenta, yellow and black with paper 0,07 under 0,57 / 1,07 / 1,57 and other solids, so
// that each row has its own increases: C +35% +14%, M +34% +14%, Y +31% +17%, K +39% +17%
// without paper white.
void typeDensities(const QWidget *tone)
{
    // Four rows of three, in the order of colours, each row being the 40%, 80% and 100% fields; i
    // runs across all twelve as the two loops advance.
    const QStringList values = {"0,57", "1,07", "1,57", "0,55", "1,05", "1,45",
                                "0,45", "0,95", "1,05", "0,65", "1,30", "1,75"};
    int i = 0;
    for (const QString &c : colours)
        for (const char *field : {"40in", "80in", "100in"})
            setTextOf(tone, "txt" + c + field, values.at(i++));
}

// Collects the first and second increase label of every colour, giving eight texts in C, M, Y, K
// order.
QStringList increases(const QWidget *tone)
{
    QStringList texts;
    for (const QString &c : colours)
        texts << textOf(tone, "lbl" + c + "40pout") << textOf(tone, "lbl" + c + "80pout");
    return texts;
}

// The window text colour is how the window marks a value as within or outside its target.
QColor textColour(const QWidget *tone, const QString &name)
{
    return control(tone, name)->palette().color(QPalette::WindowText);
}

// A settings file that switches on every option, read back by theDialogShowsTheStoredSettings and
// theReportReadsTheSettings; n is written with a point here but shown with a comma in the dialog.
const QByteArray everythingOn = "[tony]\nwzor=yule-nielsen\nn=1.7\npapier=true\nporownuj=true\n"
                                "cel1cmy=16\ncel2cmy=12\ncel1k=18\ncel2k=14\ntol1=3\ntol2=2\n"
                                "rozrzut1=4\nrozrzut2=3\n";

} // namespace

class tst_ToneSettingsWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void withTheDefaultsNothingNewShows();
    void theDialogShowsTheStoredSettings();
    void okChecksInOrderAndKeepsTheDialogOpen_data();
    void okChecksInOrderAndKeepsTheDialogOpen();
    void okWritesTheFileAndRecomputes();
    void aFailedWriteKeepsTheDialogOpenAndTheOldFile();
    void cancelChangesNothing();
    void paperDensitiesRecomputeTheirColour();
    void coloursAndTheSpreadRowFollowTheTargets();
    void theReportReadsTheSettings();
    void storedDefaultsChangeNoReport();

private:
    QWidget *openTone();
    // Runs `action` on the dialog "±" while it is shown, then cancels it if still open.
    void whenDialog(const std::function<void(QWidget *)> &action);

    // Rebuilt in init and released in cleanup, so no settings file or window outlives a test.
    std::unique_ptr<WorkspaceFixture> m_fixture;
};

void tst_ToneSettingsWindow::init()
{
    // A fresh fixture gives each test an empty folder, so no settings file exists unless the test
    // writes one.
    m_fixture = std::make_unique<WorkspaceFixture>();
    registerTone(m_fixture->workspace);
}

void tst_ToneSettingsWindow::cleanup()
{
    // Any warning a test did not take with takeShown fails the test here, before the fixture is
    // released.
    QCOMPARE(m_fixture->dialogs->takeShown(), QList<ShownMessage>());
    m_fixture.reset();
}

QWidget *tst_ToneSettingsWindow::openTone()
{
    // Opening goes through the workspace, so a settings file written beforehand is read when the
    // window is built.
    m_fixture->workspace.open(Calculator::Tone);
    return m_fixture->workspace.window(Calculator::Tone);
}

void tst_ToneSettingsWindow::whenDialog(const std::function<void(QWidget *)> &action)
{
    // Every test arms this before clicking cmdcele, the button that opens the dialog; the name
    // check fails the test if some other modal window appears instead.
    whenModal([action](QWidget *modal) {
        QCOMPARE(modal->objectName(), QStringLiteral("frmcele"));
        action(modal);
        // Cancelling whatever is left open lets the click that opened the dialog return, even when
        // an action leaves it showing on purpose.
        if (modal->isVisible())
            clickOn(modal, "cmdAnuluj");
    });
}

void tst_ToneSettingsWindow::withTheDefaultsNothingNewShows()
{
    QWidget *tone = openTone();
    // Without a settings file the paper fields, formula label and spread row stay hidden and the
    // increases follow plain Murray-Davies: cyan 0,57 under 1,57 gives 75%, less the 40% patch,
    // +35%.
    typeDensities(tone);
    for (const char *name : {"Label20", "txtCPin", "txtMPin", "txtYPin", "txtKPin", "lblWzor", "lblRozrzut",
                             "lblRozrzut1", "lblRozrzut2"})
        QVERIFY2(control(tone, name)->isHidden(), name);
    QCOMPARE(increases(tone), (QStringList{"+35%", "+14%", "+34%", "+14%", "+31%", "+17%", "+39%", "+17%"}));
    for (const QString &c : colours)
        QCOMPARE(textColour(tone, "lbl" + c + "40pout"), QColor(0, 0, 128));
    QCOMPARE(textOf(tone, "cmdcele"), QStringLiteral("±"));
    QCOMPARE(textOf(tone, "cmdwykres"), QStringLiteral("k&rzywe"));
    // A paper density typed into the hidden field changes nothing.
    setTextOf(tone, "txtCPin", "0,07");
    // The label keeps +35% because paper white is off, so the hidden field is not read.
    QCOMPARE(textOf(tone, "lblC40pout"), QStringLiteral("+35%"));
    // Merely opening the window writes no settings file.
    QVERIFY(!QFile::exists(m_fixture->folder() + toneSettingsFileName));
}

void tst_ToneSettingsWindow::theDialogShowsTheStoredSettings()
{
    m_fixture->writeFile(toneSettingsFileName, everythingOn);
    QWidget *tone = openTone();
    // Set inside the action, so the test also fails if the dialog never opened and the checks
    // inside never ran.
    bool shown = false;
    whenDialog([&shown](QWidget *dialog) {
        shown = true;
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Tiskal - przyrost wartości tonalnych"));
        QVERIFY(control<QRadioButton>(dialog, "optYule")->isChecked());
        // Numbers stored with a point in everythingOn come back with a comma in the dialog.
        QCOMPARE(textsOf(dialog, {"txtYuleN", "txtCel1CMY", "txtCel2CMY", "txtCel1K", "txtCel2K", "txtTol1",
                                  "txtTol2", "txtRozrzut1", "txtRozrzut2"}),
                 (QStringList{"1,7", "16", "12", "18", "14", "3", "2", "4", "3"}));
        QVERIFY(control<QCheckBox>(dialog, "chkPapier")->isChecked());
        QVERIFY(control<QCheckBox>(dialog, "chkCele")->isChecked());
        QCOMPARE(textsOf(dialog, {"lblPole1", "lblPole2"}), (QStringList{"40%", "80%"}));
        QCOMPARE(textsOf(dialog, {"optMurray", "optYule", "chkPapier", "chkCele", "cmdOK", "cmdAnuluj"}),
                 (QStringList{"Murray-Davies", "Yule-Nielsen, n =", "odejmuj gęstość &papieru",
                              "&porównuj z wartościami docelowymi", "&OK", "&Anuluj"}));
    });
    clickOn(tone, "cmdcele");
    QVERIFY(shown);
}

void tst_ToneSettingsWindow::okChecksInOrderAndKeepsTheDialogOpen_data()
{
    // An entry with "=" sets that field's text; any other entry is clicked. Entries run in list
    // order.
    QTest::addColumn<QStringList>("edits"); // name=text, or a check box / option name to click
    QTest::addColumn<QString>("message");

    // n = 0,5 is rejected, and its message wins over the bad target typed after it, so n is
    // checked first.
    QTest::newRow("Yule-Nielsen with n = 0,5")
        << QStringList{"optYule", "txtYuleN=0,5", "chkCele", "txtCel1CMY=x"} << "Zła wartość współczynnika n";
    // The target field holds no number and the tolerance is negative; only the target message
    // shows, so targets are checked before tolerances.
    QTest::newRow("a target that is no number, before a bad tolerance")
        << QStringList{"chkCele", "txtCel1CMY=16", "txtCel2CMY=12", "txtCel1K=18", "txtCel2K=x", "txtTol1=-1"}
        << "Zła wartość docelowa";
    // Every other field is valid, so the tolerance check alone produces the message.
    QTest::newRow("a negative tolerance")
        << QStringList{"chkCele",    "txtCel1CMY=16", "txtCel2CMY=12", "txtCel1K=18",  "txtCel2K=14",
                       "txtTol1=-1", "txtTol2=2",     "txtRozrzut1=4", "txtRozrzut2=3"}
        << "Zła wartość tolerancji";
}

void tst_ToneSettingsWindow::okChecksInOrderAndKeepsTheDialogOpen()
{
    QFETCH(QStringList, edits);
    QFETCH(QString, message);

    QWidget *tone = openTone();
    bool stayedOpen = false;
    whenDialog([&](QWidget *dialog) {
        for (const QString &edit : edits) {
            // Splitting at the first "=" leaves any later "=" in the text.
            const qsizetype equals = edit.indexOf(u'=');
            if (equals < 0)
                clickOn(dialog, edit);
            else
                setTextOf(dialog, edit.left(equals), edit.mid(equals + 1));
        }
        clickOn(dialog, "cmdOK");
        // Read right after OK: a rejected value must leave the dialog showing for the user to
        // correct.
        stayedOpen = dialog->isVisible();
    });
    clickOn(tone, "cmdcele");
    QVERIFY(stayedOpen);
    // Exactly one warning, with the expected text, and no other message.
    QCOMPARE(m_fixture->dialogs->takeShown(), (QList<ShownMessage>{{QStringLiteral("Uwaga"), message}}));
    // A rejected OK writes nothing.
    QVERIFY(!QFile::exists(m_fixture->folder() + toneSettingsFileName));
}

void tst_ToneSettingsWindow::okWritesTheFileAndRecomputes()
{
    // A file holding another section shows that saving keeps what is already there.
    m_fixture->writeFile(toneSettingsFileName, "[okno]\nx=1\n");
    QWidget *tone = openTone();
    typeDensities(tone);
    whenDialog([](QWidget *dialog) {
        clickOn(dialog, "optYule");
        setTextOf(dialog, "txtYuleN", "1,7");
        clickOn(dialog, "cmdOK");
        QVERIFY(!dialog->isVisible());
    });
    clickOn(tone, "cmdcele");
    QCOMPARE(textOf(tone, "lblWzor"), QStringLiteral("Yule-Nielsen, n = 1,7"));
    QVERIFY(!control(tone, "lblWzor")->isHidden());
    // Yule-Nielsen with n = 1,7 on cyan 0,57 under 1,57 gives (1 − 10^(−0,57/1,7)) / (1 −
    // 10^(−1,57/1,7)) ≈ 0,611, so 61% and, less the 40% patch, +21%.
    QCOMPARE(textsOf(tone, {"lblC40out", "lblC40pout"}), (QStringList{"61%", "+21%"}));
    const QByteArray file = m_fixture->readFile(toneSettingsFileName);
    // The old section stays first and the tone section follows after a blank line, with n written
    // with a point and paper white recorded as off.
    QVERIFY2(file.startsWith("[okno]\nx=1\n\n[tony]\nwzor=yule-nielsen\nn=1.7\npapier=false\n"),
             file.constData());
    // A new window reads the settings again.
    tone->close();
    // Processing the pending deletion removes the closed window, so openTone builds a new one and
    // reads the file again.
    flushDeletions();
    tone = openTone();
    QVERIFY(!control(tone, "lblWzor")->isHidden());
}

void tst_ToneSettingsWindow::aFailedWriteKeepsTheDialogOpenAndTheOldFile()
{
    QWidget *tone = openTone();
    typeDensities(tone);
    // The settings file's place is taken by a folder: it cannot be written.
    QVERIFY(QDir(m_fixture->folder()).mkdir(toneSettingsFileName));
    bool stayedOpen = false;
    whenDialog([&stayedOpen](QWidget *dialog) {
        clickOn(dialog, "chkPapier");
        clickOn(dialog, "cmdOK");
        stayedOpen = dialog->isVisible();
    });
    clickOn(tone, "cmdcele");
    // The write failure keeps the dialog open and reports a warning instead of closing.
    QVERIFY(stayedOpen);
    QCOMPARE(m_fixture->dialogs->takeShown(),
             (QList<ShownMessage>{{QStringLiteral("Uwaga"), QStringLiteral("Zła wprowadzona wartość")}}));
    // The paper white ticked in the dialog was not applied to the window after the failed write.
    QVERIFY(control(tone, "txtCPin")->isHidden());
    // The folder is left where it was.
    QVERIFY(QFileInfo(m_fixture->folder() + toneSettingsFileName).isDir());
}

void tst_ToneSettingsWindow::cancelChangesNothing()
{
    QWidget *tone = openTone();
    typeDensities(tone);
    // A label set by hand shows whether anything recomputed: a recompute would replace the "x".
    control<QLabel>(tone, "lblC40pout")->setText("x");
    whenDialog([](QWidget *dialog) {
        clickOn(dialog, "chkPapier");
        // Escape closes the dialog as a cancel, so the ticked paper white is thrown away.
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    clickOn(tone, "cmdcele");
    QCOMPARE(textOf(tone, "lblC40pout"), QStringLiteral("x"));
    QVERIFY(control(tone, "txtCPin")->isHidden());
    QVERIFY(!QFile::exists(m_fixture->folder() + toneSettingsFileName));
}

void tst_ToneSettingsWindow::paperDensitiesRecomputeTheirColour()
{
    m_fixture->writeFile(toneSettingsFileName, "[tony]\npapier=true\n");
    QWidget *tone = openTone();
    // Paper white is on but every paper field is empty, which counts as 0: cyan stays at 75% +35%.
    typeDensities(tone);
    QVERIFY(!control(tone, "Label20")->isHidden());
    QCOMPARE(textOf(tone, "Label20"), QStringLiteral("papier"));
    QCOMPARE(textsOf(tone, {"lblC40out", "lblC40pout", "lblC80out", "lblC80pout", "lblCkon"}),
             (QStringList{"75%", "+35%", "94%", "+14%", "32%"}));
    // Paper 0,07 taken from 0,57 / 1,07 / 1,57 leaves 0,50 / 1,00 / 1,50, which gives 71% +31%,
    // 93% +13% and 33%.
    setTextOf(tone, "txtCPin", "0,07");
    QCOMPARE(textsOf(tone, {"lblC40out", "lblC40pout", "lblC80out", "lblC80pout", "lblCkon"}),
             (QStringList{"71%", "+31%", "93%", "+13%", "33%"}));
    // Typing cyan's paper recomputes cyan only: magenta keeps +34%.
    QCOMPARE(textOf(tone, "lblM40pout"), QStringLiteral("+34%"));
    setTextOf(tone, "txtCPin", "0,60");
    // A paper of 0,60 is denser than the 0,57 patch, so the first cyan block shows hyphens.
    QCOMPARE(textsOf(tone, {"lblC40out", "lblC40pout"}), (QStringList{"-", "-"}));
    clickOn(tone, QStringLiteral("cmdwyczyść"));
    // The clear button empties the paper fields as well as the densities.
    QCOMPARE(textOf(tone, "txtCPin"), QString());
}

void tst_ToneSettingsWindow::coloursAndTheSpreadRowFollowTheTargets()
{
    // Targets 33% and 14% for CMY, 39% and 17% for black, tolerances 1 and 0, spread limits 4 and
    // 2.
    m_fixture->writeFile(toneSettingsFileName, "[tony]\nporownuj=true\ncel1cmy=33\ncel2cmy=14\ncel1k=39\n"
                                               "cel2k=17\ntol1=1\ntol2=0\nrozrzut1=4\nrozrzut2=2\n");
    QWidget *tone = openTone();
    typeDensities(tone);
    const QColor navy(0, 0, 128), red(255, 0, 0);
    // C +35 (2 off), M +34, Y +31 (2 off), K +39 at the first patch; 14, 14, 17 (3 off), 17 at the second.
    QCOMPARE(textColour(tone, "lblC40pout"), red);
    QCOMPARE(textColour(tone, "lblM40pout"), navy);
    QCOMPARE(textColour(tone, "lblY40pout"), red);
    QCOMPARE(textColour(tone, "lblK40pout"), navy);
    QCOMPARE(textColour(tone, "lblC80pout"), navy);
    QCOMPARE(textColour(tone, "lblY80pout"), red);
    QCOMPARE(textColour(tone, "lblK80pout"), navy);
    QVERIFY(!control(tone, "lblRozrzut")->isHidden());
    QCOMPARE(textsOf(tone, {"lblRozrzut", "lblRozrzut1", "lblRozrzut2"}),
             (QStringList{"rozrzut CMY:", "4%", "3%"}));
    QCOMPARE(textColour(tone, "lblRozrzut1"), navy);
    // 4% is within the first limit of 4, but 3% exceeds the second limit of 2, so only the second
    // spread turns red.
    QCOMPARE(textColour(tone, "lblRozrzut2"), red);

    // Each keystroke judges again; a colour without a value leaves no spread.
    setTextOf(tone, "txtC40in", "0,54");
    // Cyan 0,54 under 1,57 gives a tone value of 73%, so +33%, exactly on target and navy again.
    QCOMPARE(textOf(tone, "lblC40pout"), QStringLiteral("+33%"));
    QCOMPARE(textColour(tone, "lblC40pout"), navy);
    setTextOf(tone, "txtM100in", "");
    // Magenta without a solid has no increases, so neither spread can be formed and both show
    // hyphens.
    QCOMPARE(textsOf(tone, {"lblRozrzut1", "lblRozrzut2"}), (QStringList{"-", "-"}));
    // A hyphen is not judged, so the colour returns to navy.
    QCOMPARE(textColour(tone, "lblRozrzut2"), navy);
}

void tst_ToneSettingsWindow::theReportReadsTheSettings()
{
    QWidget *tone = openTone();
    typeDensities(tone);
    // The window itself provides the report data; with no settings file no paper, no n and no
    // assessment are given.
    ToneReportData data = dynamic_cast<ToneReportSource *>(tone)->toneReportData();
    QVERIFY(!data.paper);
    QVERIFY(data.yuleN.isEmpty());
    QVERIFY(!data.assessment);
    tone->close();
    // Closing and flushing lets the next openTone build a new window that reads the file written
    // below.
    flushDeletions();

    m_fixture->writeFile(toneSettingsFileName, everythingOn);
    tone = openTone();
    typeDensities(tone);
    setTextOf(tone, "txtKPin", "0,1");
    data = dynamic_cast<ToneReportSource *>(tone)->toneReportData();
    // With paper white on, the paper fields go into the report as typed, empty texts included.
    QCOMPARE(data.paper, (std::array<QString, 4>{"", "", "", "0,1"}));
    QCOMPARE(data.yuleN, QStringLiteral("1,7"));
    QVERIFY(data.assessment);
    // Targets and limits reach the report as the texts read from the settings file, not as
    // reformatted numbers.
    QCOMPARE(data.assessment->targetCmy, (std::array<QString, 2>{"16", "12"}));
    QCOMPARE(data.assessment->spreadLimit, (std::array<QString, 2>{"4", "3"}));
    // The spread in the report matches what the window shows.
    QCOMPARE(data.assessment->spread,
             (std::array<QString, 2>{textOf(tone, "lblRozrzut1"), textOf(tone, "lblRozrzut2")}));
    QCOMPARE(data.assessment->withinTolerance[0][0].has_value(), true);
}

void tst_ToneSettingsWindow::storedDefaultsChangeNoReport()
{
    // Each call builds the report from a newly opened window, so the second call reads the
    // settings file written in between.
    const auto report = [this] {
        QWidget *tone = openTone();
        typeDensities(tone);
        ReportInput input;
        input.tone = dynamic_cast<ToneReportSource *>(tone)->toneReportData();
        const QString text = budujRaport(input);
        tone->close();
        flushDeletions();
        return text;
    };
    const QString withoutFile = report();
    // nullopt stands for a successful write.
    QCOMPARE(writeToneSettings(m_fixture->folder() + toneSettingsFileName, ToneSettings()), std::nullopt);
    // Default settings stored in a file must give the same report as no file at all.
    QCOMPARE(report(), withoutFile);
    // Rows in the report text are separated by carriage returns and columns by tabs: cyan with its
    // two increases and its contrast.
    QVERIFY(withoutFile.contains(QStringLiteral("\rCyan\t+35%\t+14%\t32%\r")));
}

TISKAL_TEST_CLASS(tst_ToneSettingsWindow)
#include "tst_tonesettingswindow.moc"
