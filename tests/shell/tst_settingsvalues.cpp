#include "shell/settingswindow.h"
#include "testsupport.h"

#include <QLineEdit>
#include <QTest>

#include <limits>

using namespace tiskal;
using namespace tiskal::test;

namespace {

const char *const fieldNames[] = {"Text1", "Text2", "txtvatp", "txtvatn", "txtcenas"};

} // namespace

// Whatever OK in the settings window accepts comes back, after the next start, in a form that
// OK accepts again and that the captions show without an exponent.
class tst_SettingsValues : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void valuesThatWouldComeBackWithAnExponentAreRefused_data();
    void valuesThatWouldComeBackWithAnExponentAreRefused();
    void acceptedValuesComeBackAcceptable_data();
    void acceptedValuesComeBackAcceptable();
    void aValueWrittenNearTheLargestDoubleReadsBack();

private:
    // Opens the settings window afresh from the files and runs `action` on it.
    void withFreshSettingsWindow(const std::function<void(QWidget *)> &action);

    std::unique_ptr<WorkspaceFixture> m_fixture;
    QStringList m_log;
};

void tst_SettingsValues::init()
{
    m_log.clear();
    m_fixture = std::make_unique<WorkspaceFixture>();
    registerRecordingWindows(m_fixture->workspace, &m_log);
}

void tst_SettingsValues::cleanup()
{
    QCOMPARE(m_fixture->dialogs->takeShown(), QList<ShownMessage>());
    m_fixture.reset();
}

void tst_SettingsValues::withFreshSettingsWindow(const std::function<void(QWidget *)> &action)
{
    withSettingsWindow(m_fixture->workspace, [&](QWidget *window) {
        action(window);
        // The close box discards the window: the next opening reads the files again.
        window->close();
    });
    flushDeletions();
}

void tst_SettingsValues::valuesThatWouldComeBackWithAnExponentAreRefused_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");

    const QString first = QStringLiteral("Zła wartość pierwszego pola");
    const QString third = QStringLiteral("Zła wartość trzeciego pola");
    const QString fifth = QStringLiteral("Zła wartość piątego pola");
    QTest::newRow("a VAT rate of a millionth (1E-06)") << 2 << QStringLiteral("0,000001") << third;
    QTest::newRow("a scan price of 10^15 (1E+15)") << 4 << QStringLiteral("1000000000000000") << fifth;
    QTest::newRow("a price just below 10^15 that 15 digits round up to it")
        << 4 << QStringLiteral("999999999999999,9") << fifth;
    QTest::newRow("a price near the largest double")
        << 4 << QStringLiteral("179769313486231570") + QString(291, u'0') << fifth;
    QTest::newRow("a tone value below 0,00001") << 0 << QStringLiteral("0,000009") << first;
    QTest::newRow("a tone value that 15 digits round up to 100")
        << 0 << QStringLiteral("99,99999999999999") << first;
}

void tst_SettingsValues::valuesThatWouldComeBackWithAnExponentAreRefused()
{
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(QString, message);

    withFreshSettingsWindow([&](QWidget *window) {
        setTextOf(window, fieldNames[field], typed);
        clickOn(window, "Command1");
        QCOMPARE(m_fixture->dialogs->takeShown(), (QList<ShownMessage>{{QStringLiteral("Uwaga"), message}}));
        QVERIFY(window->isVisible());
    });
    QVERIFY(!QFile::exists(m_fixture->folder() + numbersFileName));
}

void tst_SettingsValues::acceptedValuesComeBackAcceptable_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shownAgain");

    QTest::newRow("the smallest VAT rate shown without an exponent")
        << 2 << QStringLiteral("0,00001") << QStringLiteral("0,00001");
    QTest::newRow("the largest price shown without an exponent")
        << 4 << QStringLiteral("999999999999999") << QStringLiteral("999999999999999");
    QTest::newRow("a tone value just below 100")
        << 0 << QStringLiteral("99,9999999999999") << QStringLiteral("99,9999999999999");
    QTest::newRow("more digits than are stored")
        << 3 << QStringLiteral("8,12345678901234567") << QStringLiteral("8,12345678901235");
}

void tst_SettingsValues::acceptedValuesComeBackAcceptable()
{
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(QString, shownAgain);

    withFreshSettingsWindow([&](QWidget *window) {
        setTextOf(window, fieldNames[field], typed);
        clickOn(window, "Command1");
        QVERIFY(!window->isVisible());
    });
    const QByteArray written = m_fixture->readFile(numbersFileName);
    QVERIFY2(!written.contains('E'), written.constData());

    // As at the next start: the fields come from the file, and OK takes them as they are.
    withFreshSettingsWindow([&](QWidget *window) {
        QCOMPARE(control<QLineEdit>(window, fieldNames[field])->text(), shownAgain);
        clickOn(window, "Command1");
        QVERIFY(!window->isVisible());
    });
    QCOMPARE(m_fixture->readFile(numbersFileName), written);
    // The VAT captions show the rates as plain number text.
    const Settings stored = m_fixture->workspace.settings();
    for (const std::optional<double> &value : {stored.vatPapier, stored.vatNaswietl, stored.cenaSkanu})
        QVERIFY(!plainNumber(*value, m_fixture->workspace.numbers()).contains(u'E'));
}

void tst_SettingsValues::aValueWrittenNearTheLargestDoubleReadsBack()
{
    // What an earlier version wrote for the largest double: its 15-digit text lies just beyond.
    const NumbersRead read =
        decodeNumbers("40,80,1.79769313486232E+308,-1.79769313486232E+308,3.5,1\r\n", Settings::defaults());
    QVERIFY(!read.failure);
    QCOMPARE(read.settings.vatPapier, std::numeric_limits<double>::max());
    QCOMPARE(read.settings.vatNaswietl, -std::numeric_limits<double>::max());

    // Beyond the rounding, a number is still too large.
    QVERIFY(decodeNumbers("40,80,1.8E+308,22,3.5,1\r\n", Settings::defaults()).failure);

    // Such a file opens the settings window, whose OK then refuses the value in its field.
    m_fixture->writeFile(numbersFileName, "40,80,22,22,1.79769313486232E+308,1\r\n");
    withFreshSettingsWindow([&](QWidget *window) {
        clickOn(window, "Command1");
        QCOMPARE(
            m_fixture->dialogs->takeShown(),
            (QList<ShownMessage>{{QStringLiteral("Uwaga"), QStringLiteral("Zła wartość piątego pola")}}));
    });
}

TISKAL_TEST_CLASS(tst_SettingsValues)
#include "tst_settingsvalues.moc"
