/*
 * Drives the Measures window through its widgets. Each test gets a fresh WorkspaceFixture from
 * init, registers the calculator, opens the window through the workspace, and then types into,
 * clicks or reads controls found by object name. The converter fields convert on key releases,
 * which the type helper produces, while text set by code converts nothing until a key is released;
 * the scan labels instead follow every change. The fixture's dialog stub records every message
 * box, and cleanup fails any test that leaves a message untaken, so tests that expect messages
 * take them themselves. Settings files are written into the fixture before or after opening to
 * steer what the window loads.
 */
#include "measures/registration.h"
#include "testsupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <stdexcept>

using namespace tiskal;
using namespace tiskal::test;

namespace {

// Base colours of the length fields: red marks a text too long for its field, and white marks the
// rest.
const QColor red(255, 0, 0);
const QColor white(255, 255, 255);
// The no-break space used as the thousands separator in Polish prices, as in 2 663,20 zł.
const QString nbsp(QChar(0x00A0));

// Replaces the field's text by typing, as a user does after the field selected its text.
void type(QLineEdit *field, const QString &text)
{
    // Selecting first makes the keystrokes replace the old text; an empty text is reached by
    // deleting the selection with Backspace, which still releases a key in the field.
    field->selectAll();
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    else
        QTest::keyClicks(field, text);
}

} // namespace

class tst_MeasuresWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void opensWithItsDefaults();
    void theSettingsGiveVatPriceAndUnit();
    void theDesignPriceIsReadUnderAPointLocale();
    void bothTabsShowTheWindowGrey();
    void typingConverts_data();
    void typingConverts();
    void aLongLengthTurnsRedAndBackWhite();
    void aKeyReleaseWithoutAChangeConvertsAgain();
    void aPasteConvertsNothingUntilAKeyIsReleased();
    void theScanFollowsEveryInput();
    void switchingTabsSetsTheTypeBackToCmyk();
    void aDoubleClickOnThePriceOpensTheSettings();
    void aNewVatRateFromElsewhereRepricesAtOnce();
    void aSettingsWindowThatCannotOpenReportsItsNumber();
    void aFailedLoadStopsAndSaysSo();
    void closingDiscardsWhatWasTyped();

private:
    QWidget *openWindow();
    // Finds a child of the open window by object name, so it works only after openWindow has set
    // m_window.
    template<class T = QLineEdit>
    T *control(const char *name)
    {
        return test::control<T>(m_window, QString(name));
    }
    QString text(const char *name) { return control<QLineEdit>(name)->text(); }
    QString shown(const char *name) { return control<QLabel>(name)->text(); }

    // Recreated by init for every test, so written files and opened windows do not carry over
    // between tests.
    std::unique_ptr<WorkspaceFixture> m_fixture;
    // Points at the window the workspace opened; set by openWindow and cleared in cleanup.
    QWidget *m_window = nullptr;
};

void tst_MeasuresWindow::init()
{
    m_fixture = std::make_unique<WorkspaceFixture>();
    registerMeasures(m_fixture->workspace);
}

void tst_MeasuresWindow::cleanup()
{
    // Every message box shown during the test must have been taken by the test itself; any left
    // over fails here before the fixture is destroyed.
    QCOMPARE(m_fixture->dialogs->takeShown(), QList<ShownMessage>());
    m_fixture.reset();
    m_window = nullptr;
}

QWidget *tst_MeasuresWindow::openWindow()
{
    // The returned window may be null if the workspace created none, which opensWithItsDefaults
    // checks with QVERIFY.
    m_fixture->workspace.open(Calculator::Measures);
    m_window = m_fixture->workspace.window(Calculator::Measures);
    return m_window;
}

void tst_MeasuresWindow::opensWithItsDefaults()
{
    QVERIFY(openWindow());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Tiskal - Miary"));
    auto *tabs = control<QTabWidget>("tabjedn");
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(tabs->tabText(0), QStringLiteral(" j&ednostki "));
    QCOMPARE(tabs->tabText(1), QStringLiteral("r&ozmiar pliku"));
    // All seven converter fields start at 0.
    for (const char *name : {"txtmm", "txtcm", "txtcale", "txtpunkty", "txtlcm", "txtlcal", "txtstała"})
        QCOMPARE(text(name), QStringLiteral("0"));
    QCOMPARE(text("txtSzer"), QStringLiteral("0"));
    QCOMPARE(text("txtWys"), QStringLiteral("0"));
    QCOMPARE(text("txtRozd"), QStringLiteral("300"));
    QCOMPARE(control<QComboBox>("cboBit")->currentText(), QStringLiteral("CMYK"));
    // The CMYK entry carries 32 as its item data, the bits per pixel.
    QCOMPARE(control<QComboBox>("cboBit")->currentData().toInt(), 32);
    QCOMPARE(text("txtCena"), QStringLiteral("3,5"));
    QVERIFY(control<QRadioButton>("optMb")->isChecked());
    QCOMPARE(control<QCheckBox>("chkvat")->text(), QStringLiteral("+22% VAT"));
    QVERIFY(!control<QCheckBox>("chkvat")->isChecked());
    QCOMPARE(shown("lblWlkPl"), QStringLiteral("0,00 MB"));
    QCOMPARE(shown("lblCena"), QStringLiteral("0,00 zł"));
}

void tst_MeasuresWindow::theSettingsGiveVatPriceAndUnit()
{
    // With this file the fourth value shows as the VAT rate, the fifth, written with a point,
    // shows as the price, and the window checks optMm.
    m_fixture->writeFile(numbersFileName, "40,80,22,8,4.25,0\r\n");
    openWindow();
    QCOMPARE(control<QCheckBox>("chkvat")->text(), QStringLiteral("+8% VAT"));
    QCOMPARE(text("txtCena"), QStringLiteral("4,25"));
    QVERIFY(control<QRadioButton>("optMm")->isChecked());
    type(control("txtSzer"), QStringLiteral("100"));
    type(control("txtWys"), QStringLiteral("100"));
    control<QCheckBox>("chkvat")->click();
    // 100 cm² at 4,25 zł, and 8% on top.
    QCOMPARE(shown("lblCena"), QStringLiteral("459,00 zł"));
}

void tst_MeasuresWindow::theDesignPriceIsReadUnderAPointLocale()
{
    // An unreadable first settings file leaves the price field at its design text.
    WorkspaceFixture english(QLocale(QLocale::English, QLocale::UnitedStates));
    registerMeasures(english.workspace);
    english.writeFile(numbersFileName, "x\r\n");
    english.workspace.open(Calculator::Measures);
    // The unreadable file produces exactly one message, which is taken here.
    const QList<ShownMessage> shownBoxes = english.dialogs->takeShown();
    QCOMPARE(shownBoxes.size(), 1);
    QVERIFY(shownBoxes.at(0).text.startsWith(QStringLiteral("Błąd łk ")));
    const QWidget *window = english.workspace.window(Calculator::Measures);
    // The price shows 3.50, with a point and two decimals, where the Polish default shows 3,5.
    QCOMPARE(textOf(window, "txtCena"), QStringLiteral("3.50"));
    QCOMPARE(textOf(window, "lblWlkPl"), QStringLiteral("0.00 MB"));
    QCOMPARE(textOf(window, "lblCena"), QStringLiteral("0.00 zł"));
}

void tst_MeasuresWindow::bothTabsShowTheWindowGrey()
{
    openWindow();
    auto *tabs = control<QTabWidget>("tabjedn");
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        // A corner of the page, inside the tab control's frame, where no control stands.
        const QWidget *page = tabs->currentWidget();
        // Two pixels in from the page's bottom-right corner, mapped into window coordinates
        // because the whole window is grabbed.
        const QPoint corner = page->mapTo(m_window, page->rect().bottomRight() - QPoint(2, 2));
        // The same grey, 192, 192, 192, is expected on both pages.
        QCOMPARE(m_window->grab().toImage().pixelColor(corner), QColor(192, 192, 192));
    }
}

void tst_MeasuresWindow::typingConverts_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("expected");

    const QStringList lengths = {"txtmm", "txtcm", "txtcale", "txtpunkty"};
    QTest::newRow("1 mm") << QByteArray("txtmm") << "1" << lengths
                          << QStringList{"1", "0,1", "0,0394", "2,6596"};
    QTest::newRow("1 inch") << QByteArray("txtcale") << "1" << lengths
                            << QStringList{"25,4", "2,54", "1", "67,5532"};
    QTest::newRow("an emptied length empties the others")
        << QByteArray("txtpunkty") << "" << lengths << QStringList{"", "", "", ""};
    const QStringList rulings = {"txtlcm", "txtlcal", "txtstała"};
    QTest::newRow("150 lpi") << QByteArray("txtlcal") << "150" << rulings
                             << QStringList{"59,055", "150", "0,1693"};
    // 10 / 0,2 = 50 lines per cm and 25,4 / 0,2 = 127 lpi.
    QTest::newRow("a period of 0,2 mm")
        << QByteArray("txtstała") << "0,2" << rulings << QStringList{"50,0", "127,0", "0,2"};
}

void tst_MeasuresWindow::typingConverts()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, typed);
    QFETCH(QStringList, names);
    QFETCH(QStringList, expected);

    openWindow();
    // control takes a char pointer, so the QByteArray column is passed through constData.
    type(control(field.constData()), typed);
    QStringList texts;
    for (const QString &name : names)
        texts << text(name.toUtf8().constData());
    QCOMPARE(texts, expected);
}

void tst_MeasuresWindow::aLongLengthTurnsRedAndBackWhite()
{
    openWindow();
    type(control("txtmm"), QStringLiteral("12345678"));
    QCOMPARE(text("txtpunkty"), QStringLiteral("32834250,0113"));
    // Only txtpunkty, 13 characters long, turns red; the other three stay white.
    QCOMPARE(control("txtpunkty")->palette().color(QPalette::Base), red);
    for (const char *name : {"txtmm", "txtcm", "txtcale"})
        QCOMPARE(control(name)->palette().color(QPalette::Base), white);
    // Typing 1 mm shortens the points text to 2,6596, and its background goes back to white.
    type(control("txtmm"), QStringLiteral("1"));
    QCOMPARE(control("txtpunkty")->palette().color(QPalette::Base), white);
}

void tst_MeasuresWindow::aKeyReleaseWithoutAChangeConvertsAgain()
{
    openWindow();
    // Text written by the program converts nothing by itself...
    control("txtcm")->setText(QStringLiteral("10"));
    QCOMPARE(text("txtmm"), QStringLiteral("0"));
    // ...but any key released in the field converts from the text as it stands.
    QTest::keyClick(control("txtcm"), Qt::Key_Right);
    QCOMPARE(text("txtmm"), QStringLiteral("100,0"));
    QCOMPARE(text("txtpunkty"), QStringLiteral("265,9574"));
    control("txtlcm")->setText(QStringLiteral("60"));
    // A modifier key alone is enough to trigger the conversion.
    QTest::keyClick(control("txtlcm"), Qt::Key_Shift);
    QCOMPARE(text("txtlcal"), QStringLiteral("152,4"));
    QCOMPARE(text("txtstała"), QStringLiteral("0,1667"));
}

void tst_MeasuresWindow::aPasteConvertsNothingUntilAKeyIsReleased()
{
    openWindow();
    QApplication::clipboard()->setText(QStringLiteral("2,54"));
    QLineEdit *cm = control("txtcm");
    cm->selectAll();
    // paste changes the text without a key event, so the other fields keep their 0.
    cm->paste();
    QCOMPARE(cm->text(), QStringLiteral("2,54"));
    QCOMPARE(text("txtcale"), QStringLiteral("0"));
    // Releasing End converts 2,54 cm to 1,0 inch.
    QTest::keyClick(cm, Qt::Key_End);
    QCOMPARE(text("txtcale"), QStringLiteral("1,0"));
}

void tst_MeasuresWindow::theScanFollowsEveryInput()
{
    openWindow();
    control<QTabWidget>("tabjedn")->setCurrentIndex(1);
    type(control("txtSzer"), QStringLiteral("210"));
    type(control("txtWys"), QStringLiteral("297"));
    // 210 × 297 mm at 300 ppi is about 2480,3 × 3507,9 pixels; at 4 bytes for CMYK, divided by
    // 1024 and by 1000, that gives 33,9868, and at 3,5 zł per MB the price is 118,95 zł.
    QCOMPARE(shown("lblWlkPl"), QStringLiteral("33,99 MB"));
    QCOMPARE(shown("lblCena"), QStringLiteral("118,95 zł"));
    control<QCheckBox>("chkvat")->click();
    // 118,95 × 1,22 = 145,12.
    QCOMPARE(shown("lblCena"), QStringLiteral("145,12 zł"));
    control<QRadioButton>("optMm")->click();
    QCOMPARE(shown("lblWlkPl"), QStringLiteral("33,99 MB"));
    // Per cm² the same page is 21 × 29,7 = 623,7 cm² × 3,5 = 2182,95, and with 22% VAT 2663,20,
    // grouped with a no-break space; the file size does not depend on the price unit.
    QCOMPARE(shown("lblCena"), "2" + nbsp + "663,20 zł");
    // A change of the price text recomputes without a key release.
    control("txtCena")->setText(QStringLiteral("-1"));
    // A negative price shows no price but keeps the size.
    QCOMPARE(shown("lblCena"), noValue);
    QCOMPARE(shown("lblWlkPl"), QStringLiteral("33,99 MB"));
    // Emptying the width empties both labels.
    type(control("txtSzer"), QString());
    QCOMPARE(shown("lblWlkPl"), noValue);
    QCOMPARE(shown("lblCena"), noValue);
    type(control("txtSzer"), QStringLiteral("50"));
    type(control("txtWys"), QStringLiteral("50"));
    // Entry 0 is the 1-bit type: 50 × 50 mm at 300 ppi is about 348750 bits, or 43594 bytes, which
    // ÷ 1024 shows as 43 KB.
    control<QComboBox>("cboBit")->setCurrentIndex(0);
    QCOMPARE(shown("lblWlkPl"), QStringLiteral("43 KB"));
}

void tst_MeasuresWindow::switchingTabsSetsTheTypeBackToCmyk()
{
    openWindow();
    auto *tabs = control<QTabWidget>("tabjedn");
    auto *types = control<QComboBox>("cboBit");
    tabs->setCurrentIndex(1);
    type(control("txtSzer"), QStringLiteral("100"));
    type(control("txtWys"), QStringLiteral("100"));
    // Entry 5 is RGB: 100 × 100 mm at 300 ppi with 3 bytes per pixel gives 4,09 MB.
    types->setCurrentIndex(5);
    QCOMPARE(types->currentText(), QStringLiteral("RGB"));
    QCOMPARE(shown("lblWlkPl"), QStringLiteral("4,09 MB"));
    // Leaving the scan tab and coming back resets the type to CMYK; the size is recomputed with 4
    // bytes, 5,45 MB, and the price is 5,449 × 3,5 = 19,07 zł.
    tabs->setCurrentIndex(0);
    tabs->setCurrentIndex(1);
    QCOMPARE(types->currentText(), QStringLiteral("CMYK"));
    QCOMPARE(shown("lblWlkPl"), QStringLiteral("5,45 MB"));
    QCOMPARE(shown("lblCena"), QStringLiteral("19,07 zł"));
}

void tst_MeasuresWindow::aDoubleClickOnThePriceOpensTheSettings()
{
    openWindow();
    control<QTabWidget>("tabjedn")->setCurrentIndex(1);
    type(control("txtSzer"), QStringLiteral("210"));
    type(control("txtWys"), QStringLiteral("297"));
    bool ran = false;
    // whenModal must be set up before the double-click, because the dialog opens modally and
    // blocks; ran proves that the lambda was reached.
    whenModal([&](QWidget *modal) {
        ran = true;
        QCOMPARE(modal->objectName(), QStringLiteral("frmcfg"));
        modal->findChild<QLineEdit *>(QStringLiteral("txtcenas"))->setText(QStringLiteral("4,20"));
        modal->findChild<QLineEdit *>(QStringLiteral("txtvatn"))->setText(QStringLiteral("8"));
        modal->findChild<QRadioButton *>(QStringLiteral("optzaMm"))->click();
        // Command1 accepts the dialog; once it closes, the window shows the new price, VAT label
        // and unit.
        QTest::mouseClick(modal->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
    });
    QTest::mouseDClick(control("txtCena"), Qt::LeftButton);
    QVERIFY(ran);
    QCOMPARE(text("txtCena"), QStringLiteral("4,2"));
    QCOMPARE(control<QCheckBox>("chkvat")->text(), QStringLiteral("+8% VAT"));
    QVERIFY(control<QRadioButton>("optMm")->isChecked());
    // 623,7 cm² at 4,20 zł.
    QCOMPARE(shown("lblCena"), "2" + nbsp + "619,54 zł");
    // The dialog saves its values with a point as the decimal separator, and a last value of 0
    // after optzaMm was chosen.
    QCOMPARE(m_fixture->readFile(numbersFileName), QByteArray("40,80,22,8,4.2,0\r\n"));
}

void tst_MeasuresWindow::aNewVatRateFromElsewhereRepricesAtOnce()
{
    openWindow();
    type(control("txtSzer"), QStringLiteral("210"));
    type(control("txtWys"), QStringLiteral("297"));
    control<QCheckBox>("chkvat")->click();
    QCOMPARE(shown("lblCena"), QStringLiteral("145,12 zł"));
    // Only the rate changes, in a settings window opened from another window.
    whenModal([](QWidget *modal) {
        modal->findChild<QLineEdit *>(QStringLiteral("txtvatn"))->setText(QStringLiteral("8"));
        QTest::mouseClick(modal->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
    });
    // Opened with no parent, as from another window, yet the open Measures window still reprices:
    // 118,95 × 1,08 = 128,47 zł, with the price text left at 3,5.
    QVERIFY(m_fixture->workspace.showSettingsWindow(nullptr));
    QCOMPARE(text("txtCena"), QStringLiteral("3,5"));
    QCOMPARE(control<QCheckBox>("chkvat")->text(), QStringLiteral("+8% VAT"));
    QCOMPARE(shown("lblCena"), QStringLiteral("128,47 zł"));
}

void tst_MeasuresWindow::aSettingsWindowThatCannotOpenReportsItsNumber()
{
    openWindow();
    // Written after opening, with one value fewer than the saved form, so only the settings dialog
    // reads it.
    m_fixture->writeFile(numbersFileName, "40,80,22,22,3.5\r\n");
    QTest::mouseDClick(control("txtCena"), Qt::LeftButton);
    // The dialog does not open; its failure comes back as this single message, and the price label
    // stays unchanged.
    QCOMPARE(m_fixture->dialogs->takeShown(),
             (QList<ShownMessage>{{QStringLiteral("Błąd"), QStringLiteral("Błąd nr 2")}}));
    QCOMPARE(shown("lblCena"), QStringLiteral("0,00 zł"));
}

void tst_MeasuresWindow::aFailedLoadStopsAndSaysSo()
{
    // The settings message is where the load breaks off: whatever fails inside a load step
    // ends the remaining steps.
    m_fixture->writeFile(numbersFileName, "40,80\r\n");
    // Makes the display of the message titled Uwaga throw, so the load step showing it fails at
    // that point.
    m_fixture->dialogs->onShown = [](const ShownMessage &message) {
        if (message.title == QStringLiteral("Uwaga"))
            throw std::runtime_error("brak pamięci");
    };
    openWindow();
    // Cleared so that message boxes shown later no longer throw.
    m_fixture->dialogs->onShown = nullptr;
    const QList<ShownMessage> shownBoxes = m_fixture->dialogs->takeShown();
    QCOMPARE(shownBoxes.size(), 2);
    QVERIFY(shownBoxes.at(0).text.startsWith(QStringLiteral("Błąd łk ")));
    // The second message carries the exception's text at its end.
    QCOMPARE(shownBoxes.at(1), (ShownMessage{QStringLiteral("Oj"), QStringLiteral("Bład ljedbrak pamięci")}));
    // The window is shown all the same, without its last load step.
    QVERIFY(m_window->isVisible());
    // The size label keeps noValue because the step that would compute it never ran.
    QCOMPARE(shown("lblWlkPl"), noValue);
}

void tst_MeasuresWindow::closingDiscardsWhatWasTyped()
{
    openWindow();
    type(control("txtmm"), QStringLiteral("12345678"));
    control<QTabWidget>("tabjedn")->setCurrentIndex(1);
    // Closing removes the window from the workspace at once; flushDeletions then runs the deferred
    // deletes before the window is opened anew.
    m_window->close();
    QCOMPARE(m_fixture->workspace.window(Calculator::Measures), nullptr);
    flushDeletions();
    openWindow();
    // The new window starts on the first tab, with default texts and a white points field, despite
    // the 12345678 mm typed before.
    QCOMPARE(control<QTabWidget>("tabjedn")->currentIndex(), 0);
    QCOMPARE(text("txtmm"), QStringLiteral("0"));
    QCOMPARE(text("txtpunkty"), QStringLiteral("0"));
    QCOMPARE(control("txtpunkty")->palette().color(QPalette::Base), white);
}

TISKAL_TEST_CLASS(tst_MeasuresWindow)
#include "tst_measureswindow.moc"
