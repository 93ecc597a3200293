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

template<class T = QWidget>
T *control(const QWidget *window, const QString &name)
{
    T *found = window->findChild<T *>(name);
    if (!found)
        qWarning("no control %s", qPrintable(name));
    return found;
}

QString text(const QWidget *window, const QString &name)
{
    if (auto *label = window->findChild<QLabel *>(name))
        return label->text();
    return control<QLineEdit>(window, name)->text();
}

QStringList texts(const QWidget *window, const QStringList &names)
{
    QStringList result;
    for (const QString &name : names)
        result << text(window, name);
    return result;
}

void setText(const QWidget *window, const QString &name, const QString &value)
{
    control<QLineEdit>(window, name)->setText(value);
}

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
        workspace().open(kind);
        return workspace().window(kind);
    }

    std::unique_ptr<WorkspaceFixture> m_fixture;
    Workspace &workspace() { return m_fixture->workspace; }
};

void tst_SolidsExchange::init()
{
    m_fixture = std::make_unique<WorkspaceFixture>();
    registerTone(workspace());
    registerInk(workspace());
}

void tst_SolidsExchange::cleanup()
{
    QCOMPARE(m_fixture->dialogs->takeShown(), QList<ShownMessage>());
    m_fixture.reset();
}

void tst_SolidsExchange::toneIntoAnInkWindowThatDoesNotExistYet()
{
    QWidget *tone = open(Calculator::Tone);
    setText(tone, "txtC100in", "1,40");
    setText(tone, "txtM100in", "1,35");
    setText(tone, "txtY100in", "1,00");
    setText(tone, "txtK100in", "1,80");
    QCOMPARE(workspace().window(Calculator::Ink), nullptr);
    clickTransfer(tone);

    QWidget *ink = workspace().window(Calculator::Ink);
    QVERIFY(ink);
    QVERIFY(!ink->isVisible());
    QCOMPARE(texts(ink, {"lblCC", "lblMM", "lblYY"}), (QStringList{"1,40", "1,35", "1,00"}));
    // Nothing else is written: the black solid has no place there.
    for (const char *name : {"lblCM", "lblCY", "lblMC", "lblMY", "lblYC", "lblYM"})
        QCOMPARE(text(ink, name), QString());
    // The palette shows it as it was filled.
    workspace().open(Calculator::Ink);
    QCOMPARE(text(ink, "lblMM"), QStringLiteral("1,35"));
}

void tst_SolidsExchange::toneIntoAnOpenInkWindowRecomputesIt()
{
    QWidget *ink = open(Calculator::Ink);
    setText(ink, "lbl1M", "1,60");
    setText(ink, "lblCM", "0,50");
    setText(ink, "lblYY", "0,90");
    QWidget *tone = open(Calculator::Tone);
    setText(tone, "txtM100in", "1,40");
    setText(tone, "txtY100in", "1,555"); // longer than can be typed: handed over as it stands
    clickTransfer(tone);
    QCOMPARE(texts(ink, {"lblprzCM", "lblperCM"}), (QStringList{"78,6%", "95,9%"}));
    QCOMPARE(text(ink, "lblYY"), QStringLiteral("1,555"));

    // An empty field empties its counterpart.
    setText(tone, "txtY100in", "");
    clickTransfer(tone);
    QCOMPARE(text(ink, "lblYY"), QString());
}

void tst_SolidsExchange::inkIntoAToneWindowThatDoesNotExistYet()
{
    QWidget *ink = open(Calculator::Ink);
    setText(ink, "lblCC", "1,50");
    setText(ink, "lblMM", "1,40");
    clickTransfer(ink);

    QWidget *tone = workspace().window(Calculator::Tone);
    QVERIFY(tone);
    QVERIFY(!tone->isVisible());
    QCOMPARE(texts(tone, {"txtC100in", "txtM100in", "txtY100in", "txtK100in"}),
             (QStringList{"1,50", "1,40", QString(), QString()}));
    // Created as by the palette: with the settings read and its date set.
    QCOMPARE(text(tone, "Label5"), QStringLiteral("40%"));
    QVERIFY(!text(tone, "txtdata").isEmpty());
}

void tst_SolidsExchange::inkIntoAnOpenToneWindowRecomputesIt()
{
    QWidget *tone = open(Calculator::Tone);
    setText(tone, "txtC40in", "0,50");
    setText(tone, "txtY80in", "1,00");
    setText(tone, "txtY100in", "1,50");
    setText(tone, "txtK40in", "0,50");
    setText(tone, "txtK100in", "1,50");
    QWidget *ink = open(Calculator::Ink);
    setText(ink, "lblCC", "1,50");
    clickTransfer(ink);
    QCOMPARE(texts(tone, {"lblC40out", "lblC40pout"}), (QStringList{"71%", "+31%"}));
    // Yellow was emptied by the empty lblYY; black is not part of the exchange.
    QCOMPARE(texts(tone, {"lblY80out", "lblY80pout", "lblYkon"}), QStringList(3, "-"));
    QCOMPARE(texts(tone, {"txtK100in", "lblK40out"}), (QStringList{"1,50", "71%"}));
}

QTEST_MAIN(tst_SolidsExchange)
#include "tst_solidsexchange.moc"
