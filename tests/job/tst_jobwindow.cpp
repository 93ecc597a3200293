#include "../report/standins.h"
#include "formats/registration.h"
#include "job/jobwindow.h"
#include "job/registration.h"
#include "paper/registration.h"
#include "shell/controls.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>

using namespace tiskal;
using namespace tiskal::test;

using Texts = QMap<QString, QString>;

namespace {

const QString nbsp(QChar(0x00A0));

// Replaces the field's text by typing, as a user does after the field selected its text: the
// results follow every keystroke.
void type(QWidget *window, const QString &name, const QString &text)
{
    // selectAll makes the typed keys replace the old text. For an empty text, one Backspace clears
    // the selection instead.
    auto *field = control<QLineEdit>(window, name);
    field->selectAll();
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    else
        QTest::keyClicks(field, text);
}

void typeAll(QWidget *window, const Texts &entries)
{
    for (auto entry = entries.begin(); entry != entries.end(); ++entry)
        type(window, entry.key(), entry.value());
}

// Digit groups as the Polish locale writes them.
QString grouped(QString text)
{
    // Each blank between two digits becomes a no-break space, so "12 614" matches the label's
    // text.
    static const QRegularExpression groupBlank(QStringLiteral("(\\d) (\\d)"));
    return text.replace(groupBlank, QStringLiteral("\\1") + nbsp + QStringLiteral("\\2"));
}

// Shows a tab, as a click on it does: its controls can then be clicked.
void showTab(QWidget *window, int index)
{
    // Widgets on a tab that is not current are not visible, and clicks and visibility checks need
    // their tab shown.
    control<QTabWidget>(window, "tabzlecenie")->setCurrentIndex(index);
}

// The worked example of the tab "Papier": 12 000 copies 4/4 with 350 sheets make-ready and 2,2 %,
// B1, 100 g/m² at 4,50 zł/kg.
const Texts workedPaper = {
    {"txtnaklad", "12000"}, {"txtszerark", "700"},   {"txtwysark", "1000"}, {"txtnarzad", "350"},
    {"txtprzebieg", "2,2"}, {"txtgramatura", "100"}, {"txtcena", "4,5"},
};

// The letters marked with "&" in a caption.
QString accessKeys(const QString &caption)
{
    QString keys;
    // The loop stops before the last character, so a trailing "&" marks nothing. After an "&" the
    // next character is skipped, which makes "&&" a literal ampersand rather than a mark.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == u'&') {
            if (caption[i + 1] != u'&')
                keys += caption[i + 1].toLower();
            ++i;
        }
    }
    return keys;
}

QString captionOf(const QWidget *widget)
{
    // A label's marked letter only moves focus when the label has a buddy, so labels without one
    // add no key.
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->buddy() ? label->text() : QString();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    return QString();
}

} // namespace

class tst_JobWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void opensWithItsDefaults();
    void isAFixedGreyWindow();
    void aLargeJobKeepsTheWindowsSize();
    void noTwoControlsOfATabShareAnAccessKey();
    void aFieldSelectsItsTextOnFocus();
    void workedChecksOfThePaperTab_data();
    void workedChecksOfThePaperTab();
    void theResultsFollowEveryKeystroke();
    void aBadEntryDashesOnlyWhatDependsOnIt();
    void theGrossPriceCaptionShowsThePaperVat();
    void theInkTabUsesTheGrossSheetsOfThePaperTab();
    void choosingAStockPutsItsInkFilm();
    void workedChecksOfTheBindingTab();
    void theFieldsOfTheOtherCoverAreHidden();
    void theProposalFillsMakeReadyAndRunningOvers_data();
    void theProposalFillsMakeReadyAndRunningOvers();
    void theProposalFollowsAnEditedIniFile();
    void takingTheCountNeedsTheFormatsWindowOnScreen();
    void takingTheCountFromTheFormatsWindow();
    void takingGrammageAndThicknessFromThePaperWindow();
    void copyPutsTheActiveTabOnTheClipboard();
    void savingWritesTheReportInWindows1250();
    void aFailedSaveShowsTheInkWindowsTitle();
    void printingPrintsTheReport();
    void closeAllDiscardsTheWindow();

private:
    QWidget *openJob();

    // Recreated in init and dropped in cleanup, so no window or file survives from one test to the
    // next.
    std::unique_ptr<WorkspaceFixture> m_fixture;
    // Set in init. Tests use it to give the scripted dialogs a file name or PDF file to answer
    // with, and to count print dialogs.
    ScriptedReportDialogs *m_reportDialogs = nullptr;
    Workspace &workspace() { return m_fixture->workspace; }
};

void tst_JobWindow::init()
{
    m_fixture = std::make_unique<WorkspaceFixture>();
    registerJob(workspace());
    registerStandIns(workspace());
    m_reportDialogs = installScriptedReportDialogs(workspace());
}

void tst_JobWindow::cleanup()
{
    // Every message a test expects must be taken by the test itself; any left over here fails it.
    QCOMPARE(m_fixture->dialogs->takeShown(), QList<ShownMessage>());
    m_fixture.reset();
    // Runs after the fixture is gone, so its widgets are deleted before the next test starts.
    flushDeletions();
}

QWidget *tst_JobWindow::openJob()
{
    workspace().open(Calculator::Job);
    return workspace().window(Calculator::Job);
}

void tst_JobWindow::opensWithItsDefaults()
{
    QWidget *job = openJob();
    QCOMPARE(job->windowTitle(), QStringLiteral("Tiskal - Zlecenie"));
    auto *tabs = control<QTabWidget>(job, "tabzlecenie");
    QCOMPARE(tabs->count(), 3);
    QCOMPARE((QStringList{tabs->tabText(0), tabs->tabText(1), tabs->tabText(2)}),
             (QStringList{"&Papier", "&Farba", "&Oprawa"}));
    // Copies and sheet size start empty, the multipliers at 1, colours at 4/0, overs at 0 and a
    // ream at 500 sheets.
    QCOMPARE(textsOf(job, {"txtnaklad", "txtarkegz", "txtuzytki", "txtszerark", "txtwysark", "txtciecia",
                           "txtkolprzod", "txtkoltyl", "txtnarzad", "txtprzebieg", "txtwykonczenie",
                           "txtgramatura", "txtcena", "cbojednostka", "txtryza"}),
             (QStringList{"", "1", "1", "", "", "1", "4", "0", "0", "0", "0", "", "", "zł/kg", "500"}));
    QCOMPARE(control<QComboBox>(job, "cbojednostka")->count(), 3);
    QVERIFY(!control<QCheckBox>(job, "chkpelneryzy")->isChecked());
    // Nothing to order before the copies are typed.
    QCOMPARE(textsOf(job, {"lblnetto", "lblbrutto", "lblmasa", "lblcenabrutto", "lblwyliczenie"}),
             (QStringList{"", "", "", "", ""}));
    // The stock list starts on the first stock, whose film is 1,1, the first entry of inkStocks().
    QCOMPARE(textsOf(job, {"txtpokrprzod", "txtpokrtyl", "cbopodloze", "txtwydajnosc", "txtnarzadfarby"}),
             (QStringList{"", "", "powlekane błyszczące", "1,1", ""}));
    // Ink results are dashed rather than blank from the start, because the paper tab has no gross
    // count yet.
    QCOMPARE(textsOf(job, {"lblfarbaprzod", "lblfarbatyl", "lblfarba"}), (QStringList{"-", "-", "-"}));
    QCOMPARE(textsOf(job, {"txtstron", "txtgrubpap", "txtszerbl", "txtwysbl", "txtdodatek", "txtspadokl",
                           "txttektura", "txtrowek", "txtzawiniecie", "txtkrawedz"}),
             (QStringList{"", "", "", "", "1,0", "3", "2,0", "8", "15", "2,5"}));
    // The soft cover is the default, which is why its fields are the visible ones in
    // theFieldsOfTheOtherCoverAreHidden.
    QVERIFY(control<QRadioButton>(job, "optmiekka")->isChecked());
    QVERIFY(!control<QCheckBox>(job, "chkdołdopl")->isChecked());
}

void tst_JobWindow::isAFixedGreyWindow()
{
    QWidget *job = openJob();
    QVERIFY(!(job->windowFlags() & Qt::WindowMaximizeButtonHint));
    // Equal minimum and maximum sizes fix the window's size.
    QCOMPARE(job->minimumSize(), job->maximumSize());
    QCOMPARE(job->palette().color(QPalette::Window), windowGrey);
    // Switching the cover or the tab does not change the window's size.
    const QSize size = job->size();
    showTab(job, 2);
    clickOn(job, "opttwarda");
    // Lets any layout change from the cover switch take effect before the size is compared.
    QCoreApplication::processEvents();
    QCOMPARE(job->size(), size);
}

void tst_JobWindow::aLargeJobKeepsTheWindowsSize()
{
    QWidget *job = openJob();
    // The size is read after pending events, so the first layout has settled.
    QCoreApplication::processEvents();
    const QSize size = job->size();
    // Five million 32-page catalogues on 400 g/m²: prices in tens of millions and an explanation
    // longer than the results are wide.
    typeAll(job, {{"txtnaklad", "5000000"},
                  {"txtarkegz", "8"},
                  {"txtszerark", "700"},
                  {"txtwysark", "1000"},
                  {"txtnarzad", "1350"},
                  {"txtprzebieg", "12,75"},
                  {"txtgramatura", "400"},
                  {"txtcena", "4,5"}});
    QCoreApplication::processEvents();
    // Worked: net is 5 000 000 × 8 = 40 000 000 sheets, and overs are 8 × 1 350 + 12,75 % of that
    // = 5 110 800. Gross 45 110 800 sheets × 0,7 m² × 400 g = 12 631 024 kg. At 4,50 zł that is 56
    // 839 608 zł, or 69 344 321,76 zł with 22 % VAT.
    QCOMPARE(textOf(job, "lblcenabrutto"), grouped("69 344 321,76 zł"));
    QCOMPARE(textOf(job, "lblwyliczenie"),
             grouped("naddatek = 8 × 1 350 + 12,75 % z 40 000 000 (5 100 000)"));
    QCOMPARE(job->size(), size);
    // Nothing was squeezed to make room.
    for (const QLabel *label : job->findChildren<QLabel *>()) {
        // Word-wrapped labels may break lines, so only single-line labels must be at least as wide
        // as their text needs.
        if (label->isVisible() && !label->wordWrap())
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
    }
}

void tst_JobWindow::noTwoControlsOfATabShareAnAccessKey()
{
    QWidget *job = openJob();
    auto *tabs = control<QTabWidget>(job, "tabzlecenie");
    // The tabs and the report buttons are there whatever tab is shown.
    QString everywhere;
    // Tab captions and the four controls outside the tabs can be reached from any tab, so their
    // keys count against every tab.
    for (int i = 0; i < tabs->count(); ++i)
        everywhere += accessKeys(tabs->tabText(i));
    for (const char *name : {"cmdkopiujzl", "cmdzachowajzl", "chkdołdopl", "cmddrukzl"})
        everywhere += accessKeys(captionOf(control(job, name)));
    for (int i = 0; i < tabs->count(); ++i) {
        QString keys = everywhere;
        for (const QWidget *widget : tabs->widget(i)->findChildren<QWidget *>())
            keys += accessKeys(captionOf(widget));
        // Each key of this tab must occur once; the message names the tab and the clashing letter.
        for (const QChar key : keys)
            QVERIFY2(keys.count(key) == 1, qPrintable(tabs->tabText(i) + QStringLiteral(": ") + key));
    }
}

void tst_JobWindow::aFieldSelectsItsTextOnFocus()
{
    QWidget *job = openJob();
    // Focus only takes effect in the active window.
    QApplication::setActiveWindow(job);
    auto *field = control<QLineEdit>(job, "txtryza");
    field->setFocus(Qt::TabFocusReason);
    // QTRY_COMPARE retries until the selection appears, since it need not be in place the moment
    // focus is set.
    QTRY_COMPARE(field->selectedText(), QStringLiteral("500"));
}

void tst_JobWindow::workedChecksOfThePaperTab_data()
{
    QTest::addColumn<Texts>("entries");
    QTest::addColumn<Texts>("expected");

    // 5 000 + 5 % = 5 250, with no make-ready sheets by default.
    QTest::newRow("5 000 copies with 5 % make 5 250 sheets")
        << Texts{{"txtnaklad", "5000"}, {"txtprzebieg", "5"}} << Texts{{"lblbrutto", "5 250"}};
    // 5 000 × 2 sheets = 10 000, plus 3 % = 10 300.
    QTest::newRow("16-page A4 on A2, 5 000 copies, 3 % make 10 300 sheets")
        << Texts{{"txtnaklad", "5000"}, {"txtarkegz", "2"}, {"txtprzebieg", "3"}}
        << Texts{{"lblbrutto", "10 300"}};
    // 3 000 × 4 sheets = 12 000, plus 3 % = 12 360.
    QTest::newRow("64-page A4 on B1, 3 000 copies, 3 % make 12 360 sheets")
        << Texts{{"txtnaklad", "3000"}, {"txtarkegz", "4"}, {"txtprzebieg", "3"}}
        << Texts{{"lblbrutto", "12 360"}};
    QTest::newRow("42 000 tickets at 42 per sheet are 1 000 net")
        << Texts{{"txtnaklad", "42000"}, {"txtuzytki", "42"}} << Texts{{"lblnetto", "1 000"}};
    // 500 × 0,7 m² × 100 g/m² = 35 000 g.
    QTest::newRow("500 B1 sheets at 100 g/m² weigh 35,00 kg")
        << Texts{{"txtnaklad", "500"}, {"txtszerark", "700"}, {"txtwysark", "1000"}, {"txtgramatura", "100"}}
        << Texts{{"lblmasa", "35,00"}};
    // Worked: overs are 350 + 2,2 % of 12 000 (264) = 614, for a gross of 12 614 sheets, or 12 614
    // / 500 = 25,2 reams. The paper weighs 12 614 × 0,7 × 100 g = 882,98 kg. At 4,50 zł that is 3
    // 973,41 zł net, and × 1,22 = 4 847,56 zł gross.
    QTest::newRow("4/4 overs are explained")
        << workedPaper
        << Texts{{"lblnetto", "12 000"},
                 {"lblnaddatek", "614"},
                 {"lblbrutto", "12 614"},
                 {"lblarkpapieru", "12 614"},
                 {"lblryz", "25,2"},
                 {"lblmasa", "882,98"},
                 {"lblcenanetto", "3 973,41 zł"},
                 {"lblcenabrutto", "4 847,56 zł"},
                 {"lblwyliczenie", "naddatek = 1 × 350 + 2,2 % z 12 000 (264)"}};
}

void tst_JobWindow::workedChecksOfThePaperTab()
{
    QFETCH(Texts, entries);
    QFETCH(Texts, expected);
    QWidget *job = openJob();
    typeAll(job, entries);
    // grouped() lets the expected texts keep plain blanks.
    for (auto result = expected.begin(); result != expected.end(); ++result)
        QCOMPARE(textOf(job, result.key()), grouped(result.value()));
}

void tst_JobWindow::theResultsFollowEveryKeystroke()
{
    QWidget *job = openJob();
    auto *copies = control<QLineEdit>(job, "txtnaklad");
    // Each key updates the results: 50, then 5 000, then 500 after Backspace.
    QTest::keyClicks(copies, "50");
    QCOMPARE(textOf(job, "lblnetto"), QStringLiteral("50"));
    QTest::keyClicks(copies, "00");
    QCOMPARE(textOf(job, "lblnetto"), grouped("5 000"));
    QTest::keyClick(copies, Qt::Key_Backspace);
    QCOMPARE(textOf(job, "lblnetto"), QStringLiteral("500"));
    // With full reams, 501 copies are rounded up to 1 000 sheets, two reams of 500.
    clickOn(job, "chkpelneryzy");
    type(job, "txtnaklad", "501");
    QCOMPARE(textsOf(job, {"lblarkpapieru", "lblryz"}), (QStringList{grouped("1 000"), "2"}));
    // With the second unit, a typed 300 prices these 1 000 sheets at 300,00 zł.
    control<QComboBox>(job, "cbojednostka")->setCurrentIndex(1);
    type(job, "txtcena", "300");
    QCOMPARE(textOf(job, "lblcenanetto"), QStringLiteral("300,00 zł"));
}

void tst_JobWindow::aBadEntryDashesOnlyWhatDependsOnIt()
{
    QWidget *job = openJob();
    typeAll(job, workedPaper);
    // Zero grammage dashes the weight and both prices but keeps the sheet counts, which do not use
    // it.
    type(job, "txtgramatura", "0");
    QCOMPARE(textsOf(job, {"lblbrutto", "lblmasa", "lblcenanetto", "lblcenabrutto"}),
             (QStringList{grouped("12 614"), "-", "-", "-"}));
    // Grammage is restored first so that only the next bad entry counts. Bad running overs dash
    // the overs and the gross, keep the net, and blank the explanation.
    type(job, "txtgramatura", "100");
    type(job, "txtprzebieg", "x");
    QCOMPARE(textsOf(job, {"lblnetto", "lblnaddatek", "lblbrutto", "lblwyliczenie"}),
             (QStringList{grouped("12 000"), "-", "-", ""}));
}

void tst_JobWindow::theGrossPriceCaptionShowsThePaperVat()
{
    // This numbers file sets another VAT rate. The caption shows 7,5, and the gross price becomes
    // 3 973,41 × 1,075 = 4 271,42 zł.
    m_fixture->writeFile(numbersFileName, "40,80,7.5,22,3.5,1\r\n");
    QWidget *job = openJob();
    typeAll(job, workedPaper);
    const QList<QLabel *> labels = job->findChildren<QLabel *>();
    QVERIFY(std::any_of(labels.begin(), labels.end(),
                        [](const QLabel *label) { return label->text() == u"cena brutto (VAT 7,5%):"; }));
    QCOMPARE(textOf(job, "lblcenabrutto"), grouped("4 271,42 zł"));
}

void tst_JobWindow::theInkTabUsesTheGrossSheetsOfThePaperTab()
{
    QWidget *job = openJob();
    // 1 000 gross B1 sheets.
    typeAll(job, {{"txtnaklad", "1000"}, {"txtszerark", "700"}, {"txtwysark", "1000"}});
    // Same input as the default row of the ink-order unit test, so the same 1,86 + 0,00 = 2,86 kg.
    typeAll(job, {{"txtpokrprzod", "190"}, {"txtwydajnosc", "1,4"}, {"txtnarzadfarby", "250"}});
    QCOMPARE(textsOf(job, {"lblfarbaprzod", "lblfarbatyl", "lblfarba"}),
             (QStringList{"1,86", "0,00", "2,86"}));
    // Clearing the copies on the paper tab dashes the ink results at once.
    type(job, "txtnaklad", "");
    QCOMPARE(textsOf(job, {"lblfarbaprzod", "lblfarbatyl", "lblfarba"}), (QStringList{"-", "-", "-"}));
}

void tst_JobWindow::choosingAStockPutsItsInkFilm()
{
    QWidget *job = openJob();
    showTab(job, 1);
    auto *stock = control<QComboBox>(job, "cbopodloze");
    // Down moves to the next stock in inkStocks() order and puts its film into the field.
    QTest::keyClick(stock, Qt::Key_Down);
    QCOMPARE(textsOf(job, {"cbopodloze", "txtwydajnosc"}), (QStringList{"powlekane matowe", "1,3"}));
    QTest::keyClick(stock, Qt::Key_Down);
    QCOMPARE(textOf(job, "txtwydajnosc"), QStringLiteral("1,5"));
    // The film stays editable after the choice.
    type(job, "txtwydajnosc", "1,6");
    QCOMPARE(textOf(job, "txtwydajnosc"), QStringLiteral("1,6"));
}

void tst_JobWindow::workedChecksOfTheBindingTab()
{
    QWidget *job = openJob();
    typeAll(job, {{"txtstron", "300"}, {"txtgrubpap", "0,08"}, {"txtszerbl", "148"}, {"txtwysbl", "210"}});
    // The cover buttons are on the binding tab, which must be shown before they can be clicked.
    showTab(job, 2);
    clickOn(job, "opttwarda");
    // The same figures as the first rows of the binding unit test.
    QCOMPARE(textsOf(job, {"lblblok", "lblgrzbiet", "lblokladka", "lbltektura"}),
             (QStringList{"12,00", "16,0", "352,0 × 245,0", "145,0 × 215,0"}));
    clickOn(job, "optmiekka");
    typeAll(job, {{"txtstron", "180"}, {"txtgrubpap", "0,1"}, {"txtspadokl", "5"}});
    QCOMPARE(textsOf(job, {"lblblok", "lblgrzbiet", "lblokladka"}),
             (QStringList{"9,00", "10,0", "316,0 × 220,0"}));
}

void tst_JobWindow::theFieldsOfTheOtherCoverAreHidden()
{
    QWidget *job = openJob();
    // isVisible is false for every widget on a hidden tab, so the binding tab is shown first.
    showTab(job, 2);
    const QStringList soft = {"txtdodatek", "txtspadokl"};
    // The board result label belongs to the case and hides with its fields.
    const QStringList hard = {"txttektura", "txtrowek", "txtzawiniecie", "txtkrawedz", "lbltektura"};
    const auto shown = [job](const QStringList &names) {
        QList<bool> visible;
        for (const QString &name : names)
            visible << control(job, name)->isVisible();
        return visible;
    };
    QCOMPARE(shown(soft), QList<bool>(2, true));
    QCOMPARE(shown(hard), QList<bool>(5, false));
    clickOn(job, "opttwarda");
    QCOMPARE(shown(soft), QList<bool>(2, false));
    QCOMPARE(shown(hard), QList<bool>(5, true));
}

void tst_JobWindow::theProposalFillsMakeReadyAndRunningOvers_data()
{
    QTest::addColumn<QString>("front");
    QTest::addColumn<QString>("back");
    QTest::addColumn<QStringList>("proposed");
    // Each row gives front and back colour counts; the proposal is read back from make-ready and
    // running overs.
    QTest::newRow("1/0") << "1"
                         << "0" << QStringList{"45", "0,6"};
    QTest::newRow("2/0") << "2"
                         << "0" << QStringList{"80", "0,8"};
    QTest::newRow("4/0") << "4"
                         << "0" << QStringList{"190", "1,1"};
    QTest::newRow("4/4") << "4"
                         << "4" << QStringList{"350", "2,2"};
    // An invalid colour count leaves both fields at their default 0.
    QTest::newRow("a bad colour changes nothing") << "12"
                                                  << "0" << QStringList{"0", "0"};
}

void tst_JobWindow::theProposalFillsMakeReadyAndRunningOvers()
{
    QFETCH(QString, front);
    QFETCH(QString, back);
    QFETCH(QStringList, proposed);
    QWidget *job = openJob();
    typeAll(job, {{"txtnaklad", "12000"}, {"txtkolprzod", front}, {"txtkoltyl", back}});
    clickOn(job, "cmdzaproponuj");
    QCOMPARE(textsOf(job, {"txtnarzad", "txtprzebieg"}), proposed);
    // For 4/4 the explanation shows 350 + 2,2 % of 12 000, which is 264.
    if (front == u"4" && back == u"4")
        QCOMPARE(textOf(job, "lblwyliczenie"),
                 QStringLiteral("naddatek = 1 × 350 + 2,2 % z 12") + nbsp + QStringLiteral("000 (264)"));
    // Nothing is written to the settings folder.
    QVERIFY(!QFile::exists(m_fixture->folder() + QStringLiteral("tiskal.ini")));
}

void tst_JobWindow::theProposalFollowsAnEditedIniFile()
{
    // The ini file is written before the window opens. Afterwards it is compared byte for byte, so
    // the proposal only reads it.
    m_fixture->writeFile(QStringLiteral("tiskal.ini"), "[naddatek]\nbaza=50\nplyta4=45.5\ndruk3=1.25\n");
    QWidget *job = openJob();
    typeAll(job, {{"txtkolprzod", "4"}, {"txtkoltyl", "4"}});
    clickOn(job, "cmdzaproponuj");
    // These differ from the 350 and 2,2 that the defaults propose for 4/4.
    QCOMPARE(textsOf(job, {"txtnarzad", "txtprzebieg"}), (QStringList{"414", "2,5"}));
    QCOMPARE(m_fixture->readFile(QStringLiteral("tiskal.ini")),
             QByteArray("[naddatek]\nbaza=50\nplyta4=45.5\ndruk3=1.25\n"));
}

void tst_JobWindow::takingTheCountNeedsTheFormatsWindowOnScreen()
{
    registerFormats(workspace());
    QWidget *job = openJob();
    // With no formats window at all, the button leaves the count and the sheet size untouched.
    clickOn(job, "cmdzformatow");
    QCOMPARE(textsOf(job, {"txtuzytki", "txtszerark", "txtwysark"}), (QStringList{"1", "", ""}));
    // Created hidden, as another part of the program may create it: still nothing.
    workspace().ensure(Calculator::Formats);
    clickOn(job, "cmdzformatow");
    QCOMPARE(textsOf(job, {"txtuzytki", "txtszerark", "txtwysark"}), (QStringList{"1", "", ""}));
    // On screen but showing no count: a piece that does not fit.
    workspace().open(Calculator::Formats);
    QWidget *formats = workspace().window(Calculator::Formats);
    setTextOf(formats, "txtformatsz", "2000");
    // A 2000 mm piece fits nowhere, so the count shows noValue and there is nothing to take.
    QCOMPARE(textOf(formats, "lblile"), noValue);
    clickOn(job, "cmdzformatow");
    QCOMPARE(textsOf(job, {"txtuzytki", "txtszerark", "txtwysark"}), (QStringList{"1", "", ""}));
}

void tst_JobWindow::takingTheCountFromTheFormatsWindow()
{
    registerFormats(workspace());
    workspace().open(Calculator::Formats);
    QWidget *formats = workspace().window(Calculator::Formats);
    // A4 pieces on B1: nine.
    clickOn(formats, "lblformB_1");
    QCOMPARE(textOf(formats, "lblile"), QStringLiteral("9"));
    QWidget *job = openJob();
    type(job, "txtnaklad", "9000");
    clickOn(job, "cmdzformatow");
    // Both the count and the 700 × 1000 sheet are taken, and 9 000 / 9 = 1 000 net follows at
    // once.
    QCOMPARE(textsOf(job, {"txtuzytki", "txtszerark", "txtwysark", "lblnetto"}),
             (QStringList{"9", "700", "1000", grouped("1 000")}));
}

void tst_JobWindow::takingGrammageAndThicknessFromThePaperWindow()
{
    registerPaper(workspace());
    QWidget *job = openJob();
    // ensure makes the paper window exist but keeps it hidden, so the first click takes nothing.
    workspace().ensure(Calculator::Paper);
    QWidget *paper = workspace().window(Calculator::Paper);
    setTextOf(paper, "txtgram", "90");
    clickOn(job, "cmdzpapieru");
    QCOMPARE(textOf(job, "txtgramatura"), QString()); // hidden: nothing happens
    workspace().open(Calculator::Paper);
    clickOn(job, "cmdzpapieru");
    QCOMPARE(textOf(job, "txtgramatura"), QStringLiteral("90"));
    setTextOf(paper, "txtgrub", "0,1");
    clickOn(job, "cmdzgrubosci");
    QCOMPARE(textOf(job, "txtgrubpap"), QStringLiteral("0,1"));
    // A text that is no number is not taken.
    setTextOf(paper, "txtgram", "9x");
    setTextOf(paper, "txtgrub", "");
    clickOn(job, "cmdzpapieru");
    clickOn(job, "cmdzgrubosci");
    QCOMPARE(textsOf(job, {"txtgramatura", "txtgrubpap"}), (QStringList{"90", "0,1"}));
}

void tst_JobWindow::copyPutsTheActiveTabOnTheClipboard()
{
    QWidget *job = openJob();
    typeAll(job, {{"txtstron", "300"}, {"txtgrubpap", "0,08"}, {"txtszerbl", "148"}, {"txtwysbl", "210"}});
    showTab(job, 2);
    clickOn(job, "opttwarda");
    // Only the shown binding tab is copied, after the four header lines. With the case chosen, the
    // inputs list its fields and not the soft-cover ones, and every line ends with a carriage
    // return.
    clickOn(job, "cmdkopiujzl");
    const QString expected =
        QStringList{
            "opis:\tPróba łódź",
            "data:\t12.03.2024",
            "maszyna\tHeidelberg",
            "farba:\tHuber",
            "",
            "",
            "Dane",
            "liczba stron:\t300",
            "grubość papieru (mm):\t0,08",
            "format bloku (mm):\t148 × 210",
            "oprawa:\ttwarda",
            "tektura (mm):\t2,0",
            "rowek (mm):\t8",
            "zawinięcie (mm):\t15",
            "kant (mm):\t2,5",
            "",
            "",
            "Wyniki",
            "grubość bloku:\t12,00",
            "grzbiet:\t16,0",
            "okładka (rozkładówka):\t352,0 × 245,0",
            "tektura okładki:\t145,0 × 215,0",
        }
            .join(u'\r') +
        u'\r';
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);
}

void tst_JobWindow::savingWritesTheReportInWindows1250()
{
    QWidget *job = openJob();
    typeAll(job, workedPaper);
    // The scripted save dialog answers with this file name.
    m_reportDialogs->fileName = m_fixture->folder() + QStringLiteral("zlecenie.txt");
    clickOn(job, "cmdzachowajzl");
    // A successful save shows one confirmation naming the file; taking it here keeps cleanup from
    // failing.
    QCOMPARE(m_fixture->dialogs->takeShown(),
             (QList<ShownMessage>{{"Uwaga!", "Dane zapisane w pliku: " + m_reportDialogs->fileName, false}}));
    const QByteArray saved = m_fixture->readFile(QStringLiteral("zlecenie.txt"));
    // The expected bytes are split into adjacent literals because a hex escape would otherwise
    // swallow following letters that are hex digits, such as the b and a after the first escape.
    QVERIFY(saved.startsWith("opis:\tPr\xf3"
                             "ba \xb3\xf3"
                             "d\x9f\r"));
    QVERIFY(saved.contains("\rDane\rnak\xb3"
                           "ad (egz.):\t12000\r"));
    QVERIFY(saved.contains("\rarkusz drukowy (mm):\t700 \xd7 1000\r"));
    QVERIFY(saved.contains("\rcena:\t4,5 z\xb3/kg\r"));
    QVERIFY(saved.contains("\rzamawiaj pe\xb3ne ryzy\tnie\r\r\rWyniki\r"));
    QVERIFY(saved.contains("\rbrutto (ark. drukowych):\t12\xa0"
                           "614\r"));
    QVERIFY(saved.contains("\rcena brutto (VAT 22%):\t4\xa0"
                           "847,56 z\xb3\r"));
    QVERIFY(saved.endsWith("\rnaddatek = 1 \xd7 350 + 2,2 % z 12\xa0"
                           "000 (264)\r\r\n"));
    // Lines end with carriage returns only; the single line feed comes after the last one.
    QCOMPARE(saved.count('\n'), 1);

    // Appending asks first and then adds the report after the first.
    control<QCheckBox>(job, "chkdołdopl")->setChecked(true);
    // The question about appending is answered yes.
    m_fixture->dialogs->answers = {true};
    clickOn(job, "cmdzachowajzl");
    const QList<ShownMessage> shown = m_fixture->dialogs->takeShown();
    QCOMPARE(shown.size(), 2);
    QVERIFY(shown.at(0).question);
    QVERIFY(shown.at(0).text.endsWith(QStringLiteral("Dodać dane do tego pliku?")));
    // The file now holds the same report twice, the new one after the old.
    QCOMPARE(m_fixture->readFile(QStringLiteral("zlecenie.txt")), saved + saved);
}

void tst_JobWindow::aFailedSaveShowsTheInkWindowsTitle()
{
    QWidget *job = openJob();
    // This folder does not exist under the fixture's folder, so writing the file fails.
    m_reportDialogs->fileName = m_fixture->folder() + QStringLiteral("brak/zlecenie.txt");
    clickOn(job, "cmdzachowajzl");
    const QList<ShownMessage> shown = m_fixture->dialogs->takeShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).title, QStringLiteral("Uwaga"));
    QVERIFY(shown.at(0).text.startsWith(QStringLiteral("Przy zapisywaniu wystąpił błąd\n")));
}

void tst_JobWindow::printingPrintsTheReport()
{
    QWidget *job = openJob();
    typeAll(job, workedPaper);
    m_reportDialogs->pdfFile = m_fixture->folder() + QStringLiteral("zlecenie.pdf");
    clickOn(job, "cmddrukzl");
    // Exactly one print dialog is shown, and its output lands in the PDF file set above.
    QCOMPARE(m_reportDialogs->printDialogs, 1);
    QFile pdf(m_reportDialogs->pdfFile);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    // A PDF file begins with %PDF, which shows the report was rendered to the file.
    QVERIFY(pdf.readAll().startsWith("%PDF"));
}

void tst_JobWindow::closeAllDiscardsTheWindow()
{
    QWidget *job = openJob();
    type(job, "txtnaklad", "5000");
    workspace().closeAll();
    // Deletions are flushed so the closed window is gone before the lookup.
    flushDeletions();
    QCOMPARE(workspace().window(Calculator::Job), nullptr);
    job = openJob();
    // The reopened window is new, so the typed 5000 is not there.
    QCOMPARE(textOf(job, "txtnaklad"), QString());
}

TISKAL_TEST_CLASS(tst_JobWindow)
#include "tst_jobwindow.moc"
