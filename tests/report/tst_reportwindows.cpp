/*
 * Drives the tone values and ink parameters windows of a fresh workspace through their save, copy
 * and print buttons, and checks what reaches the disk, the clipboard, a PDF and the message boxes.
 * init gives each test its own WorkspaceFixture with both calculators registered and scripted
 * report dialogs installed. A test sets the file name or PDF file those dialogs hand back, clicks
 * a button by its objectName, then reads the result through the fixture. cleanup requires that
 * every message box shown was taken, so a test that expects boxes must call takeShown itself.
 */
#include "ink/registration.h"
#include "report/reportdialogs.h"
#include "shell/cp1250.h"
#include "standins.h"
#include "testsupport.h"
#include "tone/registration.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

using namespace tiskal;
using namespace tiskal::test;

// The report buttons of the real tone values and ink parameters windows, from typing to the
// bytes of the saved file.
class tst_ReportWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void savingFromTheToneValuesWindowWritesTheseBytes();
    void theInkWindowSavesAndCopiesTheSameReport();
    void eachWindowShowsSaveErrorsUnderItsOwnTitle_data();
    void eachWindowShowsSaveErrorsUnderItsOwnTitle();
    void printingFromTheInkWindowPrintsItsFields();

private:
    // Built anew by init and dropped by cleanup, so no window, file or shown message carries over
    // from one test to the next.
    std::unique_ptr<WorkspaceFixture> m_fixture;
    // Kept from installScriptedReportDialogs in init; a test sets its fileName or pdfFile before
    // clicking, and that is where the save or print goes.
    ScriptedReportDialogs *m_reportDialogs = nullptr;
    Workspace &workspace() { return m_fixture->workspace; }
    // Opens the calculator in the workspace, then fetches its window from the workspace.
    QWidget *open(Calculator kind)
    {
        workspace().open(kind);
        return workspace().window(kind);
    }
};

namespace {

// Sends the text as real key clicks, so whatever the field does while typing runs too, unlike
// setText.
void type(const QWidget *window, const QString &name, const QString &text)
{
    QTest::keyClicks(control<QLineEdit>(window, name), text);
}

// The click toggles the box, so this expects it to start unchecked; QVERIFY here only leaves this
// helper and marks the test failed.
void check(const QWidget *window, const QString &name)
{
    QTest::mouseClick(control<QCheckBox>(window, name), Qt::LeftButton);
    QVERIFY(control<QCheckBox>(window, name)->isChecked());
}

} // namespace

// Registration comes first so the workspace knows both calculators, and the scripted report
// dialogs are installed before any window is opened.
void tst_ReportWindows::init()
{
    m_fixture = std::make_unique<WorkspaceFixture>();
    registerTone(workspace());
    registerInk(workspace());
    m_reportDialogs = installScriptedReportDialogs(workspace());
}

void tst_ReportWindows::cleanup()
{
    // Any message box that a test did not take was unexpected.
    QCOMPARE(m_fixture->dialogs->takeShown(), QList<ShownMessage>());
    m_fixture.reset();
}

void tst_ReportWindows::savingFromTheToneValuesWindowWritesTheseBytes()
{
    QWidget *tone = open(Calculator::Tone);
    control<QLineEdit>(tone, QStringLiteral("txtopis"))->setText(QStringLiteral("Próba łódź"));
    control<QLineEdit>(tone, QStringLiteral("txtdata"))->setText(QStringLiteral("12.03.2024"));
    control<QComboBox>(tone, QStringLiteral("cbomaszyna"))->setEditText(QStringLiteral("KBA"));
    control<QComboBox>(tone, QStringLiteral("cbofarba"))->setEditText(QStringLiteral("Huber"));
    // The cyan densities are typed with a decimal comma, the form in which the report prints them
    // back.
    type(tone, QStringLiteral("txtC40in"), QStringLiteral("0,50"));
    type(tone, QStringLiteral("txtC80in"), QStringLiteral("1,10"));
    type(tone, QStringLiteral("txtC100in"), QStringLiteral("1,50"));
    // The scripted save dialog returns this path when the button asks for a file name.
    m_reportDialogs->fileName = m_fixture->folder() + QStringLiteral("raport.txt");

    clickOn(tone, QStringLiteral("cmdzachowaj"));

    // Windows-1250, lines ended by CR alone, one CR LF after the report. Cyan: tone values
    // 70,6% and 95,1% against 40 and 80, contrast (1,50 - 1,10) / 1,50.
    const QByteArray expected = QByteArray("opis:\tPr\xf3"
                                           "ba \xb3\xf3"
                                           "d\x9f\r"
                                           "data:\t12.03.2024\r"
                                           "maszyna\tKBA\r"
                                           "farba:\tHuber\r"
                                           "\r"
                                           "\r"
                                           "Dane\r"
                                           "\r"
                                           "G\xeasto\x9c"
                                           "ci optyczne p\xf3l kontrolnych\r"
                                           "\t40%\t80%\t100%\r"
                                           "Cyan\t0,50\t1,10\t1,50\r"
                                           "Magenta\t\t\t\r"
                                           "Yellow\t\t\t\r"
                                           "Black\t\t\t\r"
                                           "\r"
                                           "\r"
                                           "Wyniki\r"
                                           "\r"
                                           "Przyrost warto\x9c"
                                           "ci tonalnych i kontrast\r"
                                           "\tpow. 40%\tpow. 80%\tkontrast\r"
                                           "Cyan\t+31%\t+15%\t27%\r"
                                           "Magenta\t-\t-\t-\r"
                                           "Yellow\t-\t-\t-\r"
                                           "Black\t-\t-\t-\r"
                                           "\r\n");
    // Hex dumps make a mismatch show the differing byte. Worked contrast: (1,50 - 1,10) / 1,50 =
    // 0,40 / 1,50 = 26,7%, printed as 27%; the other three colours were left empty and print "-".
    QCOMPARE(m_fixture->readFile(QStringLiteral("raport.txt")).toHex(' '), expected.toHex(' '));
    // The only box of a successful save is the confirmation, with the full path.
    QCOMPARE(m_fixture->dialogs->takeShown(),
             (QList<ShownMessage>{{QStringLiteral("Uwaga!"),
                                   QStringLiteral("Dane zapisane w pliku: ") + m_reportDialogs->fileName}}));
    // The ink parameters window was read, so it exists now, hidden.
    QVERIFY(workspace().window(Calculator::Ink));
    QVERIFY(!workspace().window(Calculator::Ink)->isVisible());
}

void tst_ReportWindows::theInkWindowSavesAndCopiesTheSameReport()
{
    // The tone values window is not opened here; the copy below has to create it.
    QWidget *ink = open(Calculator::Ink);
    type(ink, QStringLiteral("lblCM"), QStringLiteral("0,12"));
    type(ink, QStringLiteral("lblMM"), QStringLiteral("1,40"));
    type(ink, QStringLiteral("lbl1M"), QStringLiteral("1,05"));
    check(ink, QStringLiteral("chkdołącz"));
    check(ink, QStringLiteral("chkdołdopl"));

    // Copying comes first, because the copied text becomes the reference for the bytes saved
    // later.
    clickOn(ink, QStringLiteral("cmdkopiuj"));
    const QString copied = QGuiApplication::clipboard()->text();
    // The tone values window was created hidden, in its start state.
    QWidget *tone = workspace().window(Calculator::Tone);
    QVERIFY(tone && !tone->isVisible());
    // The date is read back from the window rather than written out, since this test never sets
    // it.
    const QString date = control<QLineEdit>(tone, QStringLiteral("txtdata"))->text();
    QVERIFY(copied.startsWith(QStringLiteral("opis:\t\rdata:\t") + date +
                              QStringLiteral("\rmaszyna\t\rfarba:\t\r")));
    // Report lines end with CR alone, so splitting on CR gives whole lines.
    const QStringList lines = copied.split(u'\r');
    for (const QString &line : {QStringLiteral("Cyan\t\t0,12\t"), QStringLiteral("Magenta\t\t1,40\t"),
                                QStringLiteral("C + M:\t\t1,05\t"), QStringLiteral("Cyan\t-\t-\t-"),
                                QStringLiteral("kolejność drukowania: CMY")})
        QVERIFY2(lines.contains(line), qPrintable(line));
    // The report must leave this heading out.
    QVERIFY(!copied.contains(QStringLiteral("Parametry kolorów")));

    // "dodawaj do pliku": the first save creates the file, the second adds to it after Yes.
    m_reportDialogs->fileName = m_fixture->folder() + QStringLiteral("raport.txt");
    // One scripted answer: the question whether to add to the existing file is answered Yes.
    m_fixture->dialogs->answers = {true};
    clickOn(ink, QStringLiteral("cmdzachowaj"));
    clickOn(ink, QStringLiteral("cmdzachowaj"));
    // The file holds the copied text in Windows-1250 plus CR LF, twice: once from creating it,
    // once from the appended save.
    const QByteArray once = toCp1250(copied) + "\r\n";
    QCOMPARE(m_fixture->readFile(QStringLiteral("raport.txt")).toHex(' '), (once + once).toHex(' '));
    const QString confirmation = QStringLiteral("Dane zapisane w pliku: ") + m_reportDialogs->fileName;
    // The middle entry is the question (its third field set), shown between the two confirmations.
    QCOMPARE(m_fixture->dialogs->takeShown(),
             (QList<ShownMessage>{{QStringLiteral("Uwaga!"), confirmation},
                                  {QStringLiteral("Uwaga!"),
                                   QStringLiteral("Plik ") + m_reportDialogs->fileName +
                                       QStringLiteral(" już istnieje.\r\rDodać dane do tego pliku?"),
                                   true},
                                  {QStringLiteral("Uwaga!"), confirmation}}));
}

// Each row opens one kind of window and names the title its save error box must carry.
void tst_ReportWindows::eachWindowShowsSaveErrorsUnderItsOwnTitle_data()
{
    QTest::addColumn<Calculator>("kind");
    QTest::addColumn<QString>("title");
    QTest::newRow("the tone values window says Problem") << Calculator::Tone << QStringLiteral("Problem");
    QTest::newRow("the ink parameters window says Uwaga") << Calculator::Ink << QStringLiteral("Uwaga");
}

void tst_ReportWindows::eachWindowShowsSaveErrorsUnderItsOwnTitle()
{
    QFETCH(Calculator, kind);
    QFETCH(QString, title);
    QWidget *window = open(kind);
    // The folder "brak" is never created inside the fixture's folder, so the save must fail.
    m_reportDialogs->fileName = m_fixture->folder() + QStringLiteral("brak/raport.txt");

    clickOn(window, QStringLiteral("cmdzachowaj"));

    const QList<ShownMessage> shown = m_fixture->dialogs->takeShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).title, title);
    // Only the start of the text is fixed; what follows the line break is not checked.
    QVERIFY(shown.at(0).text.startsWith(QStringLiteral("Przy zapisywaniu wystąpił błąd\n")));
}

void tst_ReportWindows::printingFromTheInkWindowPrintsItsFields()
{
    QWidget *ink = open(Calculator::Ink);
    type(ink, QStringLiteral("lbl1M"), QStringLiteral("1,05"));
    // The scripted print dialog writes the printed pages to this PDF file.
    m_reportDialogs->pdfFile = m_fixture->folder() + QStringLiteral("raport.pdf");

    clickOn(ink, QStringLiteral("cmddruk"));

    // Needs the pdftotext tool on the path; if it cannot start, waitForFinished returns false and
    // the test fails.
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), m_reportDialogs->pdfFile, QStringLiteral("-")});
    QVERIFY(pdftotext.waitForFinished());
    QStringList lines;
    // simplified collapses the column spacing of -layout into single spaces, so the lines below
    // match whatever the column widths are.
    for (const QString &line : QString::fromUtf8(pdftotext.readAllStandardOutput()).split(u'\n'))
        lines << line.simplified();
    for (const QString &line :
         {QStringLiteral("Raport (Tiskal 1.0)"), QStringLiteral("C + M: 1,05"),
          QStringLiteral("przy kolejności drukowania: CMY"), QStringLiteral("Cyan - -")})
        QVERIFY2(lines.contains(line), qPrintable(line));
    // The heading of the tone values report must not appear in the printed ink report.
    QVERIFY(!lines.contains(QStringLiteral("Gęstości optyczne pól kontrolnych")));
}

TISKAL_TEST_CLASS(tst_ReportWindows)
#include "tst_reportwindows.moc"
