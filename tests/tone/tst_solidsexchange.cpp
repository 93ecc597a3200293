/*
 * Tests the "=>" transfer between the tone values and ink parameters windows. Each test registers
 * both calculators in a fresh fixture and types densities into one window. It then clicks cmdtrf
 * and checks the other window, whether that window was already open or is created hidden by the
 * transfer. cleanup fails the test if any message box was shown.
 */
#include "ink/registration.h"
#include "testsupport.h"
#include "tone/registration.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace tiskal;
using namespace tiskal::test;

namespace {

// Both windows name their transfer button cmdtrf, so one helper serves both directions.
void clickTransfer(const QWidget *window)
{
    QTest::mouseClick(control<QPushButton>(window, "cmdtrf"), Qt::LeftButton);
}

} // namespace

// The "=>" buttons of the tone values and ink parameters windows.
class tst_SolidsExchange : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void toneIntoAnInkWindowThatDoesNotExistYet();
    void toneIntoAnOpenInkWindowRecomputesIt();
    void inkIntoAToneWindowThatDoesNotExistYet();
    void inkIntoAnOpenToneWindowRecomputesIt();

private:
    QWidget *open(Calculator kind)
    {
        // If the window already exists, window(kind) returns that same window.
        workspace().open(kind);
        return workspace().window(kind);
    }

    std::unique_ptr<WorkspaceFixture> m_fixture;
    Workspace &workspace() { return m_fixture->workspace; }
};

void tst_SolidsExchange::init()
{
    // A new fixture per test, so no window or setting carries over from one test to the next.
    m_fixture = std::make_unique<WorkspaceFixture>();
    registerTone(workspace());
    registerInk(workspace());
}

void tst_SolidsExchange::cleanup()
{
    // Any message box still unread at the end fails the test, so a test that expects one must call
    // takeShown itself.
    QCOMPARE(m_fixture->dialogs->takeShown(), QList<ShownMessage>());
    m_fixture.reset();
}

void tst_SolidsExchange::toneIntoAnInkWindowThatDoesNotExistYet()
{
    QWidget *tone = open(Calculator::Tone);
    setTextOf(tone, "txtC100in", "1,40");
    setTextOf(tone, "txtM100in", "1,35");
    setTextOf(tone, "txtY100in", "1,00");
    setTextOf(tone, "txtK100in", "1,80");
    // The ink window must not exist yet, so the transfer itself has to create it.
    QCOMPARE(workspace().window(Calculator::Ink), nullptr);
    clickTransfer(tone);

    QWidget *ink = workspace().window(Calculator::Ink);
    QVERIFY(ink);
    // The transfer fills the new window without showing it.
    QVERIFY(!ink->isVisible());
    QCOMPARE(textsOf(ink, {"lblCC", "lblMM", "lblYY"}), (QStringList{"1,40", "1,35", "1,00"}));
    // Nothing else is written: the black solid has no place there.
    for (const char *name : {"lblCM", "lblCY", "lblMC", "lblMY", "lblYC", "lblYM"})
        QCOMPARE(textOf(ink, name), QString());
    // The palette shows it as it was filled.
    workspace().open(Calculator::Ink);
    QCOMPARE(textOf(ink, "lblMM"), QStringLiteral("1,35"));
}

void tst_SolidsExchange::toneIntoAnOpenInkWindowRecomputesIt()
{
    QWidget *ink = open(Calculator::Ink);
    setTextOf(ink, "lbl1M", "1,60");
    setTextOf(ink, "lblCM", "0,50");
    setTextOf(ink, "lblYY", "0,90");
    QWidget *tone = open(Calculator::Tone);
    setTextOf(tone, "txtM100in", "1,40");
    setTextOf(tone, "txtY100in", "1,555"); // longer than can be typed: handed over as it stands
    clickTransfer(tone);
    // These fields are derived from the transferred magenta and yellow together with the lbl1M and
    // lblCM values typed above.
    QCOMPARE(textsOf(ink, {"lblprzCM", "lblperCM"}), (QStringList{"78,6%", "95,9%"}));
    QCOMPARE(textOf(ink, "lblYY"), QStringLiteral("1,555"));

    // An empty field empties its counterpart.
    setTextOf(tone, "txtY100in", "");
    clickTransfer(tone);
    // The transfer copies empty fields too, instead of skipping them.
    QCOMPARE(textOf(ink, "lblYY"), QString());
}

void tst_SolidsExchange::inkIntoAToneWindowThatDoesNotExistYet()
{
    QWidget *ink = open(Calculator::Ink);
    setTextOf(ink, "lblCC", "1,50");
    setTextOf(ink, "lblMM", "1,40");
    clickTransfer(ink);

    QWidget *tone = workspace().window(Calculator::Tone);
    QVERIFY(tone);
    QVERIFY(!tone->isVisible());
    // Y and K stay empty: the ink window had no yellow value, and the black solid has no ink
    // counterpart.
    QCOMPARE(textsOf(tone, {"txtC100in", "txtM100in", "txtY100in", "txtK100in"}),
             (QStringList{"1,50", "1,40", QString(), QString()}));
    // Created as by the palette: with the settings read and its date set.
    QCOMPARE(textOf(tone, "Label5"), QStringLiteral("40%"));
    QVERIFY(!textOf(tone, "txtdata").isEmpty());
}

void tst_SolidsExchange::inkIntoAnOpenToneWindowRecomputesIt()
{
    QWidget *tone = open(Calculator::Tone);
    setTextOf(tone, "txtC40in", "0,50");
    setTextOf(tone, "txtY80in", "1,00");
    setTextOf(tone, "txtY100in", "1,50");
    setTextOf(tone, "txtK40in", "0,50");
    setTextOf(tone, "txtK100in", "1,50");
    QWidget *ink = open(Calculator::Ink);
    setTextOf(ink, "lblCC", "1,50");
    clickTransfer(ink);
    // Cyan 0,50 at patch 40 against the transferred solid 1,50 gives a tone value of 70,61, shown
    // as 71%, and an increase of 70,61 - 40 = 30,61, shown as +31%.
    QCOMPARE(textsOf(tone, {"lblC40out", "lblC40pout"}), (QStringList{"71%", "+31%"}));
    // Yellow was emptied by the empty lblYY; black is not part of the exchange.
    QCOMPARE(textsOf(tone, {"lblY80out", "lblY80pout", "lblYkon"}), QStringList(3, "-"));
    // Black keeps its typed solid, and K40 0,50 against it gives the same 71% as cyan.
    QCOMPARE(textsOf(tone, {"txtK100in", "lblK40out"}), (QStringList{"1,50", "71%"}));
}

TISKAL_TEST_CLASS(tst_SolidsExchange)
#include "tst_solidsexchange.moc"
