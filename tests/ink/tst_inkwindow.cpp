/*
 * Drives the ink window through a workspace fixture. Each test opens a fresh window, then works
 * its order combo box, check boxes and entry fields by object name. It checks which fields and
 * figure labels are shown and what they read. The figures are those the calculation tests expect,
 * here recomputed on typing, on a change of order or flag, on clearing and on window activation.
 * The last test reads the report data of a window that was never shown and matches it, cell by
 * cell, against the controls.
 */
#include "ink/registration.h"
#include "report/reportdata.h"
#include "testsupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace tiskal;
using namespace tiskal::test;

namespace {

// The 18 entry fields in the same order as InkTexts: nine solids, then the overprints of pairs 1
// to 3.
const QStringList fields = {"lblCC", "lblCM", "lblCY", "lblMC", "lblMM", "lblMY", "lblYC", "lblYM", "lblYY",
                            "lbl1C", "lbl1M", "lbl1Y", "lbl2C", "lbl2M", "lbl2Y", "lbl3C", "lbl3M", "lbl3Y"};
const QStringList solids = fields.mid(0, 9);
// Trapping labels for the three pairs, then perlenie labels.
// theReportReadsTheControlsOfAHiddenWindow splits the list at 3.
const QStringList pairFigures = {"lblprzCM", "lblprzCY", "lblprzMY", "lblperCM", "lblperCY", "lblperMY"};
// Hue error labels for C, M and Y, then greyness labels, split the same way.
const QStringList colourFigures = {"lblCu", "lblMu", "lblYu", "lblCz", "lblMz", "lblYz"};
const QStringList pairCaptionLabels = {"lblpara_0", "lblpara_1", "lblpara_2"};

// Shown within the window, whether or not the window itself is on screen.
QStringList shownOf(const QWidget *window, const QStringList &names)
{
    QStringList shown;
    for (const QString &name : names) {
        if (!control(window, name)->isHidden())
            shown << name;
    }
    return shown;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Selects an order by its text. findText gives −1 for an unknown text, and setCurrentIndex(−1)
// then leaves the combo box with no selection.
void chooseOrder(const QWidget *window, const QString &order)
{
    auto *list = control<QComboBox>(window, "cmbkoldr");
    list->setCurrentIndex(list->findText(order));
}

// Fields shown for CMY without colour parameters, which is the start state.
const QStringList cmyFields = {"lblCM", "lblCY", "lblMY", "lblMM", "lblYY", "lbl1M", "lbl2Y", "lbl3Y"};

} // namespace

class tst_InkWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void startState();
    void eachOrderShowsItsFieldsAndCaptions_data();
    void eachOrderShowsItsFieldsAndCaptions();
    void typingRecomputes();
    void anotherOrderReadsOtherFields();
    void colourParametersFollowTheFlag();
    void clearingEmptiesHiddenFieldsToo();
    void typingStopsAtFourCharacters();
    void activationRecomputes();
    void closingDiscardsWhatWasTyped();
    void theReportReadsTheControlsOfAHiddenWindow();

private:
    QWidget *openInk();

    // Rebuilt in init for every test, so no window, text or dialog carries over between tests.
    std::unique_ptr<WorkspaceFixture> m_fixture;
    Workspace &workspace() { return m_fixture->workspace; }
};

// Registers the ink calculator with the fresh workspace; openInk needs this before it can open the
// window.
void tst_InkWindow::init()
{
    m_fixture = std::make_unique<WorkspaceFixture>();
    registerInk(workspace());
}

void tst_InkWindow::cleanup()
{
    // Checked before the reset, so that a test which raised any dialog message fails while the
    // messages are still held.
    QCOMPARE(m_fixture->dialogs->takeShown(), QList<ShownMessage>());
    m_fixture.reset();
}

// Opens through the workspace and then looks the window up, so the tests use the same window the
// workspace keeps.
QWidget *tst_InkWindow::openInk()
{
    workspace().open(Calculator::Ink);
    return workspace().window(Calculator::Ink);
}

void tst_InkWindow::startState()
{
    QWidget *ink = openInk();
    QCOMPARE(ink->windowTitle(), QStringLiteral("Tiskal - Parametry farb"));
    auto *orders = control<QComboBox>(ink, "cmbkoldr");
    QVERIFY(!orders->isEditable());
    QStringList entries;
    for (int i = 0; i < orders->count(); ++i)
        entries << orders->itemText(i);
    QCOMPARE(entries, (QStringList{"CMY", "CYM", "MCY", "MYC", "YCM", "YMC"}));
    QCOMPARE(orders->currentText(), QStringLiteral("CMY"));
    QCOMPARE(sorted(shownOf(ink, fields)), sorted(cmyFields));
    QCOMPARE(textsOf(ink, pairCaptionLabels), (QStringList{"C + M:", "C + Y:", "M + Y:"}));
    // All six pair figures read "-" because every field starts empty.
    QCOMPARE(textsOf(ink, pairFigures), QStringList(6, "-"));
    // Colour figures are hidden until the chkoblpar box is checked.
    QCOMPARE(shownOf(ink, colourFigures), QStringList());
    QCOMPARE(textsOf(ink, fields), QStringList(18, QString()));
    for (const char *name : {"chkoblpar", "chkdołdopl", "chkdołącz"})
        QVERIFY(!control<QCheckBox>(ink, QString::fromUtf8(name))->isChecked());
}

// Same fields and captions as the calculation test, checked here through widget visibility and
// label texts. The row tag is the order's text.
void tst_InkWindow::eachOrderShowsItsFieldsAndCaptions_data()
{
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("captions");

    QTest::newRow("CMY") << cmyFields << QStringList{"C + M:", "C + Y:", "M + Y:"};
    QTest::newRow("CYM") << QStringList{"lblCM", "lblCY", "lblYM", "lblMM",
                                        "lblYY", "lbl1M", "lbl2Y", "lbl3M"}
                         << QStringList{"C + M:", "C + Y:", "Y + M:"};
    QTest::newRow("MCY") << QStringList{"lblCY", "lblMC", "lblMY", "lblCC",
                                        "lblYY", "lbl1C", "lbl2Y", "lbl3Y"}
                         << QStringList{"M + C:", "C + Y:", "M + Y:"};
    QTest::newRow("MYC") << QStringList{"lblMC", "lblMY", "lblYC", "lblCC",
                                        "lblYY", "lbl1C", "lbl2C", "lbl3Y"}
                         << QStringList{"M + C:", "Y + C:", "M + Y:"};
    QTest::newRow("YCM") << QStringList{"lblCM", "lblYC", "lblYM", "lblMM",
                                        "lblCC", "lbl1M", "lbl2C", "lbl3M"}
                         << QStringList{"C + M:", "Y + C:", "Y + M:"};
    QTest::newRow("YMC") << QStringList{"lblMC", "lblYC", "lblYM", "lblMM",
                                        "lblCC", "lbl1C", "lbl2C", "lbl3M"}
                         << QStringList{"M + C:", "Y + C:", "Y + M:"};
}

void tst_InkWindow::eachOrderShowsItsFieldsAndCaptions()
{
    QFETCH(QStringList, shown);
    QFETCH(QStringList, captions);

    QWidget *ink = openInk();
    // Start from another order so that every row changes something.
    chooseOrder(ink, QTest::currentDataTag() == QByteArray("YMC") ? "CMY" : "YMC");
    chooseOrder(ink, QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(sorted(shownOf(ink, fields)), sorted(shown));
    QCOMPARE(textsOf(ink, pairCaptionLabels), captions);
    QCOMPARE(shownOf(ink, colourFigures), QStringList());

    // The colour parameters need all nine solids; the overprints stay as the order has them.
    auto *flag = control<QCheckBox>(ink, "chkoblpar");
    flag->setChecked(true);
    QStringList withSolids = solids;
    for (const QString &name : shown) {
        if (!solids.contains(name))
            withSolids << name;
    }
    QCOMPARE(sorted(shownOf(ink, fields)), sorted(withSolids));
    QCOMPARE(shownOf(ink, colourFigures), colourFigures);
    // Unchecking hides the extra solids again and leaves all six pair figures shown.
    flag->setChecked(false);
    QCOMPARE(sorted(shownOf(ink, fields)), sorted(shown));
    QCOMPARE(shownOf(ink, pairFigures), pairFigures);
}

void tst_InkWindow::typingRecomputes()
{
    QWidget *ink = openInk();
    QTest::keyClicks(control(ink, "lbl1M"), QStringLiteral("1,60"));
    QTest::keyClicks(control(ink, "lblCM"), QStringLiteral("0,50"));
    // Still "-", because the second solid lblMM is empty.
    QCOMPARE(textOf(ink, "lblprzCM"), QStringLiteral("-"));
    // "1,4" is the same value as "1,40", so the result is the 78,6% and 95,9% from the calculation
    // test.
    QTest::keyClicks(control(ink, "lblMM"), QStringLiteral("1,4"));
    QCOMPARE(textsOf(ink, {"lblprzCM", "lblperCM"}), (QStringList{"78,6%", "95,9%"}));
    // The other two pairs have empty fields.
    QCOMPARE(textsOf(ink, {"lblprzCY", "lblperCY", "lblprzMY", "lblperMY"}), QStringList(4, "-"));
}

void tst_InkWindow::anotherOrderReadsOtherFields()
{
    QWidget *ink = openInk();
    setTextOf(ink, "lbl1M", "1,60");
    setTextOf(ink, "lblCM", "0,50");
    setTextOf(ink, "lblMM", "1,40");
    QCOMPARE(textOf(ink, "lblprzCM"), QStringLiteral("78,6%"));
    chooseOrder(ink, "YMC");
    // Magenta now goes down first: pair 1 reads lbl1C, lblMC and lblCC, which are empty.
    QCOMPARE(textOf(ink, "lblprzCM"), QStringLiteral("-"));
    // A change of order hides fields but keeps what was typed in them.
    QCOMPARE(textOf(ink, "lbl1M"), QStringLiteral("1,60"));
    setTextOf(ink, "lbl1C", "1,60");
    setTextOf(ink, "lblMC", "0,50");
    setTextOf(ink, "lblCC", "1,40");
    QCOMPARE(textsOf(ink, {"lblprzCM", "lblperCM"}), (QStringList{"78,6%", "95,9%"}));
}

void tst_InkWindow::colourParametersFollowTheFlag()
{
    QWidget *ink = openInk();
    auto *flag = control<QCheckBox>(ink, "chkoblpar");
    flag->setChecked(true);
    // With the flag set but no densities, every colour figure shows "-".
    QCOMPARE(textsOf(ink, colourFigures), QStringList(6, "-"));
    setTextOf(ink, "lblCC", "1,30");
    setTextOf(ink, "lblCM", "0,55");
    setTextOf(ink, "lblCY", "0,20");
    QCOMPARE(textsOf(ink, {"lblCu", "lblCz"}), (QStringList{"31,8%", "15,4%"}));

    // Cleared, the flag leaves the last texts in the hidden labels.
    flag->setChecked(false);
    // With the flag cleared, this change does not reach the hidden colour labels, which keep 31,8%
    // and 15,4%.
    setTextOf(ink, "lblCC", "1,00");
    QCOMPARE(shownOf(ink, colourFigures), QStringList());
    QCOMPARE(textsOf(ink, {"lblCu", "lblCz"}), (QStringList{"31,8%", "15,4%"}));
    flag->setChecked(true);
    // Checking the flag again recomputes from the new 1,00: (0,55 − 0,20) / (1,00 − 0,20) = 43,8%,
    // and 0,20 / 1,00 = 20,0%.
    QCOMPARE(textsOf(ink, {"lblCu", "lblCz"}), (QStringList{"43,8%", "20,0%"}));
}

void tst_InkWindow::clearingEmptiesHiddenFieldsToo()
{
    QWidget *ink = openInk();
    chooseOrder(ink, "MYC");
    control<QCheckBox>(ink, "chkoblpar")->setChecked(true);
    control<QCheckBox>(ink, QStringLiteral("chkdołącz"))->setChecked(true);
    // setTextOf also fills hidden fields, so every one of the 18 holds a value before clearing.
    for (const QString &name : fields)
        setTextOf(ink, name, "1,00");
    // Equal densities give 0,0% for each pair, as in the calculation test.
    QCOMPARE(textsOf(ink, pairFigures), QStringList(6, "0,0%"));

    // Clearing empties every field, hidden or shown, and resets all figures. It leaves the order
    // and both check boxes as they were.
    QTest::mouseClick(control<QPushButton>(ink, QStringLiteral("cmdwyczyść")), Qt::LeftButton);
    QCOMPARE(textsOf(ink, fields), QStringList(18, QString()));
    QCOMPARE(textsOf(ink, pairFigures), QStringList(6, "-"));
    QCOMPARE(textsOf(ink, colourFigures), QStringList(6, "-"));
    QCOMPARE(control<QComboBox>(ink, "cmbkoldr")->currentText(), QStringLiteral("MYC"));
    QVERIFY(control<QCheckBox>(ink, "chkoblpar")->isChecked());
    QVERIFY(control<QCheckBox>(ink, QStringLiteral("chkdołącz"))->isChecked());
}

void tst_InkWindow::typingStopsAtFourCharacters()
{
    QWidget *ink = openInk();
    control<QCheckBox>(ink, "chkoblpar")->setChecked(true);
    // With the flag set, this covers the nine solids and the three CMY overprints. In each,
    // "1,505" is cut after its fourth character.
    for (const QString &name : shownOf(ink, fields)) {
        QTest::keyClicks(control(ink, name), QStringLiteral("1,505"));
        QCOMPARE(textOf(ink, name), QStringLiteral("1,50"));
    }
}

void tst_InkWindow::activationRecomputes()
{
    QWidget *ink = openInk();
    // Puts a stale text into a label, so that only a recomputation can bring back "-".
    control<QLabel>(ink, "lblprzCY")->setText("x");
    QEvent activate(QEvent::WindowActivate);
    // A WindowActivate event alone, with no edit, makes the window recompute its figures.
    QApplication::sendEvent(ink, &activate);
    QCOMPARE(textOf(ink, "lblprzCY"), QStringLiteral("-"));
}

void tst_InkWindow::closingDiscardsWhatWasTyped()
{
    QPointer<QWidget> ink = openInk();
    chooseOrder(ink, "YCM");
    control<QCheckBox>(ink, "chkoblpar")->setChecked(true);
    setTextOf(ink, "lblCC", "1,30");
    ink->close();
    // Close leads to a deferred deletion. Once deletions are flushed, the QPointer going null
    // shows that the window was destroyed.
    flushDeletions();
    QVERIFY(ink.isNull());
    // A new window starts at CMY, with the flag cleared and every field empty, whatever the closed
    // one held.
    ink = openInk();
    QCOMPARE(control<QComboBox>(ink, "cmbkoldr")->currentText(), QStringLiteral("CMY"));
    QVERIFY(!control<QCheckBox>(ink, "chkoblpar")->isChecked());
    QCOMPARE(textsOf(ink, fields), QStringList(18, QString()));
    QCOMPARE(sorted(shownOf(ink, fields)), sorted(cmyFields));
}

void tst_InkWindow::theReportReadsTheControlsOfAHiddenWindow()
{
    // ensure creates the window without showing it, so the report has to work from hidden
    // controls.
    QWidget *ink = workspace().ensure(Calculator::Ink);
    QVERIFY(!ink->isVisible());
    chooseOrder(ink, "CYM");
    for (qsizetype i = 0; i < fields.size(); ++i)
        setTextOf(ink, fields.at(i), QString::number(i + 1));
    control<QCheckBox>(ink, QStringLiteral("chkdołącz"))->setChecked(true);

    const InkReportData data = dynamic_cast<InkReportSource *>(ink)->inkReportData();
    QCOMPARE(data.printOrder, QStringLiteral("CYM"));
    QStringList cellTexts;
    QStringList shown;
    // The grids are walked solids first, then overprints, row by row and filter by filter. This
    // matches the order of fields, so cell k belongs to fields.at(k).
    for (const auto &grid : {data.solids, data.overprints}) {
        for (std::size_t row = 0; row < 3; ++row) {
            for (std::size_t filter = 0; filter < 3; ++filter) {
                cellTexts << grid[row][filter].text;
                if (grid[row][filter].visible)
                    shown << fields.at(cellTexts.size() - 1);
            }
        }
    }
    QCOMPARE(cellTexts, textsOf(ink, fields));
    QCOMPARE(sorted(shown),
             sorted(QStringList{"lblCM", "lblCY", "lblYM", "lblMM", "lblYY", "lbl1M", "lbl2Y", "lbl3M"}));
    QCOMPARE(QStringList(data.pairCaptions.begin(), data.pairCaptions.end()),
             textsOf(ink, pairCaptionLabels));
    QCOMPARE(QStringList(data.trapping.begin(), data.trapping.end()), textsOf(ink, pairFigures.mid(0, 3)));
    QCOMPARE(QStringList(data.perlenie.begin(), data.perlenie.end()), textsOf(ink, pairFigures.mid(3, 3)));
    QCOMPARE(QStringList(data.hueError.begin(), data.hueError.end()), textsOf(ink, colourFigures.mid(0, 3)));
    QCOMPARE(QStringList(data.greyness.begin(), data.greyness.end()), textsOf(ink, colourFigures.mid(3, 3)));
    QVERIFY(!data.colourParameters);
    // Taken from chkdołącz, which the test checked. chkoblpar stayed unchecked.
    QVERIFY(data.includeTone);
}

TISKAL_TEST_CLASS(tst_InkWindow)
#include "tst_inkwindow.moc"
