/*
 * Qt Test suite for the tone-values window: each test gets a fresh WorkspaceFixture with the tone
 * calculator registered, opens the window through the workspace, and drives its controls by object
 * name through the shared test helpers. Densities are typed into per-colour fields, and the tests
 * read the percentage, increase and contrast labels that the window recomputes. Settings are
 * written as files through the fixture before the window or its settings dialog is created, so
 * they change the headings and the increases. The settings dialog is modal, so its handler has to
 * be armed before the click that opens it, and cleanup fails any test that leaves a shown message
 * unread.
 */
#include "report/reportdata.h"
#include "testsupport.h"
#include "tone/registration.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <stdexcept>

using namespace tiskal;
using namespace tiskal::test;

namespace {

// The order C, M, Y, K sets the order of the field and label lists below, and the test of the
// report relies on it to match rows 0 to 3.
const QStringList colours = {"C", "M", "Y", "K"};

// Returns the twelve density field names, colour by colour, with the 40, 80 and 100 fields in that
// order; adding txtopis gives the thirteen empty texts the tests expect.
QStringList densityFields()
{
    QStringList names;
    for (const QString &colour : colours)
        names << "txt" + colour + "40in"
              << "txt" + colour + "80in"
              << "txt" + colour + "100in";
    return names;
}

// Returns the twenty result label names, five per colour; on a fresh or cleared window every one
// of them shows "-".
QStringList resultLabels()
{
    QStringList names;
    for (const QString &colour : colours) {
        names << "lbl" + colour + "40out"
              << "lbl" + colour + "40pout"
              << "lbl" + colour + "80out"
              << "lbl" + colour + "80pout"
              << "lbl" + colour + "kon";
    }
    return names;
}

// Cyan 0,50 / 1,00 / 1,50: 71% +31%, 93% +13%, 33% with the default patch values.
void typeCyan(const QWidget *window)
{
    setTextOf(window, "txtC40in", "0,50");
    setTextOf(window, "txtC80in", "1,00");
    setTextOf(window, "txtC100in", "1,50");
}

} // namespace

// One test object is shared by every slot, so init and cleanup rebuild and then tear down the
// fixture around each test.
class tst_ToneWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void startState();
    void withoutSettingsTheListsHoldTheirBuiltInEntries();
    void headingsFollowTheSettings();
    void aFailedCreationStepSaysBladLglowAndTheWindowOpens();
    void typingRecomputesAtEachKeystroke();
    void aChangeRewritesOnlyTheBlocksOfItsField_data();
    void aChangeRewritesOnlyTheBlocksOfItsField();
    void typingStopsAtTheLimit_data();
    void typingStopsAtTheLimit();
    void focusSelectsTheWholeText_data();
    void focusSelectsTheWholeText();
    void percentRecomputesAfterOk();
    void percentRecomputesAfterCancel();
    void aListDoubleClickDoesNotRecompute_data();
    void aListDoubleClickDoesNotRecompute();
    void percentKeepsRunningWhenTheSettingsWindowCannotOpen();
    void aListDoubleClickReportsASettingsWindowThatCannotOpen();
    void clearingEmptiesTheDensitiesAndDescription();
    void closingDiscardsWhatWasTyped();
    void theReportReadsTheControls();

private:
    QWidget *openTone();
    // Runs `action` on the settings window while it is shown modally, then lets it close.
    void whenSettingsWindow(const std::function<void(QWidget *)> &action);

    std::unique_ptr<WorkspaceFixture> m_fixture;
    Workspace &workspace() { return m_fixture->workspace; }
};

// Registration happens on the new fixture's workspace each time, because cleanup drops the
// previous one.
void tst_ToneWindow::init()
{
    m_fixture = std::make_unique<WorkspaceFixture>();
    registerTone(workspace());
}

void tst_ToneWindow::cleanup()
{
    // Any message still queued fails the test, so tests that expect messages must consume them
    // with takeShown.
    QCOMPARE(m_fixture->dialogs->takeShown(), QList<ShownMessage>());
    m_fixture.reset();
}

// The window is looked up again after open, which lets closingDiscardsWhatWasTyped check that a
// second open gives a fresh widget.
QWidget *tst_ToneWindow::openTone()
{
    workspace().open(Calculator::Tone);
    return workspace().window(Calculator::Tone);
}

// The object name check makes sure the modal dialog that appeared is the settings window; if the
// action leaves it open, Command2 closes it so the modal call can return.
void tst_ToneWindow::whenSettingsWindow(const std::function<void(QWidget *)> &action)
{
    whenModal([action](QWidget *modal) {
        QCOMPARE(modal->objectName(), QStringLiteral("frmcfg"));
        action(modal);
        if (modal->isVisible())
            clickOn(modal, "Command2");
    });
}

void tst_ToneWindow::startState()
{
    QWidget *tone = openTone();
    QCOMPARE(tone->windowTitle(), QStringLiteral(" Tiskal - Wartości tonalne"));
    QCOMPARE(textsOf(tone, {"Label5", "Label13", "Label18", "Label6", "Label14", "Label19", "Label7"}),
             (QStringList{"40%", "40%", "40%", "80%", "80%", "80%", "100%"}));
    QCOMPARE(textOf(tone, "txtdata"),
             QLocale(QLocale::Polish).toString(QDate::currentDate(), QLocale::ShortFormat));
    QCOMPARE(textsOf(tone, resultLabels()), QStringList(20, "-"));
    QCOMPARE(textsOf(tone, densityFields() << "txtopis"), QStringList(13, QString()));
    for (const char *name : {"cbomaszyna", "cbofarba"}) {
        auto *list = control<QComboBox>(tone, name);
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->currentText(), QString());
    }
    QCOMPARE(control<QComboBox>(tone, "cbomaszyna")->itemText(0), QStringLiteral("maszyna"));
    QCOMPARE(control<QComboBox>(tone, "cbofarba")->itemText(0), QStringLiteral("farba"));
    for (const char *name : {"chkdołącz", "chkdołdopl"})
        QVERIFY(!control<QCheckBox>(tone, QString::fromUtf8(name))->isChecked());
}

// The numbers file is written before the window opens, so the window reads it as it is created.
void tst_ToneWindow::withoutSettingsTheListsHoldTheirBuiltInEntries()
{
    // The second field cannot be read: nothing is applied, and the second patch value stays
    // unset while the first one was read.
    m_fixture->writeFile(numbersFileName, "40,eighty,22,22,3.5,1\r\n");
    QWidget *tone = openTone();
    const QList<ShownMessage> shown = m_fixture->dialogs->takeShown();
    // Exactly one message is expected, the settings read error; the text after its prefix is left
    // unchecked.
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown.at(0).text.startsWith(QStringLiteral("Błąd łk ")));

    auto *machines = control<QComboBox>(tone, "cbomaszyna");
    QCOMPARE(machines->count(), 14);
    QCOMPARE(machines->itemText(0), QStringLiteral("maszyna A"));
    QCOMPARE(machines->itemText(13), QStringLiteral("Solna"));
    // The current text equals the list's own object name; it is checked as it stands.
    QCOMPARE(machines->currentText(), QStringLiteral("cbomaszyna"));
    auto *inks = control<QComboBox>(tone, "cbofarba");
    QCOMPARE(inks->count(), 5);
    QCOMPARE(inks->itemText(4), QStringLiteral("SunChemical"));
    QCOMPARE(inks->currentText(), QString());
    QCOMPARE(textOf(tone, "Label5"), QStringLiteral("40%"));

    // Without a second patch value its block cannot be computed; the first one can.
    typeCyan(tone);
    QCOMPARE(textsOf(tone, {"lblC40out", "lblC40pout", "lblC80out", "lblC80pout", "lblCkon"}),
             (QStringList{"71%", "+31%", "-", "-", "-"}));
}

void tst_ToneWindow::headingsFollowTheSettings()
{
    // A first value of 37.5 shows as "37,5%" because headings use the Polish decimal comma.
    m_fixture->writeFile(numbersFileName, "37.5,70,22,22,3.5,1\r\n");
    QWidget *tone = openTone();
    QCOMPARE(textsOf(tone, {"Label5", "Label13", "Label18", "Label6", "Label14", "Label19", "Label7"}),
             (QStringList{"37,5%", "37,5%", "37,5%", "70%", "70%", "70%", "100%"}));
    typeCyan(tone);
    // The increases follow the headings: 93% minus 70 gives +23%, and 71% minus 37.5 shows as
    // +33%.
    QCOMPARE(textOf(tone, "lblC40pout"), QStringLiteral("+33%"));
    QCOMPARE(textOf(tone, "lblC80pout"), QStringLiteral("+23%"));
}

void tst_ToneWindow::aFailedCreationStepSaysBladLglowAndTheWindowOpens()
{
    // Something fails while the settings are read (here: while their own message is up).
    m_fixture->writeFile(numbersFileName, "40,80\r\n");
    // Throwing from the message callback makes the creation step fail while the settings error
    // message is on screen.
    m_fixture->dialogs->onShown = [](const ShownMessage &message) {
        if (message.text.startsWith(QStringLiteral("Błąd łk ")))
            throw std::runtime_error("brak pamięci");
    };
    QWidget *tone = openTone();
    m_fixture->dialogs->onShown = nullptr;
    const QList<ShownMessage> shown = m_fixture->dialogs->takeShown();
    // The first message is the settings error and the second reports the exception, its text
    // appended right after "Błąd lglow".
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.at(1), (ShownMessage{QStringLiteral("blad"), QStringLiteral("Błąd lglowbrak pamięci")}));
    QVERIFY(tone);
    QVERIFY(tone->isVisible());
    typeCyan(tone);
    // The window still computes with the default 40% heading, which gives +31%.
    QCOMPARE(textOf(tone, "lblC40pout"), QStringLiteral("+31%"));
}

void tst_ToneWindow::typingRecomputesAtEachKeystroke()
{
    QWidget *tone = openTone();
    // Real key clicks are used so that each keystroke fires the change handler, unlike setTextOf.
    QTest::keyClicks(control(tone, "txtC100in"), QStringLiteral("1,50"));
    QTest::keyClicks(control(tone, "txtC40in"), QStringLiteral("0"));
    // With "0" as the first density the percentage is 0%, and the increase is 0 minus 40, which is
    // -40%.
    QCOMPARE(textsOf(tone, {"lblC40out", "lblC40pout"}), (QStringList{"0%", "-40%"}));
    QTest::keyClicks(control(tone, "txtC40in"), QStringLiteral(",50"));
    QCOMPARE(textsOf(tone, {"lblC40out", "lblC40pout"}), (QStringList{"71%", "+31%"}));
    QCOMPARE(textsOf(tone, {"lblC80out", "lblC80pout", "lblCkon"}), QStringList(3, "-"));
    // Four backspaces empty "1,50"; with no 100 density the first block falls back to "-".
    QTest::keyClick(control(tone, "txtC100in"), Qt::Key_Backspace);
    QTest::keyClick(control(tone, "txtC100in"), Qt::Key_Backspace);
    QTest::keyClick(control(tone, "txtC100in"), Qt::Key_Backspace);
    QTest::keyClick(control(tone, "txtC100in"), Qt::Key_Backspace);
    QCOMPARE(textsOf(tone, {"lblC40out", "lblC40pout"}), QStringList(2, "-"));
}

void tst_ToneWindow::aChangeRewritesOnlyTheBlocksOfItsField_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("rewritten");

    // Each colour adds three rows: the 40 field owns the first block, the 80 field owns the second
    // block and the contrast, and the 100 field owns both.
    for (const QString &c : colours) {
        const QStringList first = {"lbl" + c + "40out", "lbl" + c + "40pout"};
        const QStringList second = {"lbl" + c + "80out", "lbl" + c + "80pout", "lbl" + c + "kon"};
        QTest::addRow("%s rewrites its first patch", qPrintable("txt" + c + "40in"))
            << "txt" + c + "40in" << first;
        QTest::addRow("%s rewrites its second patch and contrast", qPrintable("txt" + c + "80in"))
            << "txt" + c + "80in" << second;
        QTest::addRow("%s rewrites both blocks of its colour", qPrintable("txt" + c + "100in"))
            << "txt" + c + "100in" << first + second;
    }
}

void tst_ToneWindow::aChangeRewritesOnlyTheBlocksOfItsField()
{
    QFETCH(QString, field);
    QFETCH(QStringList, rewritten);

    QWidget *tone = openTone();
    // Every density gets a value first, so any block the change rewrites can be computed and no
    // longer shows the "x" marker.
    for (const QString &name : densityFields())
        setTextOf(tone, name, "0,50");
    // Marking the labels afterwards throws away the results of the set-up typing, so only the last
    // change can replace an "x".
    for (const QString &name : resultLabels())
        control<QLabel>(tone, name)->setText("x");
    setTextOf(tone, field, "1,50");
    for (const QString &name : resultLabels()) {
        if (rewritten.contains(name))
            QVERIFY2(textOf(tone, name) != "x", qPrintable(name));
        else
            QCOMPARE(textOf(tone, name), QStringLiteral("x"));
    }
}

void tst_ToneWindow::typingStopsAtTheLimit_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("limit");

    // Each density field takes four characters, one more than "1,50"'s three digits plus comma.
    for (const QString &name : densityFields())
        QTest::addRow("%s takes four characters", qPrintable(name)) << name << 4;
    QTest::newRow("the description takes 45 characters") << "txtopis" << 45;
    QTest::newRow("the date takes 20 characters") << "txtdata" << 20;
}

void tst_ToneWindow::typingStopsAtTheLimit()
{
    QFETCH(QString, field);
    QFETCH(int, limit);

    QWidget *tone = openTone();
    auto *edit = control<QLineEdit>(tone, field);
    // The date field starts filled with today's date, so it is cleared before limit + 1 characters
    // are typed.
    edit->clear();
    QTest::keyClicks(edit, QString(limit + 1, u'1'));
    QCOMPARE(edit->text(), QString(limit, u'1'));
}

void tst_ToneWindow::focusSelectsTheWholeText_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("selects");

    QTest::newRow("a density field selects its text") << "txtY80in" << true;
    QTest::newRow("the description selects its text") << "txtopis" << true;
    QTest::newRow("the date does not") << "txtdata" << false;
}

void tst_ToneWindow::focusSelectsTheWholeText()
{
    QFETCH(QString, field);
    QFETCH(bool, selects);

    QWidget *tone = openTone();
    // Focus changes only take effect in an active window, so the test waits for it first.
    QVERIFY(QTest::qWaitForWindowActive(tone));
    auto *edit = control<QLineEdit>(tone, field);
    edit->setText("1,50");
    // Focus goes to another field first so the click below is a real focus change into the tested
    // field.
    control(tone, "txtK100in")->setFocus();
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(2, edit->height() / 2));
    QTRY_VERIFY(edit->hasFocus());
    // A short wait gives time for a selection that is applied after the click to show before it is
    // read.
    QTest::qWait(20);
    QCOMPARE(edit->selectedText(), selects ? QStringLiteral("1,50") : QString());
}

void tst_ToneWindow::percentRecomputesAfterOk()
{
    QWidget *tone = openTone();
    typeCyan(tone);
    // The handler is armed before Command1 is clicked because the click blocks until the modal
    // settings window closes.
    whenSettingsWindow([](QWidget *settings) {
        control<QLineEdit>(settings, "Text1")->setText("50");
        clickOn(settings, "Command1");
    });
    clickOn(tone, "Command1");
    // After OK the three first-patch headings read 50%, and the cyan increase becomes 71 minus 50,
    // which is +21%; the 80 block keeps +13%.
    QCOMPARE(textsOf(tone, {"Label5", "Label13", "Label18"}), QStringList(3, "50%"));
    QCOMPARE(textOf(tone, "lblC40pout"), QStringLiteral("+21%"));
    QCOMPARE(textOf(tone, "lblC80pout"), QStringLiteral("+13%"));
}

void tst_ToneWindow::percentRecomputesAfterCancel()
{
    QWidget *tone = openTone();
    typeCyan(tone);
    // The settings window reads the files when it is created, so the cancelled window still
    // brings in the first patch value of 50 (without renewing the headings).
    m_fixture->writeFile(numbersFileName, "50,80,22,22,3.5,1\r\n");
    whenSettingsWindow([](QWidget *settings) { clickOn(settings, "Command2"); });
    clickOn(tone, "Command1");
    // The heading keeps 40% while the increase already uses 50, which is the split described
    // above.
    QCOMPARE(textOf(tone, "Label5"), QStringLiteral("40%"));
    QCOMPARE(textOf(tone, "lblC40pout"), QStringLiteral("+21%"));
}

void tst_ToneWindow::aListDoubleClickDoesNotRecompute_data()
{
    QTest::addColumn<QString>("list");

    QTest::newRow("the machine list") << "cbomaszyna";
    QTest::newRow("the ink list") << "cbofarba";
}

void tst_ToneWindow::aListDoubleClickDoesNotRecompute()
{
    QFETCH(QString, list);

    QWidget *tone = openTone();
    typeCyan(tone);
    bool shown = false;
    whenSettingsWindow([&shown](QWidget *settings) {
        shown = true;
        control<QLineEdit>(settings, "Text1")->setText("50");
        clickOn(settings, "Command1");
    });
    // The double-click goes to the list's line edit, where it opens the settings window.
    QTest::mouseDClick(control<QComboBox>(tone, list)->lineEdit(), Qt::LeftButton);
    QVERIFY(shown);
    // The heading takes the new value at once, but the label keeps +31% because a double-click
    // does not recompute.
    QCOMPARE(textOf(tone, "Label5"), QStringLiteral("50%"));
    QCOMPARE(textOf(tone, "lblC40pout"), QStringLiteral("+31%"));
    // The next change of a density follows the new value.
    setTextOf(tone, "txtC40in", "0,5");
    // Retyping 0,5 recomputes with the 50 heading: 71 minus 50 is +21%.
    QCOMPARE(textOf(tone, "lblC40pout"), QStringLiteral("+21%"));
}

void tst_ToneWindow::percentKeepsRunningWhenTheSettingsWindowCannotOpen()
{
    QWidget *tone = openTone();
    typeCyan(tone);
    setTextOf(tone, "txtopis", "nakład 7");
    // An unreadable second field in the numbers file makes the settings window fail on creation,
    // and this shows "Błąd nr 3".
    m_fixture->writeFile(numbersFileName, "40,eighty,22,22,3.5,1\r\n");
    clickOn(tone, "Command1");
    QCOMPARE(m_fixture->dialogs->takeShown(),
             (QList<ShownMessage>{{QStringLiteral("Błąd"), QStringLiteral("Błąd nr 3")}}));
    // Nothing typed is lost and the window goes on computing.
    QCOMPARE(workspace().window(Calculator::Tone), tone);
    QVERIFY(tone->isVisible());
    QCOMPARE(textOf(tone, "txtopis"), QStringLiteral("nakład 7"));
    QCOMPARE(textOf(tone, "lblC40pout"), QStringLiteral("+31%"));
    setTextOf(tone, "txtC40in", "0");
    // Typing "0" still recomputes with the 40 heading, which gives -40%.
    QCOMPARE(textOf(tone, "lblC40pout"), QStringLiteral("-40%"));
}

void tst_ToneWindow::aListDoubleClickReportsASettingsWindowThatCannotOpen()
{
    QWidget *tone = openTone();
    typeCyan(tone);
    // A lists file with only one field is enough to keep the settings window from opening.
    m_fixture->writeFile(listsFileName, "\"only one field\"\r\n");
    QTest::mouseDClick(control<QComboBox>(tone, "cbofarba")->lineEdit(), Qt::LeftButton);
    const QList<ShownMessage> shown = m_fixture->dialogs->takeShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).title, QStringLiteral("Błąd"));
    QVERIFY(shown.at(0).text.startsWith(QStringLiteral("Błąd nr ")));
    QCOMPARE(workspace().window(Calculator::Tone), tone);
    QCOMPARE(textOf(tone, "lblC40pout"), QStringLiteral("+31%"));
}

void tst_ToneWindow::clearingEmptiesTheDensitiesAndDescription()
{
    QWidget *tone = openTone();
    for (const QString &name : densityFields())
        setTextOf(tone, name, "0,80");
    setTextOf(tone, "txtopis", "nakład 7");
    setTextOf(tone, "txtdata", "1 maja");
    control<QComboBox>(tone, "cbomaszyna")->setEditText("Roland");
    control<QComboBox>(tone, "cbofarba")->setEditText("Huber");
    control<QCheckBox>(tone, QStringLiteral("chkdołącz"))->setChecked(true);
    control<QCheckBox>(tone, QStringLiteral("chkdołdopl"))->setChecked(true);
    // With equal densities the black contrast is 0%, which shows that results were computed before
    // clearing.
    QCOMPARE(textOf(tone, "lblKkon"), QStringLiteral("0%"));

    // Clearing empties only the densities and description and resets the labels to "-"; date,
    // lists and check boxes keep what was set.
    clickOn(tone, QStringLiteral("cmdwyczyść"));
    QCOMPARE(textsOf(tone, densityFields() << "txtopis"), QStringList(13, QString()));
    QCOMPARE(textsOf(tone, resultLabels()), QStringList(20, "-"));
    QCOMPARE(textOf(tone, "txtdata"), QStringLiteral("1 maja"));
    QCOMPARE(control<QComboBox>(tone, "cbomaszyna")->currentText(), QStringLiteral("Roland"));
    QCOMPARE(control<QComboBox>(tone, "cbofarba")->currentText(), QStringLiteral("Huber"));
    QVERIFY(control<QCheckBox>(tone, QStringLiteral("chkdołącz"))->isChecked());
    QVERIFY(control<QCheckBox>(tone, QStringLiteral("chkdołdopl"))->isChecked());
}

void tst_ToneWindow::closingDiscardsWhatWasTyped()
{
    // A QPointer is used so the test can see that closing deletes the window once pending
    // deletions run.
    QPointer<QWidget> tone = openTone();
    typeCyan(tone);
    tone->close();
    flushDeletions();
    QVERIFY(tone.isNull());
    tone = openTone();
    QCOMPARE(textsOf(tone, densityFields()), QStringList(12, QString()));
    QCOMPARE(textsOf(tone, resultLabels()), QStringList(20, "-"));
}

void tst_ToneWindow::theReportReadsTheControls()
{
    QWidget *tone = openTone();
    int n = 0;
    for (const QString &name : densityFields())
        setTextOf(tone, name, QStringLiteral("0,%1").arg(++n));
    setTextOf(tone, "txtopis", "nakład 7");
    setTextOf(tone, "txtdata", "1 maja");
    control<QComboBox>(tone, "cbomaszyna")->setEditText("Roland");
    control<QComboBox>(tone, "cbofarba")->setEditText("Huber");
    control<QCheckBox>(tone, QStringLiteral("chkdołącz"))->setChecked(true);

    // The window is cast to ToneReportSource to read the report data straight from its controls.
    const ToneReportData data = dynamic_cast<ToneReportSource *>(tone)->toneReportData();
    QCOMPARE(data.opis, QStringLiteral("nakład 7"));
    QCOMPARE(data.data, QStringLiteral("1 maja"));
    QCOMPARE(data.maszyna, QStringLiteral("Roland"));
    QCOMPARE(data.farba, QStringLiteral("Huber"));
    // No settings file was written, so the headings are the default 40% and 80%.
    QCOMPARE(data.heading1, QStringLiteral("40%"));
    QCOMPARE(data.heading2, QStringLiteral("80%"));
    QVERIFY(data.includeInk);
    for (int i = 0; i < 4; ++i) {
        const ToneRow &row = data.rows[std::size_t(i)];
        const QString &c = colours.at(i);
        QCOMPARE((QStringList{row.density1, row.density2, row.densityS}),
                 textsOf(tone, {"txt" + c + "40in", "txt" + c + "80in", "txt" + c + "100in"}));
        QCOMPARE((QStringList{row.increase1, row.increase2, row.contrast}),
                 textsOf(tone, {"lbl" + c + "40pout", "lbl" + c + "80pout", "lbl" + c + "kon"}));
    }
    // Row 2 is yellow, and its second density is the eighth field typed, which is 0,8.
    QCOMPARE(data.rows[2].density2, QStringLiteral("0,8"));
    // Black's densities 0,10, 0,11 and 0,12 give a contrast label of 8%, which the report copies
    // as it is.
    QCOMPARE(data.rows[3].contrast, QStringLiteral("8%"));
}

TISKAL_TEST_CLASS(tst_ToneWindow)
#include "tst_tonewindow.moc"
