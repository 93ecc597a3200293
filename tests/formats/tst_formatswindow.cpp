/*
 * GUI tests of the frmformaty window, which computes how many pieces of a final format fit on a
 * sheet chosen from A/B series options or typed as a custom size. init gives each test a fresh
 * WorkspaceFixture with the formats registered and the window created; cleanup fails any test that
 * left a shown message box untaken. Tests drive the window through named controls, using setText,
 * click, combo indexes and window activation, then read the result labels, the sheet size
 * (arkuszSz/arkuszWs) and the LayoutView drawing. noValue is the text a cleared result shows.
 */
#include "formats/formatswidgets.h"
#include "formats/formatswindow.h"
#include "formats/layoutpainter.h"
#include "formats/registration.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace tiskal;
using namespace tiskal::test;

namespace {

// A sheet option's caption turns this colour when the option is selected; onlySelectedOption
// checks that the two agree.
const QColor blue(0, 0, 255);
// lbljakuł shows `one` for the default A4 piece on A4 and `two` after the folding change in
// aHiddenLongToLongNoLongerCounts.
const QString one = QStringLiteral("dłuższym bokiem do dłuższego");
const QString two = QStringLiteral("dłuższym bokiem do krótszego");

// Returns 19 names: lblformA_i and lblformB_i for i = 0..8, interleaved, then the custom sheet
// lblformW.
QStringList sheetOptionNames()
{
    QStringList names;
    for (int i = 0; i < 9; ++i)
        names << QStringLiteral("lblformA_%1").arg(i) << QStringLiteral("lblformB_%1").arg(i);
    return names << QStringLiteral("lblformW");
}

} // namespace

class tst_FormatsWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void opensFromThePalette();
    void loadShowsOneA4PieceOnA4();
    void reopeningStartsAgainFromTheDefaults();
    void theStartDrawingIsOnePieceFillingTheArea();
    void checkBoxRules_data();
    void checkBoxRules();
    void aHiddenLongToLongNoLongerCounts();
    void customChoiceNormalisesTheBoxes_data();
    void customChoiceNormalisesTheBoxes();
    void focusingACustomBoxChoosesTheCustomSheet();
    void aCustomBoxWithoutANumberClearsUntilASheetIsChosen();
    void badInputEndsInNoResultOrTheWarning_data();
    void badInputEndsInNoResultOrTheWarning();
    void theUntrimmedSeries_data();
    void theUntrimmedSeries();
    void nearestFormat_data();
    void nearestFormat();
    void marginsShowTheStripsAndASeriesChoiceResetsTheArea();
    void twoLineLeftoversShowAsTwoLines();
    void activationRecomputes();
    void longResultsKeepTheWindowSize();
    void bleedAndGutterBoxesRecompute();
    void bleedAndGutterBoxesBehaveLikeTheFinalFormat();
    void nearestFormatCountsTheBleed();
    void bleedAndGutterFitTheWindow();

private:
    // Every lookup goes through the current m_window, so after the window is reopened m_window
    // must be replaced before controls are looked up again.
    template<class T = QWidget>
    T *control(const QString &name) const
    {
        return test::control<T>(m_window, QString(name));
    }
    QString text(const QString &label) const { return control<QLabel>(label)->text(); }
    // Reads the WindowText role of the option's own palette, which is where the selection colour
    // is checked.
    QColor captionColour(const QString &option) const
    {
        return control<QRadioButton>(option)->palette().color(QPalette::WindowText);
    }
    /// The one sheet option that is selected and blue, or "" when none is selected.
    QString onlySelectedOption() const;
    void showActive();
    void setText(const QString &box, const QString &value) { control<QLineEdit>(box)->setText(value); }
    void click(const QString &button) { control<QAbstractButton>(button)->click(); }

    // The fixture owns the workspace and its dialogs. m_window is a non-owning pointer into that
    // workspace.
    std::unique_ptr<WorkspaceFixture> m_fixture;
    frmformaty *m_window = nullptr;
};

void tst_FormatsWindow::init()
{
    // The formats are registered in the fresh workspace before ensureAs asks it for the
    // Calculator::Formats window as a frmformaty. QVERIFY fails the test if no window comes back.
    m_fixture = std::make_unique<WorkspaceFixture>();
    registerFormats(m_fixture->workspace);
    m_window = m_fixture->workspace.ensureAs<frmformaty>(Calculator::Formats);
    QVERIFY(m_window);
}

void tst_FormatsWindow::cleanup()
{
    // Any message box that a test did not take was unexpected.
    QCOMPARE(m_fixture->dialogs->takeShown(), QList<ShownMessage>());
    // Resetting the fixture destroys the workspace, so the window pointer is cleared with it.
    m_fixture.reset();
    m_window = nullptr;
}

// Returns "?" when some option's checked state disagrees with its blue caption, or when more than
// one option is checked. Since "?" is no option name, any comparison with an expected name then
// fails.
QString tst_FormatsWindow::onlySelectedOption() const
{
    QString selected;
    for (const QString &name : sheetOptionNames()) {
        const bool checked = control<QRadioButton>(name)->isChecked();
        if (checked != (captionColour(name) == blue)) {
            // Checked and blue differ at this point, so blue is printed as !checked.
            qWarning("%s: selected %d, but blue %d", qPrintable(name), checked, !checked);
            return QStringLiteral("?");
        }
        if (checked) {
            if (!selected.isEmpty())
                return QStringLiteral("?");
            selected = name;
        }
    }
    return selected;
}

void tst_FormatsWindow::showActive()
{
    // Opening alone does not wait; the test then waits for activation, which is when the window
    // recomputes.
    m_fixture->workspace.open(Calculator::Formats);
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

void tst_FormatsWindow::opensFromThePalette()
{
    m_fixture->workspace.open(Calculator::Formats);
    QCOMPARE(m_fixture->workspace.window(Calculator::Formats), m_window);
    QVERIFY(m_window->isVisible());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Tiskal - Formaty papieru"));
    // Equal minimum and maximum sizes make the window fixed-size, and it also has no maximize
    // button.
    QVERIFY(!(m_window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
}

void tst_FormatsWindow::loadShowsOneA4PieceOnA4()
{
    QCOMPARE(onlySelectedOption(), QStringLiteral("lblformA_4"));
    QCOMPARE(control<QRadioButton>("lblformA_4")->text(), QStringLiteral("A4     210 × 297"));
    QCOMPARE(control<QRadioButton>("lblformA_7")->text(), QStringLiteral("A7      74 × 105"));
    QCOMPARE(control<QRadioButton>("lblformB_0")->text(), QStringLiteral("B0   1000 × 1400"));
    QCOMPARE(m_window->arkuszSz(), 210.0);
    QCOMPARE(m_window->arkuszWs(), 297.0);
    QVERIFY(!control<QCheckBox>("Check1")->isChecked());

    auto *folding = control<QComboBox>("cboskładka");
    // Nine foldings, with "plano" (index 0) selected at start. The other tests use index 3 and
    // index 5 as foldings.
    QCOMPARE(folding->count(), 9);
    QCOMPARE(folding->currentText(), QStringLiteral("plano"));
    const QList<std::pair<const char *, const char *>> boxes = {
        {"txtformatsz", "210"}, {"txtformatws", "297"}, {"txtwłsz", "210"},
        {"txtwłws", "297"},     {"txtmargsz", "0"},     {"txtmargws", "0"}};
    for (const auto &[box, expected] : boxes)
        QCOMPARE(control<QLineEdit>(box)->text(), QString::fromUtf8(expected));

    QCOMPARE(text("lbluższ"), QStringLiteral("210"));
    QCOMPARE(text("lblużws"), QStringLiteral("297"));
    // Each number in the area text is preceded by a blank, as in " 210 ×  297".
    QCOMPARE(text("lblpowuż"), QStringLiteral(" 210 ×  297"));
    QCOMPARE(text("lblileb"), QStringLiteral("1"));
    QCOMPARE(text("lblilea"), QStringLiteral("1"));
    QCOMPARE(text("lblile"), QStringLiteral("1"));
    QCOMPARE(text("lblzosta"), QStringLiteral("0"));
    QCOMPARE(text("lblzostb"), QStringLiteral("0"));
    QCOMPARE(text("lblodpad"), QStringLiteral("0,0"));
    QCOMPARE(text("lbldod"), QStringLiteral("plus  0 ×  0 =  0"));
    QCOMPARE(text("lbljakuł"), one);
    QVERIFY(control("Label1")->isHidden());
    QVERIFY(control("Shape5")->isHidden());
    QVERIFY(control("Shape6")->isHidden());

    // All three check boxes start unchecked and enabled.
    for (const char *name : {"chkwł2", "chkwł", "chkkier"}) {
        auto *box = control<QCheckBox>(name);
        QVERIFY(!box->isChecked());
        QVERIFY(box->isEnabled());
    }
    QCOMPARE(control<QCheckBox>("chkwł")->text(), QStringLiteral("krótszy bok do dłuższego"));
    QVERIFY(!control("chkwł2")->isHidden());

    // The first activation computes the same again.
    showActive();
    QCOMPARE(onlySelectedOption(), QStringLiteral("lblformA_4"));
    QCOMPARE(text("lblile"), QStringLiteral("1"));
    QCOMPARE(text("lblpowuż"), QStringLiteral(" 210 ×  297"));
}

void tst_FormatsWindow::reopeningStartsAgainFromTheDefaults()
{
    showActive();
    // The sheet, the untrimmed-series check and a margin are all changed, so the reopened window
    // must show that none of them carried over.
    click("lblformB_1");
    click("Check1");
    setText("txtmargsz", QStringLiteral("5"));
    m_window->close();
    // Closing deletes the window. Once pending deletions are flushed, the workspace no longer
    // holds it.
    flushDeletions();
    QCOMPARE(m_fixture->workspace.window(Calculator::Formats), nullptr);

    m_fixture->workspace.open(Calculator::Formats);
    // The old pointer refers to a deleted widget, so the new window is fetched before any control
    // is looked up.
    m_window = qobject_cast<frmformaty *>(m_fixture->workspace.window(Calculator::Formats));
    QVERIFY(m_window);
    QCOMPARE(onlySelectedOption(), QStringLiteral("lblformA_4"));
    QVERIFY(!control<QCheckBox>("Check1")->isChecked());
    QCOMPARE(control<QLineEdit>("txtmargsz")->text(), QStringLiteral("0"));
    QCOMPARE(text("lblpowuż"), QStringLiteral(" 210 ×  297"));
}

void tst_FormatsWindow::theStartDrawingIsOnePieceFillingTheArea()
{
    showActive();
    auto *area = control<LayoutView>("pic1");
    // 2829 × 2000 twips, with the pixel for the piece's far outline.
    QCOMPARE(area->size(), QSize(190, 134));
    // boxAt(1, 1) is the first piece, covering all 2829 × 2000 twips.
    QCOMPARE(area->pieces().main.boxAt(1, 1), QRectF(0, 0, 2829, 2000));
    const QImage image = area->grab().toImage();
    QCOMPARE(image.pixelColor(0, 0), QColor(pieceOutline));
    QCOMPARE(image.pixelColor(189, 133), QColor(pieceOutline));
    QCOMPARE(image.pixelColor(95, 67), pieceFill);
}

void tst_FormatsWindow::checkBoxRules_data()
{
    QTest::addColumn<int>("folding");
    QTest::addColumn<QStringList>("clicks");
    // foldingAfter is a combo index applied after the clicks. Other data columns give the expected
    // checked state of chkwł2, chkwł and chkkier, whether chkkier can still be changed, and
    // chkwł's caption.
    QTest::addColumn<int>("foldingAfter"); // -1: unchanged
    QTest::addColumn<bool>("longToLong");
    QTest::addColumn<bool>("matched");
    QTest::addColumn<bool>("oneDirection");
    QTest::addColumn<bool>("oneDirectionFree");
    QTest::addColumn<QString>("matchedCaption");

    // In plano, chkwł2 and chkwł exclude each other, and checking either one forces chkkier on and
    // disables it. In a folding, chkwł carries the grain caption and forces chkkier alone.
    const QString shorter = QStringLiteral("krótszy bok do dłuższego");
    const QString grain = QStringLiteral("włókna odpowiednio");
    QTest::newRow("plano: dłuższy bok do dłuższego forces one direction")
        << 0 << QStringList{"chkwł2"} << -1 << true << false << true << false << shorter;
    QTest::newRow("plano: krótszy bok do dłuższego forces one direction")
        << 0 << QStringList{"chkwł"} << -1 << false << true << true << false << shorter;
    QTest::newRow("plano: krótszy bok unchecks dłuższy bok")
        << 0 << QStringList{"chkwł2", "chkwł"} << -1 << false << true << true << false << shorter;
    QTest::newRow("plano: dłuższy bok unchecks krótszy bok")
        << 0 << QStringList{"chkwł", "chkwł2"} << -1 << true << false << true << false << shorter;
    QTest::newRow("plano: unchecking the forced orientation frees one direction")
        << 0 << QStringList{"chkwł2", "chkwł2"} << -1 << false << false << false << true << shorter;
    QTest::newRow("one direction alone stays free")
        << 0 << QStringList{"chkkier"} << -1 << false << false << true << true << shorter;
    QTest::newRow("folded: włókna odpowiednio forces one direction")
        << 3 << QStringList{"chkwł"} << -1 << false << true << true << false << grain;
    QTest::newRow("folded: unchecking włókna odpowiednio frees one direction")
        << 3 << QStringList{"chkwł", "chkwł"} << -1 << false << false << false << true << grain;
    QTest::newRow("a new folding changes no check box")
        << 0 << QStringList{"chkwł2"} << 3 << true << false << true << false << grain;
}

void tst_FormatsWindow::checkBoxRules()
{
    QFETCH(int, folding);
    QFETCH(QStringList, clicks);
    QFETCH(int, foldingAfter);
    QFETCH(bool, longToLong);
    QFETCH(bool, matched);
    QFETCH(bool, oneDirection);
    QFETCH(bool, oneDirectionFree);
    QFETCH(QString, matchedCaption);

    auto *list = control<QComboBox>("cboskładka");
    // The folding is set before the clicks so that the clicks meet that folding's rules.
    list->setCurrentIndex(folding);
    for (const QString &box : clicks)
        click(box);
    if (foldingAfter >= 0)
        list->setCurrentIndex(foldingAfter);

    QCOMPARE(control<QCheckBox>("chkwł2")->isChecked(), longToLong);
    QCOMPARE(control<QCheckBox>("chkwł")->isChecked(), matched);
    QCOMPARE(control<QCheckBox>("chkkier")->isChecked(), oneDirection);
    QCOMPARE(control<QCheckBox>("chkkier")->isEnabled(), oneDirectionFree);
    QCOMPARE(control<QCheckBox>("chkwł")->text(), matchedCaption);
    // chkwł2 is shown only for folding index 0 (plano), whatever its checked state.
    QCOMPARE(control("chkwł2")->isHidden(), list->currentIndex() != 0);
}

void tst_FormatsWindow::aHiddenLongToLongNoLongerCounts()
{
    click("lblformB_1");
    click("chkwł2");
    QCOMPARE(text("lbljakuł"), one);
    // B1 with the long side forced to the long side holds 9 pieces.
    QCOMPARE(text("lblile"), QStringLiteral("9"));
    // "8" makes the piece 420 × 594: forced long side to long side it would be 1 on B1, free 2.
    control<QComboBox>("cboskładka")->setCurrentIndex(3);
    // chkwł2 keeps its check while hidden, and chkkier stays checked and disabled, yet the count
    // becomes the free 2 shown below.
    QVERIFY(control<QCheckBox>("chkwł2")->isChecked());
    QVERIFY(control<QCheckBox>("chkkier")->isChecked());
    QVERIFY(!control<QCheckBox>("chkkier")->isEnabled());
    QCOMPARE(text("lbljakuł"), two);
    QCOMPARE(text("lblile"), QStringLiteral("2"));
}

void tst_FormatsWindow::customChoiceNormalisesTheBoxes_data()
{
    // The typed custom sides, the box texts after lblformW is chosen, and the resulting short and
    // long sheet sides.
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("firstAfter");
    QTest::addColumn<QString>("secondAfter");
    QTest::addColumn<double>("sheetShort");
    QTest::addColumn<double>("sheetLong");

    // On choosing the custom sheet, the shorter side moves to txtwłsz. The longer side is rounded
    // to whole millimetres, so 297,4 becomes 297 and 297,6 becomes 298. 299,6 rounds to 300 and
    // makes a square sheet.
    QTest::newRow("the long side typed first is swapped") << "297"
                                                          << "210"
                                                          << "210"
                                                          << "297" << 210.0 << 297.0;
    QTest::newRow("the long side is made whole, the short keeps its fraction") << "210,5"
                                                                               << "297,4"
                                                                               << "210,5"
                                                                               << "297" << 210.5 << 297.0;
    QTest::newRow("300 and 299,6 make a square sheet") << "300"
                                                       << "299,6"
                                                       << "300"
                                                       << "300" << 300.0 << 300.0;
    QTest::newRow("a fractional long side typed first is made whole when swapped") << "297,6"
                                                                                   << "210"
                                                                                   << "210"
                                                                                   << "298" << 210.0 << 298.0;
    QTest::newRow("trailing zeros are dropped") << "210,50"
                                                << "297"
                                                << "210,5"
                                                << "297" << 210.5 << 297.0;
}

void tst_FormatsWindow::customChoiceNormalisesTheBoxes()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, firstAfter);
    QFETCH(QString, secondAfter);
    QFETCH(double, sheetShort);
    QFETCH(double, sheetLong);

    setText("txtwłsz", first);
    setText("txtwłws", second);
    click("lblformW");
    QCOMPARE(onlySelectedOption(), QStringLiteral("lblformW"));
    QCOMPARE(control<QLineEdit>("txtwłsz")->text(), firstAfter);
    QCOMPARE(control<QLineEdit>("txtwłws")->text(), secondAfter);
    QCOMPARE(m_window->arkuszSz(), sheetShort);
    QCOMPARE(m_window->arkuszWs(), sheetLong);
    // blankPrefixed builds the expected area text from the sides, as in " 210 ×  297".
    QCOMPARE(text("lblpowuż"), blankPrefixed(sheetShort) + QStringLiteral(" × ") + blankPrefixed(sheetLong));
}

void tst_FormatsWindow::focusingACustomBoxChoosesTheCustomSheet()
{
    showActive();
    // The sides are typed the wrong way round, before the custom option is chosen.
    setText("txtwłsz", QStringLiteral("297"));
    setText("txtwłws", QStringLiteral("210"));
    auto *box = control<QLineEdit>("txtwłws");
    // Focusing a custom box alone selects lblformW and swaps the sides into order.
    box->setFocus();
    QVERIFY(box->hasFocus());
    QCOMPARE(onlySelectedOption(), QStringLiteral("lblformW"));
    QCOMPARE(control<QLineEdit>("txtwłsz")->text(), QStringLiteral("210"));
    QCOMPARE(box->text(), QStringLiteral("297"));
    QCOMPARE(m_window->arkuszSz(), 210.0);
    QCOMPARE(m_window->arkuszWs(), 297.0);
    // QTRY_COMPARE retries while processing events, so a selection made after the focus change is
    // still seen.
    QTRY_COMPARE(box->selectedText(), QStringLiteral("297"));

    // Typing into the box changes the sheet at once.
    QTest::keyClicks(box, QStringLiteral("500"));
    QCOMPARE(m_window->arkuszSz(), 210.0);
    QCOMPARE(m_window->arkuszWs(), 500.0);
    QCOMPARE(text("lblpowuż"), QStringLiteral(" 210 ×  500"));
}

void tst_FormatsWindow::aCustomBoxWithoutANumberClearsUntilASheetIsChosen()
{
    click("lblformW");
    // "2a" is no number, so the custom sheet becomes 0 × 0 and every result clears.
    setText("txtwłsz", QStringLiteral("2a"));
    QCOMPARE(m_window->arkuszSz(), 0.0);
    QCOMPARE(m_window->arkuszWs(), 0.0);
    QCOMPARE(text("lblile"), noValue);
    QCOMPARE(text("lblpowuż"), noValue);
    // Other changes recompute with the 0 × 0 sheet: still nothing.
    setText("txtformatsz", QStringLiteral("100"));
    // The piece box still updates its label, but a 0 × 0 sheet keeps the count empty.
    QCOMPARE(text("lbluższ"), QStringLiteral("100"));
    QCOMPARE(text("lblile"), noValue);

    setText("txtwłsz", QStringLiteral("210"));
    QCOMPARE(text("lblpowuż"), QStringLiteral(" 210 ×  297"));
    // A valid short side restores the 210 × 297 sheet, which holds 2 of the 100-wide pieces typed
    // before.
    QCOMPARE(text("lblile"), QStringLiteral("2"));
    setText("txtwłws", QString());
    QCOMPARE(text("lblile"), noValue);
    // Choosing a series sheet replaces the broken custom one: A3 is 297 × 420.
    click("lblformA_3");
    QCOMPARE(text("lblpowuż"), QStringLiteral(" 297 ×  420"));
}

void tst_FormatsWindow::badInputEndsInNoResultOrTheWarning_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("value");
    // total is the expected count text (noValue when cleared), and warning says whether Label1 is
    // shown.
    QTest::addColumn<QString>("total");
    QTest::addColumn<bool>("warning");

    const QString none = noValue;
    QTest::newRow("an empty custom box") << "txtwłws"
                                         << "" << none << false;
    QTest::newRow("letters in a custom box") << "txtwłsz"
                                             << "abc" << none << false;
    QTest::newRow("a negative custom side") << "txtwłsz"
                                            << "-5" << none << false;
    QTest::newRow("a custom side of 0") << "txtwłws"
                                        << "0" << none << false;
    // A custom side of 9 is refused just like 0, clearing the results without a warning.
    QTest::newRow("a custom side of 9") << "txtwłsz"
                                        << "9" << none << false;
    QTest::newRow("a custom sheet smaller than the piece") << "txtwłsz"
                                                           << "100" << none << true;
    QTest::newRow("letters in a margin") << "txtmargsz"
                                         << "x" << none << false;
    QTest::newRow("a negative margin") << "txtmargws"
                                       << "-1" << none << false;
    QTest::newRow("a margin as large as the sheet") << "txtmargsz"
                                                    << "210" << none << false;
    // An empty margin is taken as 0, so the A4 piece still fits once on A4.
    QTest::newRow("an empty margin counts as 0") << "txtmargws"
                                                 << ""
                                                 << "1" << false;
    // With the default A4 piece on A4, any margin leaves less than 210 × 297 of room, so the count
    // clears and the warning shows.
    QTest::newRow("a margin that leaves too little room") << "txtmargsz"
                                                          << "1" << none << true;
    QTest::newRow("a final format larger than the sheet") << "txtformatsz"
                                                          << "9999" << none << true;
    // An empty or non-numeric final format is not an error: the previous piece stays and the count
    // remains 1.
    QTest::newRow("an empty final format keeps the last piece") << "txtformatws"
                                                                << ""
                                                                << "1" << false;
    QTest::newRow("letters in the final format keep the last piece") << "txtformatsz"
                                                                     << "x"
                                                                     << "1" << false;
    QTest::newRow("a final format of 0") << "txtformatsz"
                                         << "0" << none << false;
    QTest::newRow("a negative final format") << "txtformatsz"
                                             << "-210" << none << false;
}

void tst_FormatsWindow::badInputEndsInNoResultOrTheWarning()
{
    QFETCH(QString, box);
    QFETCH(QString, value);
    QFETCH(QString, total);
    QFETCH(bool, warning);

    setText(box, value);
    QCOMPARE(text("lblile"), total);
    QCOMPARE(!control("Label1")->isHidden(), warning);
    // A cleared count must bring every other result label to noValue and leave the drawing without
    // pieces.
    if (total == noValue) {
        for (const char *result :
             {"lblpowuż", "lblilea", "lblileb", "lblzosta", "lblzostb", "lblodpad", "lbldod", "lbljakuł"})
            QCOMPARE(text(QString::fromUtf8(result)), noValue);
        QVERIFY(control<LayoutView>("pic1")->pieces().isEmpty());
    }
}

void tst_FormatsWindow::theUntrimmedSeries_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<double>("sheetShort");
    QTest::addColumn<double>("sheetLong");

    // Check1 switches the series to untrimmed sizes. Only an A option's sheet follows the table
    // (A4 becomes 215 × 305). B1 and the custom sheet keep their sizes, and unchecking restores
    // the sizes read before.
    QTest::newRow("with A4 selected the sheet follows the table") << "lblformA_4" << 215.0 << 305.0;
    QTest::newRow("with B1 selected only the captions change") << "lblformB_1" << 700.0 << 1000.0;
    QTest::newRow("with the custom sheet only the captions change") << "lblformW" << 210.0 << 297.0;
}

void tst_FormatsWindow::theUntrimmedSeries()
{
    QFETCH(QString, option);
    QFETCH(double, sheetShort);
    QFETCH(double, sheetLong);

    click(option);
    const double netShort = m_window->arkuszSz();
    const double netLong = m_window->arkuszWs();
    click("Check1");
    QCOMPARE(control<QRadioButton>("lblformA_4")->text(), QStringLiteral("A4     215 × 305"));
    QCOMPARE(control<QRadioButton>("lblformA_0")->text(), QStringLiteral("A0     860 × 1220"));
    QCOMPARE(control<QRadioButton>("lblformA_8")->text(), QStringLiteral("A8      53 × 76"));
    QCOMPARE(control<QRadioButton>("lblformB_1")->text(), QStringLiteral("B1     700 × 1000"));
    QCOMPARE(onlySelectedOption(), option);
    QCOMPARE(m_window->arkuszSz(), sheetShort);
    QCOMPARE(m_window->arkuszWs(), sheetLong);
    QCOMPARE(text("lblpowuż"), blankPrefixed(sheetShort) + QStringLiteral(" × ") + blankPrefixed(sheetLong));

    click("Check1");
    QCOMPARE(control<QRadioButton>("lblformA_4")->text(), QStringLiteral("A4     210 × 297"));
    QCOMPARE(m_window->arkuszSz(), netShort);
    QCOMPARE(m_window->arkuszWs(), netLong);
}

void tst_FormatsWindow::nearestFormat_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("folding");
    QTest::addColumn<bool>("grossA");
    // Command1 searches for a series sheet. chosen is empty when the search ends in a message box
    // instead, and messageTitle names that box.
    QTest::addColumn<QString>("chosen"); // "" when a message ends the search
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("messageTitle");

    const QString none;
    QTest::newRow("an A4 page takes A4") << "210"
                                         << "297" << 0 << false << "lblformA_4"
                                         << " 210 ×  297" << none;
    // Folding 3 makes the A4 piece 420 × 594, which is A2; with Check1 it is the untrimmed A2, 430
    // × 610. Folding 5 makes 594 × 841, which is A1.
    QTest::newRow("A4 folded as 8 takes A2") << "210"
                                             << "297" << 3 << false << "lblformA_2"
                                             << " 420 ×  594" << none;
    QTest::newRow("A4 folded as 8 takes the untrimmed A2") << "210"
                                                           << "297" << 3 << true << "lblformA_2"
                                                           << " 430 ×  610" << none;
    QTest::newRow("A4 folded as 16 takes A1") << "210"
                                              << "297" << 5 << false << "lblformA_1"
                                              << " 594 ×  841" << none;
    // Pieces too large for every A sheet fall to B0, 1000 × 1400. A width over 1000 or a length
    // over 1400 fits no option and brings up the "Przesadziłeś" box.
    QTest::newRow("1000 × 1001 takes B0") << "1000"
                                          << "1001" << 0 << false << "lblformB_0"
                                          << " 1000 ×  1400" << none;
    QTest::newRow("300 × 1200 takes B0") << "300"
                                         << "1200" << 0 << false << "lblformB_0"
                                         << " 1000 ×  1400" << none;
    QTest::newRow("1001 × 1100 is too wide") << "1001"
                                             << "1100" << 0 << false << none << none << "Przesadziłeś";
    QTest::newRow("300 × 1500 is too long") << "300"
                                            << "1500" << 0 << false << none << none << "Przesadziłeś";
    QTest::newRow("a negative final format is a bad piece")
        << "-210"
        << "297" << 0 << false << none << none << "Coś nie gra";
}

void tst_FormatsWindow::nearestFormat()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, folding);
    QFETCH(bool, grossA);
    QFETCH(QString, chosen);
    QFETCH(QString, area);
    QFETCH(QString, messageTitle);

    if (grossA)
        click("Check1");
    control<QComboBox>("cboskładka")->setCurrentIndex(folding);
    setText("txtformatsz", first);
    setText("txtformatws", second);
    // The sheet and the count are recorded before the search, to show that a refused search leaves
    // both unchanged.
    const double sheetShort = m_window->arkuszSz();
    const QString shownTotal = text("lblile");

    click("Command1");
    QCOMPARE(onlySelectedOption(), chosen);
    if (messageTitle.isEmpty()) {
        QCOMPARE(text("lblpowuż"), area);
        return;
    }
    // Taking the shown box here keeps cleanup from failing on it.
    const QList<ShownMessage> shown = m_fixture->dialogs->takeShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).title, messageTitle);
    QCOMPARE(shown.at(0).text,
             messageTitle == QStringLiteral("Przesadziłeś")
                 ? QStringLiteral("No,no, z takim wielkim formatem to będziesz mieć kłopoty")
                 : QStringLiteral("Zły format użytku"));
    // The sheet and the results stay those of the last computation.
    QCOMPARE(m_window->arkuszSz(), sheetShort);
    QCOMPARE(text("lblile"), shownTotal);
}

void tst_FormatsWindow::marginsShowTheStripsAndASeriesChoiceResetsTheArea()
{
    auto *area = control<LayoutView>("pic1");
    // A 21 mm short-side margin shows the Shape6 strip and scales the area's height: 2000 × (210 −
    // 21) / 210 = 1800 twips.
    setText("txtmargsz", QStringLiteral("21"));
    QVERIFY(!control("Shape6")->isHidden());
    QVERIFY(control("Shape5")->isHidden());
    QCOMPARE(area->size(), QSize(twipsToPixel(2829) + 1, twipsToPixel(1800) + 1));
    QCOMPARE(control("Shape6")->width(), area->width() - 1);
    // A 29,7 mm long-side margin also shows Shape5 and shortens the width: 2829 × (297 − 29,7) /
    // 297 ≈ 2546 twips, the size checked below.
    setText("txtmargws", QStringLiteral("29,7"));
    QVERIFY(!control("Shape6")->isHidden());
    QVERIFY(!control("Shape5")->isHidden());

    // A margin that is no number clears the results only: the area keeps its size...
    setText("txtmargws", QStringLiteral("x"));
    QCOMPARE(text("lblile"), noValue);
    QCOMPARE(area->size(), QSize(twipsToPixel(2546) + 1, twipsToPixel(1800) + 1));
    // ...until a series choice resets it.
    click("lblformB_1");
    QCOMPARE(text("lblile"), noValue);
    // The B1 choice resizes the area to 2828 × 2000 twips even though the invalid margin keeps the
    // results cleared.
    QCOMPARE(area->size(), QSize(twipsToPixel(2828) + 1, twipsToPixel(2000) + 1));
}

void tst_FormatsWindow::twoLineLeftoversShowAsTwoLines()
{
    showActive();
    setText("txtwłsz", QStringLiteral("300"));
    setText("txtwłws", QStringLiteral("600"));
    click("lblformW");
    setText("txtformatsz", QStringLiteral("100"));
    setText("txtformatws", QStringLiteral("250"));
    // Each leftover label holds two lines joined by "\r", so its size hint must be two text lines
    // tall.
    QCOMPARE(text("lblzostb"), QStringLiteral("0\r(100)"));
    QCOMPARE(text("lblzosta"), QStringLiteral("0\r(50)"));

    auto *leftover = control<QLabel>("lblzostb");
    const int line = leftover->fontMetrics().height();
    QCOMPARE(leftover->sizeHint().height(), 2 * line);
    QVERIFY(leftover->height() >= 2 * line);
    // Both lines are painted: there is text in the upper and in the lower half.
    const QImage image = leftover->grab().toImage();
    const auto inked = [&image](int fromY, int toY) {
        for (int y = fromY; y < toY; ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // A pixel counts as ink when its lightness is below 100. Both the upper and the
                // lower half must contain some.
                if (image.pixelColor(x, y).lightness() < 100)
                    return true;
            }
        }
        return false;
    };
    const int middle = image.height() / 2;
    QVERIFY(inked(0, middle));
    QVERIFY(inked(middle, image.height()));
}

void tst_FormatsWindow::activationRecomputes()
{
    showActive();
    // A 9999 mm final format fits no sheet, which shows the warning.
    setText("txtformatsz", QStringLiteral("9999"));
    QVERIFY(!control("Label1")->isHidden());
    // A custom box without a number clears the results but leaves the warning shown.
    setText("txtwłsz", QStringLiteral("x"));
    QCOMPARE(text("lblile"), noValue);
    QVERIFY(!control("Label1")->isHidden());

    // Activating another window and then this one again triggers the recomputation on activation.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    // The recomputation on activation finds the 0 × 0 sheet and clears everything.
    QVERIFY(control("Label1")->isHidden());
}

void tst_FormatsWindow::longResultsKeepTheWindowSize()
{
    showActive();
    const QSize size = m_window->size();
    setText("txtwłsz", QStringLiteral("9999"));
    setText("txtwłws", QStringLiteral("9999"));
    // A 9999 × 9999 sheet with 10,5 mm margins leaves 9988.5 × 9988.5, and 10 × 10 pieces give 998
    // × 998 = 996004.
    setText("txtmargsz", QStringLiteral("10,5"));
    setText("txtmargws", QStringLiteral("10,5"));
    setText("txtformatsz", QStringLiteral("10"));
    setText("txtformatws", QStringLiteral("10"));
    QCOMPARE(text("lblpowuż"), QStringLiteral(" 9988.5 ×  9988.5"));
    QCOMPARE(text("lblile"), QStringLiteral("996004"));
    // Pending layout events are processed first, so a size change caused by the long texts would
    // show.
    QCoreApplication::processEvents();
    QCOMPARE(m_window->size(), size);
    // The longest usable area fits on its line.
    auto *area = control<QLabel>("lblpowuż");
    QVERIFY(area->width() >= area->fontMetrics().horizontalAdvance(area->text()));
}

void tst_FormatsWindow::bleedAndGutterBoxesRecompute()
{
    showActive();
    click("lblformA_3");
    setText("txtformatsz", QStringLiteral("148"));
    setText("txtformatws", QStringLiteral("210"));
    // A5 (148 × 210) on A3 (297 × 420) holds 2 × 2 = 4.
    QCOMPARE(text("lblile"), QStringLiteral("4"));

    // A5 on A3 with 2 mm bleed: two pieces; the usable area and the piece stay as they are.
    QTest::keyClicks(control<QLineEdit>("txtspad"), QStringLiteral("\b2"));
    QCOMPARE(control<QLineEdit>("txtspad")->text(), QStringLiteral("2"));
    QCOMPARE(text("lblile"), QStringLiteral("2"));
    QCOMPARE(text("lbljakuł"), QStringLiteral("położenie obojętne"));
    QCOMPARE(text("lblzosta"), QStringLiteral("83"));
    QCOMPARE(text("lblzostb"), QStringLiteral("116"));
    QCOMPARE(text("lblpowuż"), QStringLiteral(" 297 ×  420"));
    QCOMPARE(text("lbluższ"), QStringLiteral("148"));

    // A gutter that is no number clears the results but leaves the drawing area's size.
    const QSize area = control("pic1")->size();
    // An invalid gutter clears the results and the pieces but leaves the drawing area's size.
    setText("txtodstep", QStringLiteral("1a"));
    QCOMPARE(text("lblile"), noValue);
    QCOMPARE(text("lbljakuł"), noValue);
    QCOMPARE(control("pic1")->size(), area);
    QVERIFY(control<LayoutView>("pic1")->pieces().isEmpty());

    // Back to 0 both: as before.
    setText("txtodstep", QStringLiteral("0"));
    setText("txtspad", QString());
    QCOMPARE(text("lblile"), QStringLiteral("4"));
    // With no bleed and no gutter, the leftover is 297 − 2 × 148 = 1 again.
    QCOMPARE(text("lblzosta"), QStringLiteral("1"));
}

void tst_FormatsWindow::bleedAndGutterBoxesBehaveLikeTheFinalFormat()
{
    showActive();
    // Both boxes start at "0" and share the final format box's base colour. Focusing one selects
    // its whole text, and a limit of 4 characters cuts "12345" to "1234".
    for (const QString &name : {QStringLiteral("txtspad"), QStringLiteral("txtodstep")}) {
        auto *box = control<QLineEdit>(name);
        QCOMPARE(box->text(), QStringLiteral("0"));
        QCOMPARE(box->palette().color(QPalette::Base),
                 control<QLineEdit>("txtformatsz")->palette().color(QPalette::Base));
        box->setFocus();
        QTRY_COMPARE(box->selectedText(), QStringLiteral("0"));
        // Typing replaces the selected text, at most 4 characters.
        QTest::keyClicks(box, QStringLiteral("12345"));
        QCOMPARE(box->text(), QStringLiteral("1234"));
    }
    // The & in each caption marks a mnemonic, and each label's buddy is its box, so the mnemonic
    // moves focus to that box.
    QCOMPARE(text("lblspad"), QStringLiteral("&spad:"));
    QCOMPARE(text("lblodstep"), QStringLiteral("o&dstęp:"));
    QCOMPARE(control<QLabel>("lblspad")->buddy(), control("txtspad"));
    QCOMPARE(control<QLabel>("lblodstep")->buddy(), control("txtodstep"));
}

void tst_FormatsWindow::nearestFormatCountsTheBleed()
{
    // An A4 piece takes A4; with 1 mm bleed it needs B4, and one piece fits there.
    setText("txtspad", QStringLiteral("1"));
    // Command1 takes the bleed into account, so the A4 piece no longer fits on A4 and the search
    // selects B4.
    click("Command1");
    QCOMPARE(onlySelectedOption(), QStringLiteral("lblformB_4"));
    QCOMPARE(text("lblile"), QStringLiteral("1"));
    QCOMPARE(text("lblzosta"), QStringLiteral("38"));
    QCOMPARE(text("lblzostb"), QStringLiteral("51"));
}

void tst_FormatsWindow::bleedAndGutterFitTheWindow()
{
    showActive();
    // The new row lies inside the frame "&Użytek", between the final format and the piece.
    auto *frame = control("Frame2");
    for (const QString &name : {QStringLiteral("lblspad"), QStringLiteral("txtspad"),
                                QStringLiteral("lblodstep"), QStringLiteral("txtodstep")}) {
        QWidget *widget = control(name);
        QVERIFY(widget->isVisible());
        // Each new control's rectangle, mapped into Frame2, must lie fully inside the frame and
        // fall vertically between txtformatsz and lbluższ.
        const QRect inFrame(widget->mapTo(frame, QPoint(0, 0)), widget->size());
        QVERIFY2(frame->rect().contains(inFrame), qPrintable(name));
        QVERIFY(widget->mapTo(frame, QPoint(0, 0)).y() >
                control("txtformatsz")->mapTo(frame, QPoint(0, 0)).y());
        QVERIFY(widget->mapTo(frame, QPoint(0, 0)).y() < control("lbluższ")->mapTo(frame, QPoint(0, 0)).y());
    }
    // The frame itself must also lie fully inside the window.
    QVERIFY(m_window->rect().contains(QRect(frame->mapTo(m_window, QPoint(0, 0)), frame->size())));
}

TISKAL_TEST_CLASS(tst_FormatsWindow)
#include "tst_formatswindow.moc"
