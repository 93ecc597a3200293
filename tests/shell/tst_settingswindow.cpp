/*
 * Drives the settings window through a helper that shows it modally and runs a lambda on its
 * controls. It then checks what reached the workspace's stored settings, the numbers and lists
 * files, and the recording windows. Each test starts from a fresh WorkspaceFixture whose
 * calculator windows record into m_log, so an empty log proves that nothing was loaded or pushed.
 * cleanup() fails any test that leaves a message box untaken, so each test must take every dialog
 * it expects. The data-driven tests pin down the order of the validation checks and a byte-exact
 * round trip of the lists file.
 */
#include "shell/listfield.h"
#include "shell/settingswindow.h"
#include "testsupport.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace tiskal;
using namespace tiskal::test;

namespace {

} // namespace

class tst_SettingsWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void opensWithTheStoredValues();
    void validation_data();
    void validation();
    void okStoresWritesAndPushes();
    void anulujKeepsWhatWasTyped();
    void theCloseBoxDiscardsWhatWasTyped();
    void aPriceUnitOfZeroSelectsSquareCentimetres();
    void aFailedWriteKeepsTheWindowOpen();
    void okRecreatesAClosedToneWindowWithTheNewValues();
    void okWritesTheListsBackExactly_data();
    void okWritesTheListsBackExactly();

private:
    // Opens the settings window and runs `action` on it while it is shown modally.
    void withSettingsWindow(const std::function<void(QWidget *)> &action);

    std::unique_ptr<WorkspaceFixture> m_fixture;
    QStringList m_log;
    Workspace &workspace() { return m_fixture->workspace; }
};

// The fixture must exist before the recording windows are registered on its workspace; the log is
// cleared first because the windows append to it from the moment they load.
void tst_SettingsWindow::init()
{
    m_log.clear();
    m_fixture = std::make_unique<WorkspaceFixture>();
    registerRecordingWindows(workspace(), &m_log);
}

void tst_SettingsWindow::cleanup()
{
    // Comparing against an empty list makes any message box that a test neither expected nor took
    // fail that test.
    QCOMPARE(m_fixture->dialogs->takeShown(), QList<ShownMessage>());
    m_fixture.reset();
}

void tst_SettingsWindow::withSettingsWindow(const std::function<void(QWidget *)> &action)
{
    // The qualification is required: an unqualified call would resolve to this member and recurse.
    tiskal::test::withSettingsWindow(workspace(), action);
}

void tst_SettingsWindow::opensWithTheStoredValues()
{
    // The file stores numbers with a point, and the window shows them with a comma: 37.5 becomes
    // "37,5". The sixth field, 1, selects optzaMb.
    m_fixture->writeFile(numbersFileName, "37.5,80,22,8,4.2,1\r\n");
    m_fixture->writeFile(listsFileName, "\"Roland\r\nKBA\",\"\xa3uk\"\r\n");
    withSettingsWindow([](QWidget *window) {
        QCOMPARE(window->windowTitle(), QStringLiteral("Tiskal - ustawienia"));
        QCOMPARE(control<QLineEdit>(window, "Text1")->text(), QStringLiteral("37,5"));
        QCOMPARE(control<QLineEdit>(window, "txtvatn")->text(), QStringLiteral("8"));
        QCOMPARE(control<QLineEdit>(window, "txtcenas")->text(), QStringLiteral("4,2"));
        QVERIFY(control<QRadioButton>(window, "optzaMb")->isChecked());
        // A "\r\n" inside the quoted first field shows as a plain line break in the list field.
        QCOMPARE(control<ListField>(window, "txtmaszyny")->toPlainText(), QStringLiteral("Roland\nKBA"));
        QCOMPARE(control<ListField>(window, "txtfarby")->toPlainText(), QStringLiteral("Łuk"));
    });
    // Creating the settings window reads the values but pushes them nowhere.
    QCOMPARE(workspace().settings().pole1, 37.5);
    // An empty log shows that opening the window created no calculator window and applied nothing.
    QVERIFY(m_log.isEmpty());
}

// The five strings go into Text1, Text2, txtvatp, txtvatn and txtcenas in that order, and the
// message names the first field that fails.
void tst_SettingsWindow::validation_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("machines");
    QTest::addColumn<QString>("message");

    const QString first = QStringLiteral("Zła wartość pierwszego pola");
    const QString second = QStringLiteral("Zła wartość drugiego pola");
    const QString third = QStringLiteral("Zła wartość trzeciego pola");
    // Both 100 and 0 are refused for the first field, while 99,9 is accepted elsewhere, so both
    // limits are excluded.
    QTest::newRow("100 in the first field") << QStringList{"100", "80", "22", "22", "3,5"} << "m" << first;
    QTest::newRow("0 in the first field") << QStringList{"0", "80", "22", "22", "3,5"} << "m" << first;
    QTest::newRow("-5 in the first field") << QStringList{"-5", "80", "22", "22", "3,5"} << "m" << first;
    QTest::newRow("a letter in the first field") << QStringList{"a", "80", "22", "22", "3,5"} << "m" << first;
    QTest::newRow("100 in the second field") << QStringList{"40", "100", "22", "22", "3,5"} << "m" << second;
    QTest::newRow("a zero VAT rate") << QStringList{"40", "80", "0", "22", "3,5"} << "m" << third;
    QTest::newRow("a negative imagesetting VAT")
        << QStringList{"40", "80", "22", "-1", "3,5"} << "m" << QStringLiteral("Zła wartość czwartego pola");
    QTest::newRow("a zero scan price")
        << QStringList{"40", "80", "22", "22", "0"} << "m" << QStringLiteral("Zła wartość piątego pola");
    // The first field is out of range, but the empty second field is reported instead, so every
    // field is checked as a number before any range check runs.
    QTest::newRow("number tests come before range tests")
        << QStringList{"150", "", "22", "22", "3,5"} << "m" << second;
    // Same order from the other side: the range fault at 0 in the first field loses to the empty
    // fifth field.
    QTest::newRow("an empty price after a range fault")
        << QStringList{"0", "80", "22", "22", ""} << "m" << QStringLiteral("Zła wartość piątego pola");
    QTest::newRow("a quote in the machine list")
        << QStringList{"40", "80", "22", "22", "3,5"} << "Roland \"700\""
        << QStringLiteral("Listy maszyn i farb nie mogą zawierać cudzysłowu");
    // A quote in the machine list is reported only after all five fields pass, so here the third
    // field's zero wins.
    QTest::newRow("range faults come before the quote test")
        << QStringList{"40", "80", "0", "22", "3,5"} << "\"" << third;
}

void tst_SettingsWindow::validation()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, machines);
    QFETCH(QString, message);

    withSettingsWindow([&](QWidget *window) {
        const char *names[] = {"Text1", "Text2", "txtvatp", "txtvatn", "txtcenas"};
        for (int i = 0; i < 5; ++i)
            setTextOf(window, names[i], fields.at(i));
        control<ListField>(window, "txtmaszyny")->setPlainText(machines);
        clickOn(window, "Command1");
        // Exactly one dialog is expected, titled "Uwaga", with the message for the first faulty
        // field.
        QCOMPARE(m_fixture->dialogs->takeShown(), (QList<ShownMessage>{{QStringLiteral("Uwaga"), message}}));
        // A refused entry leaves the window open so the user can correct it.
        QVERIFY(window->isVisible());
    });
    // Nothing was stored or written.
    QVERIFY(!QFile::exists(m_fixture->folder() + numbersFileName));
    QCOMPARE(workspace().settings(), Settings::defaults());
    QVERIFY(m_log.isEmpty());
}

void tst_SettingsWindow::okStoresWritesAndPushes()
{
    // Untouched fields keep their defaults (22 and 22), and optzaMm selects price unit 0.
    withSettingsWindow([](QWidget *window) {
        setTextOf(window, "Text1", QStringLiteral("99,9"));
        setTextOf(window, "Text2", QStringLiteral("0,1"));
        setTextOf(window, "txtcenas", QStringLiteral("4,20"));
        control<QRadioButton>(window, "optzaMm")->setChecked(true);
        control<ListField>(window, "txtmaszyny")->setPlainText(QStringLiteral("Żuraw\nKBA\n"));
        clickOn(window, "Command1");
        QVERIFY(!window->isVisible());
    });
    // "4,20" is written as 4.2, and the line ends with "\r\n".
    QCOMPARE(m_fixture->readFile(numbersFileName), QByteArray("99.9,0.1,22,22,4.2,0\r\n"));
    // Line breaks typed in the list field are written as "\r\n", the trailing one is kept, and the
    // untouched colours list keeps its default.
    QCOMPARE(m_fixture->readFile(listsFileName), QByteArray("\"\xafuraw\r\nKBA\r\n\",\"farba\"\r\n"));
    const Settings expected{99.9, 0.1, 22.0, 22.0, 4.2, qint16(0)};
    QCOMPARE(workspace().settings(), expected);
    // The tone window exists after OK and has received both the numbers and the lists; the
    // measures window below received the numbers.
    auto *tone = dynamic_cast<RecordingWindow *>(workspace().window(Calculator::Tone));
    QVERIFY(tone);
    QCOMPARE(tone->applied, expected);
    QCOMPARE(tone->lists->machines, QStringLiteral("Żuraw\r\nKBA\r\n"));
    auto *measures = dynamic_cast<RecordingWindow *>(workspace().window(Calculator::Measures));
    QCOMPARE(measures->applied.cenaSkanu, 4.2);
}

void tst_SettingsWindow::anulujKeepsWhatWasTyped()
{
    withSettingsWindow([](QWidget *window) {
        setTextOf(window, "Text1", QStringLiteral("55"));
        // Command2 hides the window but keeps the typed 55 for its next showing, without storing
        // or writing anything.
        clickOn(window, "Command2");
    });
    withSettingsWindow(
        [](QWidget *window) { QCOMPARE(control<QLineEdit>(window, "Text1")->text(), QStringLiteral("55")); });
    // pole1 keeps 40, the value it has with no numbers file.
    QCOMPARE(workspace().settings().pole1, 40.0);
    QVERIFY(!QFile::exists(m_fixture->folder() + numbersFileName));
}

void tst_SettingsWindow::theCloseBoxDiscardsWhatWasTyped()
{
    withSettingsWindow([](QWidget *window) {
        setTextOf(window, "Text1", QStringLiteral("55"));
        // Closing by the close box, unlike Command2, discards the typed text, so the next opening
        // reads the file written below.
        window->close();
    });
    m_fixture->writeFile(numbersFileName, "45,80,22,22,3.5,1\r\n");
    withSettingsWindow(
        [](QWidget *window) { QCOMPARE(control<QLineEdit>(window, "Text1")->text(), QStringLiteral("45")); });
}

void tst_SettingsWindow::aPriceUnitOfZeroSelectsSquareCentimetres()
{
    m_fixture->writeFile(numbersFileName, "40,80,22,22,3.5,0\r\n");
    withSettingsWindow([](QWidget *window) {
        QVERIFY(control<QRadioButton>(window, "optzaMm")->isChecked());
        clickOn(window, "Command1");
    });
    // Pressing OK without changes writes the 0 unit back as it was read.
    QCOMPARE(m_fixture->readFile(numbersFileName), QByteArray("40,80,22,22,3.5,0\r\n"));
    QCOMPARE(workspace().settings().jednCeny, qint16(0));
}

void tst_SettingsWindow::aFailedWriteKeepsTheWindowOpen()
{
    m_fixture->writeFile(numbersFileName, "40,80,22,22,3.5,1\r\n");
    // The tone values window exists already, so OK does not read the files again.
    workspace().ensure(Calculator::Tone);
    withSettingsWindow([this](QWidget *window) {
        // The lists file cannot be written where a folder of its name stands.
        QVERIFY(QDir(m_fixture->folder()).mkdir(listsFileName));
        setTextOf(window, "Text1", QStringLiteral("50"));
        clickOn(window, "Command1");
        // The write failure is reported with its own message, separate from the validation
        // messages.
        QCOMPARE(m_fixture->dialogs->takeShown(),
                 (QList<ShownMessage>{{QStringLiteral("Uwaga"), QStringLiteral("Zła wprowadzona wartość")}}));
        QVERIFY(window->isVisible());
    });
    // What the earlier steps did stays done: the value is stored. The two files are written
    // as a pair, so the first keeps its old bytes too.
    QCOMPARE(workspace().settings().pole1, 50.0);
    QCOMPARE(m_fixture->readFile(numbersFileName), QByteArray("40,80,22,22,3.5,1\r\n"));
}

void tst_SettingsWindow::okRecreatesAClosedToneWindowWithTheNewValues()
{
    // Opening Measures also creates Tone; closing it and flushing deletions leaves no tone window
    // for OK to push into.
    workspace().open(Calculator::Measures);
    workspace().window(Calculator::Tone)->close();
    flushDeletions();
    withSettingsWindow([](QWidget *window) {
        setTextOf(window, "Text1", QStringLiteral("50"));
        clickOn(window, "Command1");
    });
    // OK brought the tone window back into existence.
    auto *tone = dynamic_cast<RecordingWindow *>(workspace().window(Calculator::Tone));
    QVERIFY(tone);
    // The recreated window read the old files while loading; the push after OK brings 50.
    QCOMPARE(tone->applied.pole1, 50.0);
    QCOMPARE(m_fixture->readFile(numbersFileName), QByteArray("50,80,22,22,3.5,1\r\n"));
}

// The list fields are filled in a way of their own so that very large lists open quickly, and
// keep every character of an entry; what OK writes back is exactly what was read.
void tst_SettingsWindow::okWritesTheListsBackExactly_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("machineLines");

    // Expected line count: the long first name (1) + 20000 machines + an empty line (1) + KBA (1)
    // + the empty line after the final "\r\n" (1) = 20004.
    QByteArray machines(100000, 'm');
    for (int i = 0; i < 20000; ++i)
        machines += "\r\nmaszyna " + QByteArray::number(i);
    machines += "\r\n\r\nKBA\r\n";
    QTest::newRow("20 000 machines after a name of 100 000 characters")
        << "\"" + machines + "\",\"" + QByteArray(50000, 'f') + "\"\r\n"
        << 20004;
    // The three lines are the first entry, "a\rb\tc" (a lone carriage return does not start a
    // line) and the empty line after the final "\r\n".
    QTest::newRow("a no-break space, a tab, a carriage return alone and blanks at the end")
        << QByteArray("\"\xafuraw\xa0KBA\r\na\rb\tc\r\n\",\"\xa3uk  \"\r\n") << 3;
}

void tst_SettingsWindow::okWritesTheListsBackExactly()
{
    QFETCH(QByteArray, file);
    QFETCH(int, machineLines);

    m_fixture->writeFile(numbersFileName, "40,80,22,22,3.5,1\r\n");
    m_fixture->writeFile(listsFileName, file);
    withSettingsWindow([&](QWidget *window) {
        QCOMPARE(control<ListField>(window, "txtmaszyny")->lineCount(), machineLines);
        clickOn(window, "Command1");
        QVERIFY(!window->isVisible());
    });
    // Compared byte for byte with what was read, so no character is added, dropped or converted.
    QCOMPARE(m_fixture->readFile(listsFileName), file);
}

TISKAL_TEST_CLASS(tst_SettingsWindow)
#include "tst_settingswindow.moc"
