/*
 * Drives the colour measurement window through a WorkspaceFixture set up with registerStandIns and
 * registerColour, reaching each control by its object name. Each test opens the window with
 * openColour, types or sets texts and clicks buttons. It then checks labels, text colours,
 * recorded messages, the ini file and saved report bytes. Measurement files come from
 * ChosenMeasurements, installed in place of the file dialog. The modal tolerance dialog is handled
 * by whenTolerances, which must be armed before the click that opens it. cleanup fails the test if
 * a shown message was left unchecked, then closes every window and flushes deferred deletions
 * before dropping the fixture.
 */
#include "colour/colourchartwindow.h"
#include "colour/measurementfiledialog.h"
#include "colour/registration.h"
#include "faultshim.h"
#include "shell/chartwindow.h"
#include "shell/cp1250.h"
#include "shell/inifile.h"
#include "standins.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>

#include <cerrno>

using namespace tiskal;
using namespace tiskal::test;

namespace {

// Reference measurement file whose values match the FOGRA51 aims, so importing it gives a zero
// difference in every row.
const QString fogra51File = QStringLiteral(TISKAL_COLOUR_DATA "/fogra51.txt");

/// Answers "w&czytaj…" with a chosen file (empty: cancelled).
class ChosenMeasurements : public MeasurementFileDialog
{
public:
    explicit ChosenMeasurements(QString path)
        : m_path(std::move(path))
    {
    }
    // Counts the calls and returns the fixed path every time.
    QString openMeasurementsName(QWidget *) override
    {
        ++opened;
        return m_path;
    }
    int opened = 0;

private:
    QString m_path;
};

// Builds row control names, e.g. "lbldE_" and 3 give "lbldE_3".
QString name(const char *prefix, std::size_t row)
{
    return QString::fromLatin1(prefix) + QString::number(row);
}

// Collects the text of one kind of control in each of the patchCount rows, in row order.
QStringList column(const QWidget *window, const char *prefix)
{
    QStringList texts;
    for (std::size_t row = 0; row < patchCount; ++row)
        texts << textOf(window, name(prefix, row));
    return texts;
}

// The verdict and patch colours are read from the WindowText role of the control's palette.
QColor textColour(const QWidget *window, const QString &control)
{
    return tiskal::test::control(window, control)->palette().color(QPalette::WindowText);
}

// Selecting all first makes the keys replace the old text; keyClicks sends the characters one at a
// time, so the window recomputes after each one.
void typeInto(QWidget *window, const QString &field, const QString &keys)
{
    auto *edit = control<QLineEdit>(window, field);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, keys);
}

} // namespace

class tst_ColourWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void theWindowAsItOpens();
    void accessKeysAreUniqueInEachWindow();
    void everyKeystrokeRecomputes();
    void entriesTakeSevenCharactersAndSelectAllOnFocus();
    void theVerdictColoursTheDifference();
    void importingFogra51GivesZeroInEveryRow();
    void aBadFileChangesNothing_data();
    void aBadFileChangesNothing();
    void theDialogChecksAndStores();
    void aFailedWriteLosesNothing();
    void theSheetTakesTheMeasurementsAndIsKept();
    void theSpotColourToneValue();
    void theReportIsSavedInCp1250AndCopied();
    void theChartFollowsAndCloseAllDiscardsBoth();

private:
    QWidget *openColour();
    ChosenMeasurements *chooseFile(const QString &path);
    // Runs `action` on the dialog "±" while it is shown, then cancels it if still open.
    void whenTolerances(const std::function<void(QWidget *)> &action);

    std::unique_ptr<WorkspaceFixture> m_fixture;
};

void tst_ColourWindow::init()
{
    m_fixture = std::make_unique<WorkspaceFixture>();
    registerStandIns(m_fixture->workspace);
    registerColour(m_fixture->workspace);
}

void tst_ColourWindow::cleanup()
{
    // Any message still recorded here means a test shown a message it never checked.
    QCOMPARE(m_fixture->dialogs->takeShown(), QList<ShownMessage>());
    m_fixture->workspace.closeAll();
    // Windows closed by closeAll are deleted later, so deletions are flushed before the fixture
    // that owns the workspace goes away.
    flushDeletions();
    m_fixture.reset();
}

QWidget *tst_ColourWindow::openColour()
{
    m_fixture->workspace.open(Calculator::Colour);
    return m_fixture->workspace.window(Calculator::Colour);
}

ChosenMeasurements *tst_ColourWindow::chooseFile(const QString &path)
{
    // The workspace takes ownership; the raw pointer is kept only to read the call count.
    auto dialog = std::make_unique<ChosenMeasurements>(path);
    ChosenMeasurements *raw = dialog.get();
    setMeasurementFileDialog(m_fixture->workspace, std::move(dialog));
    return raw;
}

void tst_ColourWindow::whenTolerances(const std::function<void(QWidget *)> &action)
{
    // Checks the object name so that an unexpected modal fails the test, and cancels any dialog
    // the action left open so that the click which opened it can return.
    whenModal([action](QWidget *modal) {
        QCOMPARE(modal->objectName(), QStringLiteral("frmtolbarwy"));
        action(modal);
        if (modal->isVisible())
            clickOn(modal, "cmdAnuluj");
    });
}

void tst_ColourWindow::theWindowAsItOpens()
{
    QWidget *colour = openColour();
    QVERIFY(colour->isVisible());
    QCOMPARE(colour->windowTitle(), QStringLiteral("Tiskal - Pomiar barwy"));
    // Equal minimum and maximum sizes make the window fixed-size.
    QCOMPARE(colour->minimumSize(), colour->maximumSize());
    QVERIFY(!(colour->windowFlags() & Qt::WindowMaximizeButtonHint));

    auto *list = control<QComboBox>(colour, "cbowzorzec");
    QVERIFY(!list->isEditable());
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->currentText(), QStringLiteral("ISO 12647-2 PC1 (FOGRA51)"));
    QCOMPARE(list->itemText(1), QStringLiteral("arkusz wzorcowy"));
    QCOMPARE(textsOf(colour, {"cmdtolerancje", "cmdjakowzorzec", "cmdwczytaj", "cmdwyczyść", "cmdwykresbarwy",
                              "cmdzachowaj", "cmdkopiuj", "cmddruk", "chkdołdopl"}),
             (QStringList{"±", "=> wzorzec", "w&czytaj…", "&wyczyść", "wykr&es", "&zachowaj", "&kopiuj",
                          "&drukuj", "dodawaj do pliku"}));
    QCOMPARE(column(colour, "lblpole_"), (QStringList{"papier", "Cyan", "Magenta", "Yellow", "Black",
                                                      "Red (M+Y)", "Green (C+Y)", "Blue (C+M)"}));
    QCOMPARE(textColour(colour, "lblpole_1"), QColor(0, 255, 255));
    QCOMPARE(textColour(colour, "lblpole_7"), QColor(0, 0, 255));
    // Aims are shown with one decimal, their three values separated by two spaces.
    QCOMPARE(column(colour, "lblcel_"),
             (QStringList{"95,0  1,5  -6,0", "56,1  -34,9  -52,5", "48,1  75,3  -5,2", "88,9  -4,0  92,4",
                          "16,0  0,1  -0,3", "48,0  69,3  45,9", "49,5  -65,9  24,3", "24,7  21,1  -47,5"}));
    QCOMPARE(column(colour, "lbldE_"), QStringList(8, QString()));
    QCOMPARE(textOf(colour, "lblzgodnosc"), QString());
    QCOMPARE(control<QGroupBox>(colour, "fraSCTV")->title(),
             QStringLiteral("Wartość tonalna koloru dodatkowego (SCTV)"));
    QCOMPARE(textsOf(colour, {"lblSCTV", "lblSCTVodch"}), (QStringList{"", ""}));
}

void tst_ColourWindow::accessKeysAreUniqueInEachWindow()
{
    QWidget *colour = openColour();
    // Collects the letter after each "&" in the captions of labels, buttons and group boxes,
    // lowercased so that keys differing only in case count as duplicates.
    const auto keysOf = [](const QWidget *window) {
        QStringList captions;
        for (const QLabel *label : window->findChildren<QLabel *>())
            captions << label->text();
        for (const QAbstractButton *button : window->findChildren<QAbstractButton *>())
            captions << button->text();
        for (const QGroupBox *group : window->findChildren<QGroupBox *>())
            captions << group->title();
        QStringList keys;
        static const QRegularExpression accessKey(QStringLiteral("&([^&])"));
        for (const QString &caption : captions)
            for (const QRegularExpressionMatch &match : accessKey.globalMatch(caption))
                keys << match.captured(1).toLower();
        return keys;
    };
    const QStringList windowKeys = keysOf(colour);
    QCOMPARE(windowKeys.size(), QSet<QString>(windowKeys.begin(), windowKeys.end()).size());
    // "c" comes from "w&czytaj…" and "e" from "wykr&es".
    QVERIFY(windowKeys.contains("r") && windowKeys.contains("c") && windowKeys.contains("e"));

    whenTolerances([&](QWidget *dialog) {
        const QStringList dialogKeys = keysOf(dialog);
        QCOMPARE(dialogKeys.size(), QSet<QString>(dialogKeys.begin(), dialogKeys.end()).size());
        // The tolerance dialog has exactly three access keys, none of them repeated.
        QCOMPARE(QSet<QString>(dialogKeys.begin(), dialogKeys.end()), (QSet<QString>{"w", "o", "a"}));
    });
    // The click comes after whenTolerances has been armed, because the dialog blocks until it is
    // closed.
    clickOn(colour, "cmdtolerancje");
}

void tst_ColourWindow::everyKeystrokeRecomputes()
{
    QWidget *colour = openColour();
    typeInto(colour, "txtL_1", "57");
    QCOMPARE(textOf(colour, "lbldL_1"), QString()); // a* and b* are still empty
    // Fields take both a point and a comma.
    typeInto(colour, "txta_1", "-35.3");
    typeInto(colour, "txtb_1", "-52,5");
    // Against the aim 56,1 -34,9 -52,5: 57 - 56,1 = +0,9 and -35,3 - (-34,9) = -0,4, while b*
    // matches the aim to one decimal; positive differences carry a "+".
    QCOMPARE(textsOf(colour, {"lbldL_1", "lblda_1", "lbldb_1"}), (QStringList{"+0,9", "-0,4", "0,0"}));
    // Appending "x" makes L* unreadable, so every difference of the row, dE included, turns to
    // "-".
    QTest::keyClicks(control<QLineEdit>(colour, "txtL_1"), "x");
    QCOMPARE(textsOf(colour, {"lbldL_1", "lblda_1", "lbldb_1", "lbldE_1"}),
             (QStringList{"-", "-", "-", "-"}));
    QTest::keyClick(control<QLineEdit>(colour, "txtL_1"), Qt::Key_Backspace);
    QCOMPARE(textOf(colour, "lbldL_1"), QStringLiteral("+0,9"));
    // The one complete row is within tolerance.
    QCOMPARE(textOf(colour, "lblzgodnosc"), QStringLiteral("w tolerancji: 1 z 1"));

    // Clearing empties the fields, the differences and the agreement label.
    clickOn(colour, "cmdwyczyść");
    QCOMPARE(textOf(colour, "txtL_1"), QString());
    QCOMPARE(column(colour, "lbldE_"), QStringList(8, QString()));
    QCOMPARE(textOf(colour, "lblzgodnosc"), QString());
}

void tst_ColourWindow::entriesTakeSevenCharactersAndSelectAllOnFocus()
{
    QWidget *colour = openColour();
    // A patch field, the last b* field, an SCTV field and the nominal field: each is capped at
    // seven characters.
    for (const char *field : {"txtL_0", "txtb_7", "txtLs", "txtnominal"}) {
        auto *edit = control<QLineEdit>(colour, field);
        edit->setFocus();
        QTest::keyClicks(edit, "123456789");
        QCOMPARE(edit->text(), QStringLiteral("1234567"));
        control<QWidget>(colour, "cbowzorzec")->setFocus();
        edit->setFocus();
        // Polls, since the select-all on focus may only take effect after the focus event has been
        // processed.
        QTRY_COMPARE(edit->selectedText(), QStringLiteral("1234567"));
    }
}

void tst_ColourWindow::theVerdictColoursTheDifference()
{
    QWidget *colour = openColour();
    // Cyan, tolerance 3,5: dE00 of 3,0 units of L* only.
    setTextOf(colour, "txta_1", "-34,90");
    setTextOf(colour, "txtb_1", "-52,52");
    setTextOf(colour, "txtL_1", "58,12");
    // Within tolerance the difference is navy, and outside it is red.
    QCOMPARE(textColour(colour, "lbldE_1"), QColor(0, 0, 128));
    setTextOf(colour, "txtL_1", "66");
    QCOMPARE(textColour(colour, "lbldE_1"), QColor(255, 0, 0));
    QCOMPARE(textOf(colour, "lblzgodnosc"), QStringLiteral("w tolerancji: 0 z 1"));
    // The overprints have no tolerance: no verdict colour, not counted.
    const QColor plain = textColour(colour, "lbldE_6");
    setTextOf(colour, "txtL_6", "60");
    setTextOf(colour, "txta_6", "-60");
    setTextOf(colour, "txtb_6", "20");
    QVERIFY(!textOf(colour, "lbldE_6").isEmpty());
    QCOMPARE(textColour(colour, "lbldE_6"), plain);
    QCOMPARE(textOf(colour, "lblzgodnosc"), QStringLiteral("w tolerancji: 0 z 1"));
}

void tst_ColourWindow::importingFogra51GivesZeroInEveryRow()
{
    QWidget *colour = openColour();
    // Filled before the import to show that the import leaves the SCTV fields alone.
    setTextOf(colour, "txtLs", "48,06");
    ChosenMeasurements *dialog = chooseFile(fogra51File);
    clickOn(colour, "cmdwczytaj");
    QCOMPARE(dialog->opened, 1);
    QCOMPARE(textsOf(colour, {"txtL_0", "txta_0", "txtb_0"}), (QStringList{"95,00", "1,50", "-6,00"}));
    QCOMPARE(textsOf(colour, {"txtL_7", "txta_7", "txtb_7"}), (QStringList{"24,74", "21,12", "-47,45"}));
    // Every row matches its aim, so every dE and every dL is "0,0".
    QCOMPARE(column(colour, "lbldE_"), QStringList(8, QStringLiteral("0,0")));
    QCOMPARE(column(colour, "lbldL_"), QStringList(8, QStringLiteral("0,0")));
    // 5 of 5, because the three overprint rows have no tolerance by default and are not counted.
    QCOMPARE(textOf(colour, "lblzgodnosc"), QStringLiteral("w tolerancji: 5 z 5"));
    // The SCTV group is not the file's business.
    QCOMPARE(textsOf(colour, {"txtLs", "txtas"}), (QStringList{"48,06", ""}));

    whenTolerances([](QWidget *dialog) {
        // Giving the overprints a tolerance of 1 brings all eight rows into the count.
        setTextOf(dialog, "txttolRGB", "1");
        clickOn(dialog, "cmdOK");
    });
    clickOn(colour, "cmdtolerancje");
    QCOMPARE(textOf(colour, "lblzgodnosc"), QStringLiteral("w tolerancji: 8 z 8"));
}

void tst_ColourWindow::aBadFileChangesNothing_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");

    QTest::newRow("not a measurement file")
        << QByteArray("Szanowni Państwo,\nw załączeniu pomiary.\n") << "Zły plik pomiarów";
    QFile fogra(fogra51File);
    QVERIFY(fogra.open(QIODevice::ReadOnly));
    // Only the illuminant tag is changed, so the file is otherwise valid and is rejected just for
    // its conditions.
    QTest::newRow("measured under D65") << fogra.readAll().replace("\"D50\"", "\"D65\"")
                                        << "Pomiary w innych warunkach niż wzorzec (D50, 2°)";
}

void tst_ColourWindow::aBadFileChangesNothing()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, message);

    QWidget *colour = openColour();
    setTextOf(colour, "txtL_0", "94");
    m_fixture->writeFile("pomiary.txt", file);
    chooseFile(m_fixture->folder() + "pomiary.txt");
    clickOn(colour, "cmdwczytaj");
    // The message is shown once, and the typed 94 survives with no field filled from the file.
    QCOMPARE(m_fixture->dialogs->takeShown(), (QList<ShownMessage>{{"Uwaga", message, false}}));
    QCOMPARE(textsOf(colour, {"txtL_0", "txta_0", "txtL_1"}), (QStringList{"94", "", ""}));

    // A cancelled dialog reads nothing.
    chooseFile(QString());
    clickOn(colour, "cmdwczytaj");
    QCOMPARE(textOf(colour, "txtL_0"), QStringLiteral("94"));
}

void tst_ColourWindow::theDialogChecksAndStores()
{
    QWidget *colour = openColour();
    setTextOf(colour, "txtL_1", "60");
    setTextOf(colour, "txta_1", "-30");
    setTextOf(colour, "txtb_1", "-50");
    // dE under the default dE00, kept to show that a change of formula recomputes it.
    const QString de00 = textOf(colour, "lbldE_1");

    whenTolerances([this](QWidget *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Tiskal - tolerancje barwy"));
        QVERIFY(dialog->isModal());
        QVERIFY(control<QAbstractButton>(dialog, "optdE00")->isChecked());
        QCOMPARE(textsOf(dialog, {"txttolpapier", "txttolCMY", "txttolK", "txttolRGB"}),
                 (QStringList{"3,0", "3,5", "5,0", ""}));
        // A negative value keeps the dialog open and shows a message instead of storing anything.
        setTextOf(dialog, "txttolK", "-1");
        clickOn(dialog, "cmdOK");
        QVERIFY(dialog->isVisible());
        QCOMPARE(m_fixture->dialogs->takeShown(),
                 (QList<ShownMessage>{{"Uwaga", "Zła wartość tolerancji", false}}));
        // A point is accepted in the dialog, and the file stores it as "4.5".
        setTextOf(dialog, "txttolK", "4.5");
        clickOn(dialog, "optdE76");
        clickOn(dialog, "cmdOK");
        QVERIFY(!dialog->isVisible());
    });
    clickOn(colour, "cmdtolerancje");
    // Worked: sqrt(15,05 + 24,01 + 6,35) ≈ 6,74, shown with one decimal.
    QCOMPARE(textOf(colour, "lbldE_1"), QStringLiteral("6,7")); // dE76 of (3,88 / 4,90 / 2,52)
    QVERIFY(textOf(colour, "lbldE_1") != de00);
    // The new formula and tolerance are written to the colour group of the ini file in the fixture
    // folder.
    QSettings ini(m_fixture->folder() + iniFileName, QSettings::IniFormat);
    QCOMPARE(ini.value("barwa/wzor").toString(), QStringLiteral("de76"));
    QCOMPARE(ini.value("barwa/tolk").toString(), QStringLiteral("4.5"));

    // "&Anuluj" changes nothing.
    whenTolerances([](QWidget *dialog) {
        QVERIFY(control<QAbstractButton>(dialog, "optdE76")->isChecked());
        clickOn(dialog, "optdE94");
        setTextOf(dialog, "txttolCMY", "");
    });
    clickOn(colour, "cmdtolerancje");
    QCOMPARE(textOf(colour, "lbldE_1"), QStringLiteral("6,7"));
    // 6,7 is above the Cyan tolerance of 3,5, so the one row is out of tolerance.
    QCOMPARE(textOf(colour, "lblzgodnosc"), QStringLiteral("w tolerancji: 0 z 1"));
}

void tst_ColourWindow::aFailedWriteLosesNothing()
{
    // The window starts from this file, so the formula in use is dE94 and the K tolerance is 4.
    const QByteArray before = "[tony]\nwzor=yule-nielsen\nn=1.7\n\n[barwa]\nwzor=de94\ntolk=4\n";
    m_fixture->writeFile(iniFileName, before);
    QWidget *colour = openColour();
    setTextOf(colour, "txtL_1", "60");
    setTextOf(colour, "txta_1", "-30");
    setTextOf(colour, "txtb_1", "-50");
    const QString de94 = textOf(colour, "lbldE_1");
    const ShownMessage notWritten{"Uwaga", "Zła wprowadzona wartość", false};
    {
        // The new file cannot take the old one's place.
        const ScopedFault fault({FaultyCall::Rename, EIO, "/" + iniFileName.toUtf8()});

        // The dialog says so and stays open; the window keeps computing as before.
        bool stayedOpen = false;
        whenTolerances([&](QWidget *dialog) {
            clickOn(dialog, "optdE76");
            setTextOf(dialog, "txttolCMY", "1");
            clickOn(dialog, "cmdOK");
            stayedOpen = dialog->isVisible();
            QCOMPARE(m_fixture->dialogs->takeShown(), QList<ShownMessage>{notWritten});
        });
        clickOn(colour, "cmdtolerancje");
        QVERIFY(stayedOpen);
        QCOMPARE(textOf(colour, "lbldE_1"), de94);
        QCOMPARE(textOf(colour, "lblzgodnosc"), QStringLiteral("w tolerancji: 0 z 1"));

        // The sheet that could not be stored is not taken either.
        m_fixture->dialogs->answers = {true};
        clickOn(colour, "cmdjakowzorzec");
        QCOMPARE(m_fixture->dialogs->takeShown().value(1), notWritten);
        // Choosing the sheet also stores the settings and fails again; the sheet holds no rows, so
        // aims show "-" and dE stays empty.
        control<QComboBox>(colour, "cbowzorzec")->setCurrentIndex(1);
        QCOMPARE(m_fixture->dialogs->takeShown(), QList<ShownMessage>{notWritten});
        QCOMPARE(textOf(colour, "lblcel_1"), QStringLiteral("-"));
        QCOMPARE(textOf(colour, "lbldE_1"), QString());
        // Three failed writes: the tolerance dialog, the sheet replacement and the reference
        // choice.
        QCOMPARE(faultHits(), 3);
    }
    // After all three failures the file still holds its original bytes.
    QCOMPARE(m_fixture->readFile(iniFileName), before);
}

void tst_ColourWindow::theSheetTakesTheMeasurementsAndIsKept()
{
    QWidget *colour = openColour();
    setTextOf(colour, "txtL_0", "94,5");
    setTextOf(colour, "txta_0", "1");
    setTextOf(colour, "txtb_0", "-5");
    setTextOf(colour, "txtL_2", "47"); // incomplete: keeps no value

    // Declining the question leaves the sheet empty, so choosing it shows "-" for every aim.
    m_fixture->dialogs->answers = {false};
    clickOn(colour, "cmdjakowzorzec");
    QCOMPARE(m_fixture->dialogs->takeShown(),
             (QList<ShownMessage>{{"Uwaga", "Zastąpić arkusz wzorcowy bieżącymi pomiarami?", true}}));
    control<QComboBox>(colour, "cbowzorzec")->setCurrentIndex(1);
    QCOMPARE(column(colour, "lblcel_"), QStringList(8, QStringLiteral("-")));
    QCOMPARE(textOf(colour, "lbldE_0"), QString());

    m_fixture->dialogs->answers = {true};
    clickOn(colour, "cmdjakowzorzec");
    // This time only the question is shown, with no failure after it.
    QCOMPARE(m_fixture->dialogs->takeShown().size(), 1);
    QCOMPARE(textOf(colour, "lblcel_0"), QStringLiteral("94,5  1,0  -5,0"));
    QCOMPARE(textOf(colour, "lbldE_0"), QStringLiteral("0,0"));
    // Row 2 was incomplete, so the sheet keeps no aim for it.
    QCOMPARE(textOf(colour, "lblcel_2"), QStringLiteral("-"));

    // Closed and opened again, the window keeps the choice and the sheet.
    colour->close();
    flushDeletions();
    colour = openColour();
    QCOMPARE(control<QComboBox>(colour, "cbowzorzec")->currentText(), QStringLiteral("arkusz wzorcowy"));
    QCOMPARE(textOf(colour, "lblcel_0"), QStringLiteral("94,5  1,0  -5,0"));
    QCOMPARE(textOf(colour, "txtL_0"), QString());
    // Switching back to FOGRA51 restores the standard aims.
    control<QComboBox>(colour, "cbowzorzec")->setCurrentIndex(0);
    QCOMPARE(textOf(colour, "lblcel_0"), QStringLiteral("95,0  1,5  -6,0"));
}

void tst_ColourWindow::theSpotColourToneValue()
{
    QWidget *colour = openColour();
    // The tone value needs the paper row plus both sets of SCTV fields; lblSCTV stays empty until
    // the last of them is filled in.
    for (const auto &[field, text] : {std::pair{"txtL_0", "95"},
                                      {"txta_0", "1,5"},
                                      {"txtb_0", "-6"},
                                      {"txtLs", "48,06"},
                                      {"txtas", "75,29"},
                                      {"txtbs", "-5,18"},
                                      {"txtLt", "70,47"},
                                      {"txtat", "36,07"}}) {
        typeInto(colour, field, text);
        QCOMPARE(textOf(colour, "lblSCTV"), QString());
    }
    typeInto(colour, "txtbt", "-9,54");
    // Without a nominal tone the deviation label stays empty.
    QCOMPARE(textsOf(colour, {"lblSCTV", "lblSCTVodch"}), (QStringList{"50,8%", ""}));
    typeInto(colour, "txtnominal", "50");
    // +0,8 = 50,8 - 50.
    QCOMPARE(textOf(colour, "lblSCTVodch"), QStringLiteral("odchyłka: +0,8"));
    // A solid equal to the paper gives no usable tone value, so both labels show "-".
    typeInto(colour, "txtLs", "95");
    typeInto(colour, "txtas", "1,5");
    typeInto(colour, "txtbs", "-6");
    QCOMPARE(textsOf(colour, {"lblSCTV", "lblSCTVodch"}), (QStringList{"-", "odchyłka: -"}));
}

void tst_ColourWindow::theReportIsSavedInCp1250AndCopied()
{
    // The scripted dialogs answer the save-file question with this path.
    ScriptedReportDialogs *reports = installScriptedReportDialogs(m_fixture->workspace);
    reports->fileName = m_fixture->folder() + "raport.txt";
    QWidget *colour = openColour();
    chooseFile(fogra51File);
    clickOn(colour, "cmdwczytaj");
    // Raising Cyan L* to 61 puts that row out of tolerance, giving 4 of 5.
    setTextOf(colour, "txtL_1", "61");
    for (const auto &[field, text] : {std::pair{"txtLs", "48,06"},
                                      {"txtas", "75,29"},
                                      {"txtbs", "-5,18"},
                                      {"txtLt", "70,47"},
                                      {"txtat", "36,07"},
                                      {"txtbt", "-9,54"},
                                      {"txtnominal", "50"}})
        setTextOf(colour, field, text);

    clickOn(colour, "cmdzachowaj");
    QCOMPARE(m_fixture->dialogs->takeShown(),
             (QList<ShownMessage>{{"Uwaga!", "Dane zapisane w pliku: " + reports->fileName, false}}));
    const QByteArray saved = m_fixture->readFile("raport.txt");
    // Lines end with a CR only, and the file adds one CR LF after the whole text.
    const QByteArray expected =
        toCp1250(u"opis:\tPróba łódź\rdata:\t12.03.2024\rmaszyna\tHeidelberg\rfarba:\tHuber\r\r\rDane\r"
                 "\r"
                 "Pomiar barwy (wzorzec: ISO 12647-2 PC1 (FOGRA51), wzór: dE00)\r"
                 "\tL*\ta*\tb*\twz. L*\twz. a*\twz. b*\tdE\tocena\r"
                 "papier\t95,00\t1,50\t-6,00\t95,0\t1,5\t-6,0\t0,0\tw tolerancji\r"
                 "Cyan\t61\t-34,90\t-52,52\t56,1\t-34,9\t-52,5\t4,4\tpoza tolerancją\r"
                 "Magenta\t48,06\t75,29\t-5,18\t48,1\t75,3\t-5,2\t0,0\tw tolerancji\r"
                 "Yellow\t88,94\t-4,04\t92,37\t88,9\t-4,0\t92,4\t0,0\tw tolerancji\r"
                 "Black\t16,00\t0,07\t-0,33\t16,0\t0,1\t-0,3\t0,0\tw tolerancji\r"
                 "Red (M+Y)\t47,99\t69,33\t45,87\t48,0\t69,3\t45,9\t0,0\t-\r"
                 "Green (C+Y)\t49,45\t-65,93\t24,34\t49,5\t-65,9\t24,3\t0,0\t-\r"
                 "Blue (C+M)\t24,74\t21,12\t-47,45\t24,7\t21,1\t-47,5\t0,0\t-\r"
                 "w tolerancji:\t4 z 5\r"
                 "SCTV\t50%\t50,8%\t+0,8\r"
                 "\r\n");
    // Comparing line by line first gives a readable failure before the exact byte comparison.
    QCOMPARE(QString::fromLatin1(saved).split(u'\r'), QString::fromLatin1(expected).split(u'\r'));
    QCOMPARE(saved, expected);
    // The last letter appears as the single CP1250 byte, not as a multi-byte UTF-8 sequence.
    QVERIFY(saved.contains("poza tolerancj\xb9"));

    QGuiApplication::clipboard()->clear();
    clickOn(colour, "cmdkopiuj");
    // The clipboard holds the same text without the final CR LF.
    QCOMPARE(toCp1250(QGuiApplication::clipboard()->text()) + "\r\n", expected);
}

void tst_ColourWindow::theChartFollowsAndCloseAllDiscardsBoth()
{
    QWidget *colour = openColour();
    clickOn(colour, "cmdwykresbarwy");
    // Without a palette the chart is a window of its own.
    QPointer<QWidget> chart;
    // The chart is found by its object name among the top-level widgets.
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName() == u"frmwykresbarwy")
            chart = top;
    QVERIFY(chart);
    QVERIFY(chart->isVisible());
    QCOMPARE(chart->windowTitle(), QStringLiteral(" Tiskal - Pomiar barwy - a*b*"));
    auto *view = control<ColourChartView>(chart, "picwykresbarwy");
    // Eight points, one for each aim; a row has no measured point until its three values are
    // filled in.
    QCOMPARE(view->data().points.size(), 8); // the aims
    QCOMPARE(view->data().points[1].measured, std::nullopt);
    setTextOf(colour, "txtL_1", "55");
    setTextOf(colour, "txta_1", "-36");
    setTextOf(colour, "txtb_1", "-50,5");
    // The measured point is the (a*, b*) pair of the typed row.
    QCOMPARE(view->data().points[1].measured, std::optional(QPointF(-36, -50.5)));
    QCOMPARE(textsOf(chart, {"cmdkopiujwykres", "cmdzapiszwykres"}), (QStringList{"&kopiuj", "&zapisz…"}));

    // "wykr&es" again brings the same chart to the front.
    clickOn(colour, "cmdwykresbarwy");
    QPointer<QWidget> colourWindow = colour;
    // closeAll destroys both the window and its chart, so both guarded pointers become null.
    m_fixture->workspace.closeAll();
    flushDeletions();
    QVERIFY(!colourWindow);
    QVERIFY(!chart);
    QCOMPARE(m_fixture->workspace.window(Calculator::Colour), nullptr);
}

QTEST_MAIN(tst_ColourWindow)
#include "tst_colourwindow.moc"
