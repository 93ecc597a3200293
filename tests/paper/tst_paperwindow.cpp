/*
 * Drives the paper parameters window through a workspace fixture and checks what it shows and
 * computes: default state, captions and access keys, typing limits, how sheet captions line up,
 * and how sheet count, mass, thicknesses and price follow one another. Each test starts from a
 * fresh fixture and a freshly opened window, built in init() and torn down in cleanup(). The tests
 * act as a user would, by focusing, typing, clicking, dragging and dropping, and then compare
 * field texts and the price label. The helper timesSignColumn measures rendered pixels to find
 * where the "×" of a sheet caption sits. Settings changes come either from the settings dialog,
 * opened by a double click, or from the workspace itself.
 */
#include "paper/paperwindow.h"
#include "paper/registration.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

using namespace tiskal;
using namespace tiskal::test;

namespace {

// Where an option shows the multiplication sign of its caption: the left edge, in the option's
// own pixels, of the first run of inked columns whose ink stays below the top of the text (the
// sign is lower than the letters and digits around it); -1 when there is none.
int timesSignColumn(QRadioButton *option)
{
    // The style option is filled the way the style would fill it for painting, so subElementRect
    // gives the rectangle in which the caption text is drawn, next to the indicator.
    QStyleOptionButton style;
    style.initFrom(option);
    style.text = option->text();
    const QRect contents = option->style()->subElementRect(QStyle::SE_RadioButtonContents, &style, option);
    const QImage image = option->grab().toImage();
    // The top row of ink in each column of the caption; none past its last column.
    std::vector<std::optional<int>> inkTop;
    // A column with no pixel darker than lightness 150 gets nullopt, so blank gaps between glyphs
    // split the caption into runs of inked columns.
    for (int x = contents.left(); x <= contents.right(); ++x) {
        std::optional<int> top;
        for (int y = contents.top(); !top && y <= contents.bottom(); ++y) {
            if (image.pixelColor(x, y).lightness() < 150)
                top = y;
        }
        inkTop.push_back(top);
    }
    // This sentinel closes a run that reaches the last column; without it, a low run at the far
    // right would never be checked.
    inkTop.push_back(std::nullopt);
    // The comparator orders present values before nullopt, so min_element yields the highest ink
    // row in the caption, which is the top of its letters and digits. The caption must leave some
    // ink in the rectangle.
    const int textTop =
        **std::min_element(inkTop.begin(), inkTop.end(), [](auto a, auto b) { return a && (!b || *a < *b); });

    std::optional<std::size_t> runStart;
    bool runStaysLow = true;
    // For example, with inkTop = [3, 3, -, 6, 6, -] and textTop 3, the first run touches row 3 and
    // is dropped, and the second run, all at row 6, returns contents.left() + 3.
    for (std::size_t i = 0; i < inkTop.size(); ++i) {
        if (inkTop[i]) {
            if (!runStart) {
                runStart = i;
                runStaysLow = true;
            }
            // A single column reaching textTop disqualifies the whole run, so a glyph that is only
            // partly low does not count as the sign.
            runStaysLow = runStaysLow && *inkTop[i] > textTop;
        } else if (runStart) {
            if (runStaysLow)
                return contents.left() + int(*runStart);
            runStart.reset();
        }
    }
    return -1;
}

} // namespace

// The fixture is rebuilt for each test function and each data row, so no window state carries over
// from one row to the next.
class tst_FrmPapiery : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void opensWithTheDefaults();
    void formatCaptions_data();
    void formatCaptions();
    void uncheckingTheGrossSeriesRestoresTheNetCaptions();
    void captionsAndAccessKeys_data();
    void captionsAndAccessKeys();
    void unitsWithExponentsUseRealSuperscripts();
    void typingIsLimited_data();
    void typingIsLimited();
    void aComputedTextLongerThanTheLimitIsShownWhole();
    void theSheetSizesLineUp_data();
    void theSheetSizesLineUp();
    void typingPricesTheLot_data();
    void typingPricesTheLot();
    void choosingAUnitReprices_data();
    void choosingAUnitReprices();
    void focusMarksTheFieldAsEdited();
    void aPasteFromTheContextMenuRecomputes();
    void aDroppedTextRecomputes_data();
    void aDroppedTextRecomputes();
    void aFormatClickWritesTheSelectedTarget();
    void theGrossSwitchRecomputesWithTheSelectedFormat();
    void theCustomSizeCountsOnlyWhileSelected();
    void theLeavesOptionChoosesWhatIsComputed();
    void closingAndReopeningStartsAfresh();
    void aDoubleClickOnThePriceOpensTheSettingsAndReprices();
    void aSettingsWindowThatCannotBeCreatedShowsItsNumber();
    void settingsPushedFromElsewhereChangeTheCaptionButNotThePrice();
    void aFailedLoadStepShowsBladLpap();

private:
    // Goes through the workspace each time, so after a close and reopen this returns the new
    // window.
    QWidget *window() const { return m_fixture->workspace.window(Calculator::Paper); }
    // dynamic_cast yields null when the window is not a frmpapiery, which openPaper checks with
    // QVERIFY.
    frmpapiery *paper() const { return dynamic_cast<frmpapiery *>(window()); }
    template<class T = QWidget>
    T *control(const char *name) const
    {
        // Looks controls up by object name. Several names contain Polish letters, so callers pass
        // UTF-8 bytes, for example with toUtf8().
        return test::control<T>(window(), QString(name));
    }
    QString text(const char *name) const { return control<QLineEdit>(name)->text(); }
    QString price() const { return control<QLabel>("lblcena")->text(); }
    /// Gives the field the focus and types `typed` over its whole text, key by key.
    void type(const char *name, const QString &typed);
    void click(const char *name) { QTest::mouseClick(control<QAbstractButton>(name), Qt::LeftButton); }
    void openPaper();

    // Owns the workspace and the recorded dialogs. Resetting it in cleanup tears the window down
    // before the next test creates a new one.
    std::unique_ptr<WorkspaceFixture> m_fixture;
    // Filled by the recording windows registered in init and cleared at the start of each test.
    QStringList m_log;
};

void tst_FrmPapiery::init()
{
    // Clearing the log before the fixture is built keeps entries from an earlier test out of this
    // one.
    m_log.clear();
    m_fixture = std::make_unique<WorkspaceFixture>();
    // The tone values and measures windows, which the settings push creates, are stand-ins.
    registerRecordingWindows(m_fixture->workspace, &m_log);
    // Registration comes before openPaper, because the workspace can open only calculators it has
    // been given.
    registerPaper(m_fixture->workspace);
    openPaper();
}

void tst_FrmPapiery::cleanup()
{
    // Each message a test expects has to be taken with takeShown inside that test. Anything left
    // here fails the test, so an unexpected dialog cannot pass unnoticed.
    QCOMPARE(m_fixture->dialogs->takeShown(), QList<ShownMessage>());
    m_fixture.reset();
}

void tst_FrmPapiery::openPaper()
{
    m_fixture->workspace.open(Calculator::Paper);
    QVERIFY(paper());
    // Waiting for activation matters because type() gives fields the focus, and the window's focus
    // handling marks fields as edited.
    QVERIFY(QTest::qWaitForWindowActive(window()));
}

void tst_FrmPapiery::type(const char *name, const QString &typed)
{
    auto *field = control<QLineEdit>(name);
    // Tab focus is used so the field gets a real focus-in, the same path by which the window marks
    // a field as the one being edited.
    field->setFocus(Qt::TabFocusReason);
    QVERIFY(field->hasFocus());
    // Selecting everything first makes the key presses replace the whole text instead of inserting
    // at the cursor.
    field->selectAll();
    // keyClicks with an empty string sends nothing, so one Backspace is needed to delete the
    // selected text.
    if (typed.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    else
        QTest::keyClicks(field, typed);
}

void tst_FrmPapiery::opensWithTheDefaults()
{
    QCOMPARE(window()->windowTitle(), QStringLiteral("Tiskal - Parametry papieru"));
    QVERIFY(!(window()->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(window()->palette().color(QPalette::Window), QColor(192, 192, 192));
    QVERIFY(control<QRadioButton>("lblformA_4")->isChecked());
    QVERIFY(control<QRadioButton>("optma")->isChecked());
    QVERIFY(control<QRadioButton>("optparpap")->isChecked());
    QVERIFY(!control<QCheckBox>("Check1")->isChecked());
    QVERIFY(!control<QCheckBox>("Check2")->isChecked());
    QCOMPARE(control<QCheckBox>("Check2")->text(), QStringLiteral("+22% VAT"));
    for (const char *name : {"txtgram", "txtilość", "txtmasa", "txtgrub", "txtgęst", "txtwolum", "txtilkart",
                             "txtgrubwkł", "txtcena"})
        QCOMPARE(text(name), QString());
    QCOMPARE(text("txtwłsz"), QStringLiteral("210"));
    QCOMPARE(text("txtwłws"), QStringLiteral("297"));
    QCOMPARE(price(), QStringLiteral("-"));
    auto *units = control<QComboBox>("Combo1");
    QVERIFY(!units->isEditable());
    QCOMPARE(units->currentIndex(), 0);
    QStringList entries;
    for (int i = 0; i < units->count(); ++i)
        entries << units->itemText(i);
    QCOMPARE(entries,
             (QStringList{QStringLiteral("1000 ark."), QStringLiteral("500 ark."), QStringLiteral("250 ark."),
                          QStringLiteral("1 ark."), QStringLiteral("1 kg")}));
    // The tag "0" marks the sheet count as not edited. focusMarksTheFieldAsEdited shows it
    // becoming "1" while the field has the focus.
    QCOMPARE(paper()->quantities().tag(PaperField::ilość), QStringLiteral("0"));
}

void tst_FrmPapiery::formatCaptions_data()
{
    QTest::addColumn<bool>("gross");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");

    // The spaces after each series name differ from row to row so that the "×" falls in the same
    // column. theSheetSizesLineUp checks this on the rendered captions.
    const char *net[] = {"A0     841 × 1189", "A1     594 × 841", "A2     420 × 594",
                         "A3     297 × 420",  "A4     210 × 297", "A5     148 × 210",
                         "A6     105 × 148",  "A7      74 × 105", "A8      52 × 74"};
    const char *gross[] = {"A0     860 × 1220", "A1     610 × 860", "A2     430 × 610",
                           "A3     305 × 430",  "A4     215 × 305", "A5     152 × 215",
                           "A6     107 × 152",  "A7      76 × 107", "A8      53 × 76"};
    const char *b[] = {"B0   1000 × 1400", "B1     700 × 1000", "B2     500 × 700",
                       "B3     350 × 500", "B4     250 × 350",  "B5     175 × 250",
                       "B6     125 × 175", "B7       87 × 125", "B8       62 × 87"};
    // This gives 27 rows, three for each index 0 to 8. The B rows are checked with the gross
    // option on, to show that it relabels only the A series.
    for (int i = 0; i < 9; ++i) {
        QTest::addRow("net A%d reads %s", i, net[i])
            << false << QStringLiteral("lblformA_%1").arg(i) << net[i];
        QTest::addRow("gross A%d reads %s", i, gross[i])
            << true << QStringLiteral("lblformA_%1").arg(i) << gross[i];
        QTest::addRow("B%d reads %s also with the gross A series", i, b[i])
            << true << QStringLiteral("lblformB_%1").arg(i) << b[i];
    }
}

void tst_FrmPapiery::formatCaptions()
{
    QFETCH(bool, gross);
    QFETCH(QString, name);
    QFETCH(QString, caption);

    // Check1 is the gross switch. It is clicked before the caption is read, so gross rows see the
    // relabelled A series.
    if (gross)
        click("Check1");
    QCOMPARE(control<QRadioButton>(name.toUtf8())->text(), caption);
}

void tst_FrmPapiery::uncheckingTheGrossSeriesRestoresTheNetCaptions()
{
    click("Check1");
    click("Check1");
    QCOMPARE(control<QRadioButton>("lblformA_0")->text(), QStringLiteral("A0     841 × 1189"));
    QCOMPARE(control<QRadioButton>("lblformA_8")->text(), QStringLiteral("A8      52 × 74"));
}

void tst_FrmPapiery::captionsAndAccessKeys_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("buddy"); // the control the caption's access key moves to

    QTest::newRow("grammage") << "gr&amatura:"
                              << "txtgram";
    QTest::newRow("sheet count") << "&ilość:"
                                 << "txtilość";
    QTest::newRow("mass") << "&masa:"
                          << "txtmasa";
    QTest::newRow("thickness") << "gru&bość:"
                               << "txtgrub";
    QTest::newRow("density") << "gę&stość poz.:"
                             << "txtgęst";
    QTest::newRow("volume") << "&wolumen:"
                            << "txtwolum";
    QTest::newRow("leaves") << "ilość &kartek:"
                            << "txtilkart";
    QTest::newRow("block") << "grubość wk&ładu:"
                           << "txtgrubwkł";
    QTest::newRow("price unit") << "&cena"
                                << "Combo1";
    QTest::newRow("price result") << "cena za papier:"
                                  << "";
    QTest::newRow("format target") << "obliczaj:"
                                   << "";
    QTest::newRow("leaves target") << "kartek obliczaj:"
                                   << "";
    QTest::newRow("custom size sign") << "×"
                                      << "";
}

void tst_FrmPapiery::captionsAndAccessKeys()
{
    QFETCH(QString, caption);
    QFETCH(QString, buddy);

    QList<QLabel *> found;
    // Labels are matched by their full caption, including the "&" that marks the access key, so a
    // caption that differs only in its key fails.
    for (QLabel *label : window()->findChildren<QLabel *>()) {
        if (label->text() == caption)
            found << label;
    }
    // Exactly one match is required, so a duplicated or missing caption fails before the buddy is
    // compared.
    QCOMPARE(found.size(), 1);
    // A label without a buddy compares as an empty name, which is what the rows with an empty
    // buddy expect.
    QCOMPARE(found[0]->buddy() ? found[0]->buddy()->objectName() : QString(), buddy);
}

void tst_FrmPapiery::unitsWithExponentsUseRealSuperscripts()
{
    // Each rich text unit label as plain text with "^" before every superscript character.
    QStringList units;
    for (QLabel *label : window()->findChildren<QLabel *>()) {
        // Only rich text labels can carry superscripts, so plain labels are skipped.
        if (label->textFormat() != Qt::RichText)
            continue;
        QTextDocument document;
        document.setHtml(label->text());
        QString unit;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                // Each character of a raised fragment gets a "^" in front, so "g/m²" written with
                // a superscript 2 becomes "g/m^2", while a literal "²" character would stay
                // unmarked and fail the comparison.
                const bool raised =
                    fragment.charFormat().verticalAlignment() == QTextCharFormat::AlignSuperScript;
                for (QChar ch : fragment.text())
                    unit += raised ? QStringLiteral("^") + ch : QString(ch);
            }
        }
        units << unit;
    }
    // Sorting makes the comparison independent of the order in which findChildren returns the
    // labels.
    units.sort();
    QCOMPARE(units,
             (QStringList{QStringLiteral("cm^3/g"), QStringLiteral("g/cm^3"), QStringLiteral("g/m^2")}));
    QStringList frames;
    for (QGroupBox *frame : window()->findChildren<QGroupBox *>())
        frames << frame->title();
    frames.sort();
    // The group box titles are compared as a sorted list too, so this also pins down that there
    // are exactly three frames.
    QCOMPARE(frames, (QStringList{QStringLiteral("&Format papieru"), QStringLiteral("Przy zmianie formatu"),
                                  QStringLiteral("Przy zmianie ilości")}));
}

void tst_FrmPapiery::typingIsLimited_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("limit");

    QTest::newRow("grammage takes 4 characters") << "txtgram" << 4;
    QTest::newRow("custom width takes 4 characters") << "txtwłsz" << 4;
    QTest::newRow("custom height takes 4 characters") << "txtwłws" << 4;
    // All eight of these fields share the same 8-character limit, so one row is generated per
    // field name.
    for (const char *name :
         {"txtilość", "txtmasa", "txtgrub", "txtgęst", "txtwolum", "txtilkart", "txtgrubwkł", "txtcena"})
        QTest::addRow("%s takes 8 characters", name) << QString::fromUtf8(name) << 8;
}

void tst_FrmPapiery::typingIsLimited()
{
    QFETCH(QString, name);
    QFETCH(int, limit);

    type(name.toUtf8(), QStringLiteral("1234567890"));
    // For example, with a limit of 4 the ten typed digits leave "1234", because every key past the
    // limit is refused.
    QCOMPARE(text(name.toUtf8()), QStringLiteral("1234567890").left(limit));
}

void tst_FrmPapiery::theSheetSizesLineUp_data()
{
    QTest::addColumn<bool>("gross");
    QTest::addColumn<QString>("name");

    for (int i = 0; i < 9; ++i) {
        // These 18 rows use the net captions. Each one is compared against A0 as rendered in the
        // same state.
        QTest::addRow("A%d has its sign where A0 has it", i) << false << QStringLiteral("lblformA_%1").arg(i);
        QTest::addRow("B%d has its sign where A0 has it", i) << false << QStringLiteral("lblformB_%1").arg(i);
    }
    // Only A7 and A8 are rechecked with the gross option, since their gross captions change width
    // ("76 × 107", "53 × 76").
    QTest::newRow("the untrimmed A7 has its sign where A0 has it") << true << "lblformA_7";
    QTest::newRow("the untrimmed A8 has its sign where A0 has it") << true << "lblformA_8";
}

void tst_FrmPapiery::theSheetSizesLineUp()
{
    QFETCH(bool, gross);
    QFETCH(QString, name);

    // The short sides end, and the long sides begin, at the sign " × " between them; the two
    // columns of options are alike, so the sign stands at the same place in every option.
    if (gross)
        click("Check1");
    // The reference is measured after any Check1 click, so the A0 used for comparison is
    // relabelled the same way as the option under test.
    const int expected = timesSignColumn(control<QRadioButton>("lblformA_0"));
    // A result above zero shows that a low run was found. -1 means no sign was detected, and
    // comparing two -1 results would prove nothing.
    QVERIFY(expected > 0);
    QCOMPARE(timesSignColumn(control<QRadioButton>(name.toUtf8())), expected);
}

void tst_FrmPapiery::aComputedTextLongerThanTheLimitIsShownWhole()
{
    // 9999 fills the 4-character grammage limit, and B0 (1000 × 1400, 1,4 m²) together with
    // 99999999 sheets gives the largest mass these inputs can reach.
    type("txtgram", QStringLiteral("9999"));
    click("lblformB_0");
    type("txtilość", QStringLiteral("99999999"));
    // 1 × 1,4 × 99999999 × 9999 / 1000 kg
    QCOMPARE(text("txtmasa"), QStringLiteral("1399859986,0014"));
    // Wider than the field, the text shows from its start; its end would read as 859986,0014.
    auto *mass = control<QLineEdit>("txtmasa");
    QCOMPARE(mass->cursorPosition(), 0);
    const QRect start = mass->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    QVERIFY(mass->contentsRect().contains(start.center()));
    // The computed text has 15 characters, past the 8 characters a user can type into the mass
    // field, so it must be wider than the visible area for this check to mean anything.
    QVERIFY(mass->fontMetrics().horizontalAdvance(mass->text()) > mass->contentsRect().width());
}

void tst_FrmPapiery::typingPricesTheLot_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("cena");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("sheets");
    QTest::addColumn<QString>("mass");
    QTest::addColumn<QString>("net");
    QTest::addColumn<QString>("gross");

    // The field that is not typed is written, and the price follows that written text; the typed
    // field keeps its text, as a written field recomputes nothing but the price.
    QTest::newRow("1000 A4 sheets of 80 g/m² weigh 4,9896 kg and cost 14,97 zł at 3 zł per kg") << 4 << "3"
                                                                                                << "txtilość"
                                                                                                << "1000"
                                                                                                << "1000"
                                                                                                << "4,9896"
                                                                                                << "14,97"
                                                                                                << "18,26";
    QTest::newRow("5 kg of 80 g/m² in A4 are 1002,1 sheets and cost 240,50 zł at 240 zł per 1000")
        << 0 << "240"
        << "txtmasa"
        << "5"
        << "1002,1"
        << "5"
        << "240,50"
        << "293,41";
}

void tst_FrmPapiery::typingPricesTheLot()
{
    QFETCH(int, unit);
    QFETCH(QString, cena);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, sheets);
    QFETCH(QString, mass);
    QFETCH(QString, net);
    QFETCH(QString, gross);

    // Column "unit" is a Combo1 index: 4 is "1 kg" and 0 is "1000 ark.".
    control<QComboBox>("Combo1")->setCurrentIndex(unit);
    type("txtcena", cena);
    // A price with no quantity yet leaves the result label at "-".
    QCOMPARE(price(), QStringLiteral("-"));
    type("txtgram", QStringLiteral("80"));
    type(field.toUtf8(), typed);
    QCOMPARE(text("txtilość"), sheets);
    QCOMPARE(text("txtmasa"), mass);
    QCOMPARE(price(), net);
    // Check2 adds the default 22% VAT. For example, 14,9688 × 1,22 = 18,26 and 240,50 × 1,22 =
    // 293,41.
    click("Check2");
    QCOMPARE(price(), gross);
}

void tst_FrmPapiery::choosingAUnitReprices_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("expected");

    // 1000 sheets of A4 at 80 g/m², 4,9896 kg, at 10 zł per unit.
    QTest::newRow("per 1000 sheets") << 0 << "10,00";
    QTest::newRow("per 500 sheets") << 1 << "20,00";
    QTest::newRow("per 250 sheets") << 2 << "40,00";
    QTest::newRow("per sheet") << 3 << "10000,00";
    QTest::newRow("per kilogram") << 4 << "49,90";
}

void tst_FrmPapiery::choosingAUnitReprices()
{
    QFETCH(int, unit);
    QFETCH(QString, expected);

    type("txtgram", QStringLiteral("80"));
    type("txtilość", QStringLiteral("1000"));
    type("txtcena", QStringLiteral("10"));
    auto *units = control<QComboBox>("Combo1");
    // From another unit, so that every row changes the selection.
    units->setCurrentIndex(unit == 0 ? 1 : 0);
    // Home goes to index 0, and each Down then moves one entry, so `unit` presses reach the row's
    // unit.
    QTest::keyClick(units, Qt::Key_Home);
    for (int i = 0; i < unit; ++i)
        QTest::keyClick(units, Qt::Key_Down);
    QCOMPARE(units->currentIndex(), unit);
    QCOMPARE(price(), expected);
}

void tst_FrmPapiery::focusMarksTheFieldAsEdited()
{
    type("txtgrub", QStringLiteral("0,1"));
    auto *grub = control<QLineEdit>("txtgrub");
    // The field that has the focus is tagged "1". Moving the focus to the density field clears
    // this tag and sets the density field's tag.
    QCOMPARE(paper()->quantities().tag(PaperField::grub), QStringLiteral("1"));
    control<QLineEdit>("txtgęst")->setFocus(Qt::TabFocusReason);
    QCOMPARE(paper()->quantities().tag(PaperField::grub), QStringLiteral("0"));
    QCOMPARE(paper()->quantities().tag(PaperField::gęst), QStringLiteral("1"));
    grub->setFocus(Qt::MouseFocusReason);
    // QTRY_COMPARE polls because the select-all on a mouse focus can be applied after the focus
    // event returns.
    QTRY_COMPARE(grub->selectedText(), QStringLiteral("0,1"));
}

void tst_FrmPapiery::aPasteFromTheContextMenuRecomputes()
{
    type("txtgram", QStringLiteral("80"));
    type("txtilość", QStringLiteral("1"));
    auto *field = control<QLineEdit>("txtilość");
    // Opening the context menu takes the focus from the field for the menu's time.
    QFocusEvent menuOpens(QEvent::FocusOut, Qt::PopupFocusReason);
    // The focus-out is sent directly with PopupFocusReason, which is the reason a context menu
    // uses, and the field is then edited the way a paste would edit it.
    QCoreApplication::sendEvent(field, &menuOpens);
    field->selectAll();
    field->insert(QStringLiteral("1000"));
    // 1000 A4 sheets at 80 g/m² give 4,9896 kg, so the edit was picked up even though the field
    // was told it lost the focus.
    QCOMPARE(text("txtmasa"), QStringLiteral("4,9896"));
}

void tst_FrmPapiery::aDroppedTextRecomputes_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("dropped");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("expected");

    QTest::newRow("sheets dropped into the sheet count give the mass") << "txtilość"
                                                                       << "1000"
                                                                       << "txtmasa"
                                                                       << "4,9896";
    QTest::newRow("a mass dropped into the mass gives the sheet count") << "txtmasa"
                                                                        << "5"
                                                                        << "txtilość"
                                                                        << "1002,1";
    // 80 g/m² at 0,1 mm gives 80 / (0,1 × 1000) = 0,8 g/cm³.
    QTest::newRow("a thickness dropped into the thickness gives the density") << "txtgrub"
                                                                              << "0,1"
                                                                              << "txtgęst"
                                                                              << "0,8";
}

void tst_FrmPapiery::aDroppedTextRecomputes()
{
    QFETCH(QString, field);
    QFETCH(QString, dropped);
    QFETCH(QString, written);
    QFETCH(QString, expected);

    type("txtgram", QStringLiteral("80"));
    // Text dragged from elsewhere onto an empty field that does not have the focus.
    auto *target = control<QLineEdit>(field.toUtf8());
    // Clearing the field and never focusing it means the dropped text is the field's whole content
    // and arrives without a preceding focus-in.
    target->clear();
    QMimeData mime;
    mime.setText(dropped);
    const QPoint at = target->rect().center();
    // A drag enter has to come before the drop, or the line edit does not take the drop.
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    QCOMPARE(target->text(), dropped);
    QCOMPARE(text(written.toUtf8()), expected);
    // After the drop the target holds the focus, like a field the user typed into.
    QVERIFY(target->hasFocus());
}

void tst_FrmPapiery::aFormatClickWritesTheSelectedTarget()
{
    // optil makes a format change compute the sheet count instead of the mass.
    click("optil");
    type("txtgram", QStringLiteral("100"));
    type("txtmasa", QStringLiteral("10"));
    // Index 3 prices per sheet ("1 ark."), so the price equals the sheet count.
    control<QComboBox>("Combo1")->setCurrentIndex(3);
    type("txtcena", QStringLiteral("1"));
    click("lblformB_2");
    QVERIFY(control<QRadioButton>("lblformB_2")->isChecked());
    QVERIFY(!control<QRadioButton>("lblformA_4")->isChecked());
    // B2 is 0,5 × 0,7 = 0,35 m², which at 100 g/m² is 35 g per sheet, and 10 kg / 35 g = 285,71 →
    // 285,7. The price of 285,70 follows that written text, not 285,71.
    QCOMPARE(text("txtilość"), QStringLiteral("285,7"));
    QCOMPARE(text("txtmasa"), QStringLiteral("10"));
    QCOMPARE(price(), QStringLiteral("285,70"));
}

void tst_FrmPapiery::theGrossSwitchRecomputesWithTheSelectedFormat()
{
    type("txtgram", QStringLiteral("80"));
    type("txtilość", QStringLiteral("1000"));
    QCOMPARE(text("txtmasa"), QStringLiteral("4,9896"));
    click("Check1");
    // Gross A4 is 215 × 305 mm = 0,065575 m², which at 80 g/m² is 5,246 g per sheet, or 5,246 kg
    // per 1000.
    QCOMPARE(text("txtmasa"), QStringLiteral("5,246"));
    QCOMPARE(control<QRadioButton>("lblformA_4")->text(), QStringLiteral("A4     215 × 305"));
    QVERIFY(control<QRadioButton>("lblformA_4")->isChecked());
    click("lblformB_3");
    click("Check1");
    // B3 (350 × 500 mm, 0,175 m²) at 80 g/m² gives 14 kg per 1000 sheets, both when B3 is chosen
    // and when the gross switch is turned off, because B captions do not change.
    QCOMPARE(text("txtmasa"), QStringLiteral("14,0"));
    QVERIFY(control<QRadioButton>("lblformB_3")->isChecked());
}

void tst_FrmPapiery::theCustomSizeCountsOnlyWhileSelected()
{
    type("txtgram", QStringLiteral("80"));
    type("txtilość", QStringLiteral("1000"));
    // Typing the custom width while A4 is selected leaves the mass at its A4 value.
    type("txtwłsz", QStringLiteral("300"));
    QCOMPARE(text("txtmasa"), QStringLiteral("4,9896"));
    click("lblformW");
    // 300 × 297 mm = 0,0891 m², which at 80 g/m² is 7,128 g per sheet, or 7,128 kg per 1000.
    QCOMPARE(text("txtmasa"), QStringLiteral("7,128"));
    // An unreadable height makes both the mass and the price show "-".
    type("txtwłws", QStringLiteral("2a"));
    QCOMPARE(text("txtmasa"), QStringLiteral("-"));
    QCOMPARE(price(), QStringLiteral("-"));
}

void tst_FrmPapiery::theLeavesOptionChoosesWhatIsComputed()
{
    type("txtgram", QStringLiteral("80"));
    type("txtgrub", QStringLiteral("0,05"));
    // optgrwk makes a change of leaves compute the block thickness, and optparpap makes it compute
    // the paper thickness.
    click("optgrwk");
    type("txtilkart", QStringLiteral("200"));
    // 200 leaves × 0,05 mm = 10,0 mm.
    QCOMPARE(text("txtgrubwkł"), QStringLiteral("10,0"));
    QCOMPARE(text("txtgrub"), QStringLiteral("0,05"));
    click("optparpap");
    type("txtilkart", QStringLiteral("100"));
    // 10,0 mm / 100 leaves = 0,1 mm.
    QCOMPARE(text("txtgrub"), QStringLiteral("0,1"));
    QCOMPARE(text("txtgrubwkł"), QStringLiteral("10,0"));
}

void tst_FrmPapiery::closingAndReopeningStartsAfresh()
{
    type("txtgram", QStringLiteral("80"));
    type("txtilość", QStringLiteral("1000"));
    type("txtcena", QStringLiteral("3"));
    // Every choice a user can make is changed here, so the reopened window can be checked against
    // each default.
    click("lblformB_2");
    click("Check1");
    click("optil");
    click("optgrwk");
    QPointer<QWidget> closed = window();
    closed->close();
    // Deletions posted by the close are processed here, so the QPointer shows whether closing
    // destroyed the window.
    flushDeletions();
    QVERIFY(closed.isNull());

    // openPaper builds a new window. The checks below read that new window through window().
    openPaper();
    QVERIFY(control<QRadioButton>("lblformA_4")->isChecked());
    QVERIFY(control<QRadioButton>("optma")->isChecked());
    QVERIFY(control<QRadioButton>("optparpap")->isChecked());
    QVERIFY(!control<QCheckBox>("Check1")->isChecked());
    // The A4 caption is back to its net size, which shows the gross state was not kept either.
    QCOMPARE(control<QRadioButton>("lblformA_4")->text(), QStringLiteral("A4     210 × 297"));
    for (const char *name : {"txtgram", "txtilość", "txtmasa", "txtcena"})
        QCOMPARE(text(name), QString());
    QCOMPARE(price(), QStringLiteral("-"));
}

void tst_FrmPapiery::aDoubleClickOnThePriceOpensTheSettingsAndReprices()
{
    control<QComboBox>("Combo1")->setCurrentIndex(3);
    type("txtilość", QStringLiteral("100"));
    type("txtcena", QStringLiteral("1"));
    click("Check2");
    // 100 sheets at 1 zł per sheet plus 22% VAT.
    QCOMPARE(price(), QStringLiteral("122,00"));

    bool ran = false;
    // whenModal sets up the callback that runs once the settings dialog is shown modally. It
    // changes the VAT and confirms, so the double click below can return.
    whenModal([&](QWidget *settings) {
        ran = true;
        settings->findChild<QLineEdit *>(QStringLiteral("txtvatp"))->setText(QStringLiteral("8"));
        QTest::mouseClick(settings->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
    });
    QTest::mouseDClick(control<QLineEdit>("txtcena"), Qt::LeftButton);
    // The flag shows that the dialog really opened, not just that the price happened to match.
    QVERIFY(ran);
    QCOMPARE(control<QCheckBox>("Check2")->text(), QStringLiteral("+8% VAT"));
    // 100 × 1,08 = 108,00: a change confirmed in the dialog reprices at once.
    QCOMPARE(price(), QStringLiteral("108,00"));
}

void tst_FrmPapiery::aSettingsWindowThatCannotBeCreatedShowsItsNumber()
{
    control<QComboBox>("Combo1")->setCurrentIndex(3);
    type("txtilość", QStringLiteral("100"));
    type("txtcena", QStringLiteral("1"));
    // The numbers file is written with a non-numeric second value before the double click, which
    // tries to open the settings window from that file.
    m_fixture->writeFile(numbersFileName, "40,eighty,22,22,3.5,1\r\n");
    QTest::mouseDClick(control<QLineEdit>("txtcena"), Qt::LeftButton);
    QCOMPARE(m_fixture->dialogs->takeShown(),
             (QList<ShownMessage>{{QStringLiteral("Błąd"), QStringLiteral("Błąd nr 3")}}));
    // Check2 is off in this test, so 100 sheets at 1 zł keep a price of 100,00. The failed open
    // leaves it as it was.
    QCOMPARE(price(), QStringLiteral("100,00"));
}

void tst_FrmPapiery::settingsPushedFromElsewhereChangeTheCaptionButNotThePrice()
{
    control<QComboBox>("Combo1")->setCurrentIndex(3);
    type("txtilość", QStringLiteral("100"));
    type("txtcena", QStringLiteral("1"));
    click("Check2");
    Settings settings = m_fixture->workspace.settings();
    settings.vatPapier = 7.5;
    m_fixture->workspace.setSettings(settings);
    // zastosujUstawienia pushes the stored settings to open windows. The caption writes 7,5 with a
    // decimal comma.
    m_fixture->workspace.zastosujUstawienia();
    QCOMPARE(control<QCheckBox>("Check2")->text(), QStringLiteral("+7,5% VAT"));
    // Pushed settings relabel Check2 but leave the price computed at 22% until something
    // recomputes it.
    QCOMPARE(price(), QStringLiteral("122,00"));
    click("Check2");
    // Turning VAT off and on recomputes with the new rate: 100 × 1,075 = 107,50.
    click("Check2");
    QCOMPARE(price(), QStringLiteral("107,50"));
}

void tst_FrmPapiery::aFailedLoadStepShowsBladLpap()
{
    bool laterStepRan = false;
    // runLoadSteps returns false when a step throws. The text of the exception ends up in the
    // message.
    QVERIFY(!runLoadSteps(m_fixture->workspace, window(), [&] {
        throw std::runtime_error("brak pamięci");
        laterStepRan = true;
    }));
    // The assignment after the throw never runs, so this checks only that the lambda was left at
    // the throw.
    QVERIFY(!laterStepRan);
    QCOMPARE(m_fixture->dialogs->takeShown(),
             (QList<ShownMessage>{{QStringLiteral("Oj"), QStringLiteral("Bład lpap brak pamięci")}}));
    // A step that does not throw succeeds, and cleanup then verifies that no further message was
    // shown.
    QVERIFY(runLoadSteps(m_fixture->workspace, window(), [] {}));
}

TISKAL_TEST_CLASS(tst_FrmPapiery)
#include "tst_paperwindow.moc"
