/*
 * Drives the history window end to end through a workspace fixture. It records measurements from
 * the tone, ink and colour windows and opens them again, and it exercises the window's filters,
 * paging, chart, CSV export and deletion, and its handling of corrupt, locked or foreign history
 * files. init builds a fresh fixture, makes a palette widget own the windows and registers the
 * calculators. Tests preset answers in dialogs->answers and take the shown messages from the
 * fixture. cleanup fails any test that leaves a message untaken. Rows are seeded straight through
 * store(), and the window is read through its model and named child controls.
 */
#include "historyfixtures.h"
#include "testsupport.h"

#include "colour/coloursettings.h"
#include "colour/registration.h"
#include "history/historyactions.h"
#include "history/historychart.h"
#include "history/historycsv.h"
#include "history/historymodel.h"
#include "history/historywindow.h"
#include "ink/registration.h"
#include "report/registration.h"
#include "shell/inifile.h"
#include "tone/registration.h"
#include "tone/tonesettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTableView>
#include <QTest>

using namespace tiskal;
using namespace tiskal::test;

namespace {

// A HistoryFileDialog that answers every save request with one fixed path and counts how often it
// was asked. An empty path lets a test check that an export with no name chosen writes nothing.
class ChosenCsv : public HistoryFileDialog
{
public:
    explicit ChosenCsv(QString path)
        : m_path(std::move(path))
    {
    }
    QString saveCsvName(QWidget *) override
    {
        ++asked;
        return m_path;
    }
    int asked = 0;

private:
    QString m_path;
};

// These name lists are read and compared in order, so each must stay aligned with the list of
// typed values that the tests pair with it.
const QStringList toneEntries = {"txtC40in", "txtC80in", "txtC100in", "txtK40in", "txtK80in", "txtK100in"};
const QStringList toneResults = {"lblC40out", "lblC40pout", "lblC80pout", "lblCkon", "lblK80pout", "lblKkon"};
const QStringList inkEntries = {"lblMC", "lblYC", "lblYM", "lblMM", "lblCC",
                                "lbl1C", "lbl2C", "lbl3M", "lblCY"};
const QStringList inkResults = {"lblprzCM", "lblprzCY", "lblprzMY", "lblperCM", "lblCu", "lblMz"};
const QStringList colourEntries = {"txtL_0", "txta_0", "txtb_0", "txtL_1", "txta_1", "txtb_1", "txtL_6",
                                   "txtLs",  "txtas",  "txtbs",  "txtLt",  "txtat",  "txtbt",  "txtnominal"};
const QStringList colourResults = {"lblcel_1", "lbldL_1", "lbldE_0",     "lbldE_1",
                                   "lbldE_6",  "lblSCTV", "lblSCTVodch", "lblzgodnosc"};

// Reads the display text of one column for the rows the model holds right now. Paging means this
// can be fewer than all the stored rows.
QStringList column(const frmhistoria *history, HistoryColumn which)
{
    QStringList texts;
    const HistoryTableModel *model = history->model();
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, int(which)).data().toString();
    return texts;
}

// Fails with the missing text as its message when the combo has no such item. Otherwise it
// switches the combo, which fires whatever reacts to the change.
void chooseText(QWidget *window, const QString &list, const QString &text)
{
    auto *combo = control<QComboBox>(window, list);
    const int index = combo->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    combo->setCurrentIndex(index);
}

// After one clear, each row is made current without touching the selection (NoUpdate) and then
// added as a whole row. The rows therefore add up to one multi-row selection, which open and
// delete act on.
void selectRows(const QWidget *history, const QList<int> &rows)
{
    auto *table = control<QTableView>(history, "tblhistoria");
    table->clearSelection();
    for (const int row : rows) {
        const QModelIndex index = table->model()->index(row, 0);
        table->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        table->selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

} // namespace

class tst_HistoryWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void oneWindowOwnedByThePalette();
    void aToneMeasurementComesBackIntoItsWindow_data();
    void aToneMeasurementComesBackIntoItsWindow();
    void anInkMeasurementComesBackIntoItsWindow();
    void aColourMeasurementComesBackIntoItsWindow();
    void nothingEnteredIsNotRecorded();
    void aCorruptHistoryIsMovedAsideOnlyOnYes_data();
    void aCorruptHistoryIsMovedAsideOnlyOnYes();
    void aWriteThatFailsSaysSo();
    void aHistoryOfAnotherKindIsNeverWritten_data();
    void aHistoryOfAnotherKindIsNeverWritten();
    void filtersChooseTheRows();
    void theTableReadsAPageAtATime();
    void theChartShowsTheChosenSeriesWithItsBand();
    void exportWritesTheFilteredRows();
    void deletingAsksFirst_data();
    void deletingAsksFirst();

private:
    QWidget *open(Calculator kind);
    // Looks the window up by object name among the palette's children, so the result is null once
    // the window has been closed and deleted.
    frmhistoria *historyWindow() const { return m_palette->findChild<frmhistoria *>("frmhistoria"); }
    frmhistoria *showHistoryOf(std::optional<MeasurementKind> kind);
    HistoryStore &store() { return historyService(m_fixture->workspace).store(); }
    QString file() const { return m_fixture->folder() + historyFileName; }
    void typeTone(QWidget *tone);

    std::unique_ptr<WorkspaceFixture> m_fixture;
    std::unique_ptr<QWidget> m_palette;
};

// The palette becomes the window owner before any calculator is registered or opened, which is why
// oneWindowOwnedByThePalette finds the history window as its child.
void tst_HistoryWindow::init()
{
    m_fixture = std::make_unique<WorkspaceFixture>();
    m_palette = std::make_unique<QWidget>();
    m_fixture->workspace.setWindowOwner(m_palette.get());
    registerTone(m_fixture->workspace);
    registerInk(m_fixture->workspace);
    registerColour(m_fixture->workspace);
    registerReports(m_fixture->workspace);
}

// Any message left in the recorder fails the test here, so each test must take every message it
// causes. This includes deletingAsksFirst's final click, which must show nothing.
void tst_HistoryWindow::cleanup()
{
    QCOMPARE(m_fixture->dialogs->takeShown(), QList<ShownMessage>());
    m_fixture.reset();
    m_palette.reset();
}

QWidget *tst_HistoryWindow::open(Calculator kind)
{
    m_fixture->workspace.open(kind);
    return m_fixture->workspace.window(kind);
}

frmhistoria *tst_HistoryWindow::showHistoryOf(std::optional<MeasurementKind> kind)
{
    showHistory(m_fixture->workspace, kind);
    return historyWindow();
}

// The description has a semicolon and quotes to test escaping. The densities mix two and one
// decimal places with a comma separator, and the tone test expects them back exactly as typed.
void tst_HistoryWindow::typeTone(QWidget *tone)
{
    setTextOf(tone, "txtopis", "zlecenie 7; \"pilne\"");
    setTextOf(tone, "txtdata", "17.05.2024");
    control<QComboBox>(tone, "cbomaszyna")->setEditText("Roland 700");
    control<QComboBox>(tone, "cbofarba")->setEditText("Huber");
    const QStringList densities = {"0,50", "1,00", "1,50", "0,45", "1,1", "1,62"};
    for (qsizetype i = 0; i < toneEntries.size(); ++i)
        setTextOf(tone, toneEntries[i], densities[i]);
}

// The default date range is today back to today minus 89 days, 90 days inclusive. Pressing history
// in the ink window reuses the same window and only switches the kind, which the child count of 1
// confirms.
void tst_HistoryWindow::oneWindowOwnedByThePalette()
{
    QWidget *tone = open(Calculator::Tone);
    QCOMPARE(textOf(tone, "cmdzapamietaj"), QStringLiteral("za&pamiętaj"));
    QCOMPARE(textOf(tone, "cmdhistoria"), QStringLiteral("&historia…"));
    clickOn(tone, "cmdhistoria");
    QPointer<frmhistoria> history = historyWindow();
    QVERIFY(history);
    QCOMPARE(history->windowTitle(), QStringLiteral("Tiskal - Historia pomiarów"));
    QCOMPARE(history->parentWidget(), m_palette.get());
    QVERIFY(history->isVisible());
    QVERIFY(!history->isModal());
    QVERIFY(history->minimumSize() != history->maximumSize());
    QCOMPARE(textOf(history, "cborodzaj"), QStringLiteral("wartości tonalne"));
    QCOMPARE(textOf(history, "cmdotworz"), QStringLiteral("&otwórz"));
    QCOMPARE(textOf(history, "cmdeksport"), QStringLiteral("&eksport CSV…"));
    QCOMPARE(textOf(history, "cmdusun"), QStringLiteral("&usuń"));
    QCOMPARE(control<QDateEdit>(history, "dtdo")->date(), QDate::currentDate());
    QCOMPARE(control<QDateEdit>(history, "dtod")->date(), QDate::currentDate().addDays(-89));

    clickOn(open(Calculator::Ink), "cmdhistoria");
    QCOMPARE(historyWindow(), history.data());
    QCOMPARE(m_palette->findChildren<frmhistoria *>().size(), 1);
    QCOMPARE(textOf(history, "cborodzaj"), QStringLiteral("parametry farb"));
    // Looking never makes a file.
    QVERIFY(!QFile::exists(file()));
    // Closing deletes the window once deferred deletions are flushed, which the QPointer turning
    // null shows.
    history->close();
    flushDeletions();
    QVERIFY(!history);
}

void tst_HistoryWindow::aToneMeasurementComesBackIntoItsWindow_data()
{
    QTest::addColumn<bool>("closeFirst");
    QTest::newRow("into the window as it is") << false;
    QTest::newRow("into a window opened anew") << true;
}

// The recorded results are captured before saving so the reopened window can be compared with
// them. Clearing the window and typing KBA afterwards makes sure opening restores the stored
// values and does not keep the current ones.
void tst_HistoryWindow::aToneMeasurementComesBackIntoItsWindow()
{
    QFETCH(bool, closeFirst);
    QPointer<QWidget> tone = open(Calculator::Tone);
    typeTone(tone);
    const QStringList results = textsOf(tone, toneResults);
    QCOMPARE(results.at(2), QStringLiteral("+13%"));
    clickOn(tone, "cmdzapamietaj");
    QVERIFY(QFile::exists(file()));

    // With closeFirst the calculator window is deleted too, so opening from history must create it
    // again. The window pointer is therefore fetched again afterwards.
    clickOn(tone, "cmdwyczyść");
    control<QComboBox>(tone, "cbomaszyna")->setEditText("KBA");
    if (closeFirst) {
        tone->close();
        flushDeletions();
        QVERIFY(!tone);
    }
    frmhistoria *history = showHistoryOf(MeasurementKind::Tone);
    QCOMPARE(column(history, HistoryColumn::Description), QStringList{"zlecenie 7; \"pilne\""});
    QCOMPARE(column(history, HistoryColumn::Machine), QStringList{"Roland 700"});
    QCOMPARE(column(history, HistoryColumn::Kind), QStringList{"wartości tonalne"});
    // Magenta and yellow were not typed, so the summary shows a dash for them.
    QCOMPARE(column(history, HistoryColumn::Summary), QStringList{"C +13 M - Y - K +14"});
    selectRows(history, {0});
    clickOn(history, "cmdotworz");

    tone = m_fixture->workspace.window(Calculator::Tone);
    QVERIFY(tone && tone->isVisible());
    QCOMPARE(textOf(tone, "txtopis"), QStringLiteral("zlecenie 7; \"pilne\""));
    QCOMPARE(textOf(tone, "txtdata"), QStringLiteral("17.05.2024"));
    QCOMPARE(textOf(tone, "cbomaszyna"), QStringLiteral("Roland 700"));
    QCOMPARE(textOf(tone, "cbofarba"), QStringLiteral("Huber"));
    QCOMPARE(textsOf(tone, toneEntries), (QStringList{"0,50", "1,00", "1,50", "0,45", "1,1", "1,62"}));
    // A field that was never typed comes back empty.
    QCOMPARE(textOf(tone, "txtM100in"), QString());
    QCOMPARE(textsOf(tone, toneResults), results);
}

// The description is typed only into the tone window, yet the ink row carries it. The colour set
// YMC and the checked box must also come back when the row is opened.
void tst_HistoryWindow::anInkMeasurementComesBackIntoItsWindow()
{
    setTextOf(open(Calculator::Tone), "txtopis", "zlecenie 8");
    QPointer<QWidget> ink = open(Calculator::Ink);
    chooseText(ink, "cmbkoldr", "YMC");
    clickOn(ink, "chkoblpar");
    const QStringList densities = {"0,35", "0,10", "0,80", "1,40", "1,30", "1,55", "1,60", "1,70", "0,20"};
    for (qsizetype i = 0; i < inkEntries.size(); ++i)
        setTextOf(ink, inkEntries[i], densities[i]);
    const QStringList results = textsOf(ink, inkResults);
    clickOn(ink, "cmdzapamietaj");

    ink->close();
    flushDeletions();
    frmhistoria *history = showHistoryOf(MeasurementKind::Ink);
    QCOMPARE(column(history, HistoryColumn::Description), QStringList{"zlecenie 8"});
    QCOMPARE(column(history, HistoryColumn::Kind), QStringList{"parametry farb"});
    QVERIFY2(column(history, HistoryColumn::Summary).value(0).startsWith("C+M "),
             qPrintable(results.join(' ')));
    selectRows(history, {0});
    clickOn(history, "cmdotworz");

    ink = m_fixture->workspace.window(Calculator::Ink);
    QVERIFY(ink && ink->isVisible());
    QCOMPARE(textOf(ink, "cmbkoldr"), QStringLiteral("YMC"));
    QVERIFY(control<QCheckBox>(ink, "chkoblpar")->isChecked());
    QCOMPARE(textsOf(ink, inkEntries), densities);
    QCOMPARE(textsOf(ink, inkResults), results);
}

// Paper and cyan are typed in full, green only partly, and a magenta SCTV entry is added. The
// compliance result "w tolerancji: 2 z 2" then becomes the row's summary.
void tst_HistoryWindow::aColourMeasurementComesBackIntoItsWindow()
{
    setTextOf(open(Calculator::Tone), "txtopis", "zlecenie 9");
    QPointer<QWidget> colour = open(Calculator::Colour);
    QCOMPARE(textOf(colour, "cmdzapamietaj"), QStringLiteral("za&pamiętaj"));
    QCOMPARE(textOf(colour, "cmdhistoria"), QStringLiteral("&historia…"));
    // Paper and cyan near their aims, green half typed, the magenta SCTV at half tone.
    const QStringList entries = {"95,00", "1,50",  "-6,00", "57,3",  "-34,90", "-52,52", "60",
                                 "48,06", "75,29", "-5,18", "70,47", "36,07",  "-9,54",  "50"};
    for (qsizetype i = 0; i < colourEntries.size(); ++i)
        setTextOf(colour, colourEntries[i], entries[i]);
    const QStringList results = textsOf(colour, colourResults);
    QCOMPARE(results.at(3), QStringLiteral("1,1"));
    QCOMPARE(results.at(7), QStringLiteral("w tolerancji: 2 z 2"));
    clickOn(colour, "cmdzapamietaj");

    clickOn(colour, "cmdhistoria");
    frmhistoria *history = historyWindow();
    QCOMPARE(textOf(history, "cborodzaj"), QStringLiteral("pomiar barwy"));
    QCOMPARE(column(history, HistoryColumn::Description), QStringList{"zlecenie 9"});
    QCOMPARE(column(history, HistoryColumn::Summary), QStringList{"w tolerancji: 2 z 2"});
    // Along with the typed fields, the stored measurement holds the colour standard, the ΔE
    // formula and the CMY tolerance in effect when it was saved, read back here through the store.
    const std::optional<Measurement> recorded = store().measurement(history->model()->idOf(0));
    QVERIFY(recorded);
    QCOMPARE(recorded->text(u"cbowzorzec"), QStringLiteral("ISO 12647-2 PC1 (FOGRA51)"));
    QCOMPARE(recorded->text(u"barwa/wzor"), QStringLiteral("de00"));
    QCOMPARE(recorded->text(u"barwa/tolcmy"), QStringLiteral("3,5"));

    colour->close();
    flushDeletions();
    QVERIFY(!colour);
    selectRows(history, {0});
    clickOn(history, "cmdotworz");
    colour = m_fixture->workspace.window(Calculator::Colour);
    QVERIFY(colour && colour->isVisible());
    QCOMPARE(textsOf(colour, colourEntries), entries);
    // Green's lightness was not typed, so it stays empty on reopening.
    QCOMPARE(textOf(colour, "txtL_2"), QString());
    QCOMPARE(textsOf(colour, colourResults), results);
}

// Each calculator warns the same way when there is nothing to record, and because no save
// succeeds, no history file is created.
void tst_HistoryWindow::nothingEnteredIsNotRecorded()
{
    QWidget *tone = open(Calculator::Tone);
    setTextOf(tone, "txtopis", "bez pomiarów");
    clickOn(tone, "cmdzapamietaj");
    QCOMPARE(m_fixture->dialogs->takeShown(),
             (QList<ShownMessage>{{"Uwaga", "Brak pomiarów do zapamiętania", false}}));
    clickOn(open(Calculator::Ink), "cmdzapamietaj");
    QCOMPARE(m_fixture->dialogs->takeShown(),
             (QList<ShownMessage>{{"Uwaga", "Brak pomiarów do zapamiętania", false}}));
    clickOn(open(Calculator::Colour), "cmdzapamietaj");
    QCOMPARE(m_fixture->dialogs->takeShown(),
             (QList<ShownMessage>{{"Uwaga", "Brak pomiarów do zapamiętania", false}}));
    QVERIFY(!QFile::exists(file()));
}

void tst_HistoryWindow::aCorruptHistoryIsMovedAsideOnlyOnYes_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("No changes nothing") << false;
    QTest::newRow("Yes moves it aside and records in a new history") << true;
}

// The garbage file makes recording ask one question that names the file. Yes renames the file with
// .uszkodzony- and today's ISO date and saves into a new history, which then shows one row. No
// leaves the bytes as they were and creates no renamed copy.
void tst_HistoryWindow::aCorruptHistoryIsMovedAsideOnlyOnYes()
{
    QFETCH(bool, yes);
    const QByteArray garbage = "to nie jest historia";
    m_fixture->writeFile(historyFileName, garbage);
    QWidget *tone = open(Calculator::Tone);
    typeTone(tone);
    m_fixture->dialogs->answers = {yes};
    clickOn(tone, "cmdzapamietaj");

    const QList<ShownMessage> shown = m_fixture->dialogs->takeShown();
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown[0].question);
    QCOMPARE(shown[0].title, QStringLiteral("Uwaga"));
    QVERIFY2(shown[0].text.contains(QDir::toNativeSeparators(file())), qPrintable(shown[0].text));
    const QString moved = file() + ".uszkodzony-" + QDate::currentDate().toString(Qt::ISODate);
    if (yes) {
        QCOMPARE(m_fixture->readFile(QFileInfo(moved).fileName()), garbage);
        QCOMPARE(showHistoryOf(std::nullopt)->model()->rowCount(), 1);
    } else {
        QCOMPARE(m_fixture->readFile(historyFileName), garbage);
        QVERIFY(!QFile::exists(moved));
        // The history window says so too, and shows nothing.
        m_fixture->dialogs->answers = {false};
        QCOMPARE(showHistoryOf(std::nullopt)->model()->rowCount(), 0);
        QCOMPARE(m_fixture->dialogs->takeShown(), shown);
        QCOMPARE(m_fixture->readFile(historyFileName), garbage);
    }
}

// The earlier record makes sure the file exists. A second connection then holds a write lock with
// BEGIN IMMEDIATE while the button is pressed, so that save fails. Only the earlier row remains,
// and the failure is shown as a warning, not a question.
void tst_HistoryWindow::aWriteThatFailsSaysSo()
{
    QCOMPARE(store().record(toneMeasurement("wcześniejszy", QDateTime::currentDateTimeUtc())), std::nullopt);
    QWidget *tone = open(Calculator::Tone);
    typeTone(tone);
    {
        const RawDatabase other(file());
        QVERIFY(other.exec("BEGIN IMMEDIATE"));
        clickOn(tone, "cmdzapamietaj");
        QVERIFY(other.exec("ROLLBACK"));
    }
    QCOMPARE(m_fixture->dialogs->takeShown(),
             (QList<ShownMessage>{{"Uwaga", "Nie udało się zapisać pomiaru w historii", false}}));
    QCOMPARE(column(showHistoryOf(std::nullopt), HistoryColumn::Description), QStringList{"wcześniejszy"});
}

void tst_HistoryWindow::aHistoryOfAnotherKindIsNeverWritten_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("saying");
    // user_version 99 marks a newer schema and dropping wartosc marks a file from another program.
    // Both must give an error that names the file and offers no choice.
    QTest::newRow("a history of a newer version") << "PRAGMA user_version = 99"
                                                  << "zapisała nowsza wersja programu Tiskal";
    QTest::newRow("a database without the values table is another program's")
        << "DROP TABLE wartosc"
        << "nie jest historią pomiarów programu Tiskal";
}

void tst_HistoryWindow::aHistoryOfAnotherKindIsNeverWritten()
{
    QFETCH(QString, statement);
    QFETCH(QString, saying);
    {
        // Written and closed by another program, so the file holds everything by itself.
        HistoryStore earlier(m_fixture->folder(), m_fixture->workspace.numbers());
        QCOMPARE(earlier.record(toneMeasurement("wcześniejszy", QDateTime::currentDateTimeUtc())),
                 std::nullopt);
        const RawDatabase other(file());
        QVERIFY(other.exec(statement));
    }
    const QByteArray before = m_fixture->readFile(historyFileName);

    // The history window names the file, offers nothing and shows nothing.
    frmhistoria *history = showHistoryOf(std::nullopt);
    const QList<ShownMessage> shown = m_fixture->dialogs->takeShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].title, QStringLiteral("Uwaga"));
    QVERIFY(!shown[0].question);
    QVERIFY2(shown[0].text.contains(QDir::toNativeSeparators(file())), qPrintable(shown[0].text));
    QVERIFY2(shown[0].text.contains(saying), qPrintable(shown[0].text));
    QCOMPARE(history->model()->rowCount(), 0);

    // Recording says the same and leaves the file as it was.
    QWidget *tone = open(Calculator::Tone);
    typeTone(tone);
    clickOn(tone, "cmdzapamietaj");
    QCOMPARE(m_fixture->dialogs->takeShown(), shown);
    QCOMPARE(m_fixture->readFile(historyFileName), before);
    // The file bytes and the pomiar count are still the same after the attempt, so nothing was
    // written, and the open window still shows no rows.
    QCOMPARE(RawDatabase(file()).value("SELECT count(*) FROM pomiar").toInt(), 1);
    QCOMPARE(history->model()->rowCount(), 0);
}

// Rows are listed newest first. The 120-day-old row falls outside the default 90 days until dtod
// is moved back 200 days. The machine list holds "wszystkie" plus the two distinct machines of the
// seeded rows. Filters combine: choosing the ink kind together with the Huber ink leaves nothing.
void tst_HistoryWindow::filtersChooseTheRows()
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    Measurement roland = toneMeasurement("roland", now.addDays(-2));
    roland.maszyna = QStringLiteral("Roland");
    for (const Measurement &each :
         {toneMeasurement("ton", now.addDays(-1)), inkMeasurement("farby", now.addDays(-3)), roland,
          colourMeasurement("barwa", now.addDays(-4)), toneMeasurement("stary", now.addDays(-120))})
        QCOMPARE(store().record(each), std::nullopt);

    frmhistoria *history = showHistoryOf(std::nullopt);
    QCOMPARE(textOf(history, "cborodzaj"), QStringLiteral("wszystkie"));
    QCOMPARE(column(history, HistoryColumn::Description), (QStringList{"ton", "roland", "farby", "barwa"}));
    auto *machines = control<QComboBox>(history, "cbomaszynah");
    QCOMPARE(machines->count(), 3);
    QCOMPARE(machines->itemText(0), QStringLiteral("wszystkie"));

    chooseText(history, "cbomaszynah", "Heidelberg");
    QCOMPARE(column(history, HistoryColumn::Description), (QStringList{"ton", "farby"}));
    chooseText(history, "cbofarbah", "Huber");
    QCOMPARE(column(history, HistoryColumn::Description), QStringList{"ton"});
    chooseText(history, "cborodzaj", "parametry farb");
    QCOMPARE(column(history, HistoryColumn::Description), QStringList{});
    chooseText(history, "cbofarbah", "wszystkie");
    QCOMPARE(column(history, HistoryColumn::Description), QStringList{"farby"});
    chooseText(history, "cborodzaj", "wszystkie");
    chooseText(history, "cbomaszynah", "wszystkie");
    control<QDateEdit>(history, "dtod")->setDate(QDate::currentDate().addDays(-200));
    QCOMPARE(column(history, HistoryColumn::Description),
             (QStringList{"ton", "roland", "farby", "barwa", "stary"}));
    control<QDateEdit>(history, "dtdo")->setDate(QDate::currentDate().addDays(-100));
    QCOMPARE(column(history, HistoryColumn::Description), QStringList{"stary"});

    // A measurement recorded while the window is open shows at once.
    control<QDateEdit>(history, "dtdo")->setDate(QDate::currentDate());
    // Recording from the tone window updates the open history at once: the new row comes first as
    // the newest, and its machine Roland 700 adds a fourth entry to the list.
    QWidget *tone = open(Calculator::Tone);
    typeTone(tone);
    clickOn(tone, "cmdzapamietaj");
    QCOMPARE(column(history, HistoryColumn::Description).value(0), QStringLiteral("zlecenie 7; \"pilne\""));
    QCOMPARE(machines->count(), 4);
}

// The 2·page+5 rows are one minute apart, named by their age order. The first read loads one page.
// Each scroll to the bottom, with events processed after it, lets the view request the next page,
// so three rounds load everything.
void tst_HistoryWindow::theTableReadsAPageAtATime()
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (int i = 0; i < historyPageSize * 2 + 5; ++i)
        QCOMPARE(store().record(toneMeasurement(QString::number(i), now.addSecs(-60 * i))), std::nullopt);
    frmhistoria *history = showHistoryOf(std::nullopt);
    QCOMPARE(history->model()->rowCount(), historyPageSize);
    auto *table = control<QTableView>(history, "tblhistoria");
    for (int i = 0; i < 3; ++i) {
        table->scrollToBottom();
        QCoreApplication::processEvents();
    }
    QCOMPARE(history->model()->rowCount(), historyPageSize * 2 + 5);
    QCOMPARE(column(history, HistoryColumn::Description).last(), QString::number(historyPageSize * 2 + 4));

    // Sorting by a column reads the first page again in that order.
    table->sortByColumn(int(HistoryColumn::Description), Qt::AscendingOrder);
    QCOMPARE(history->model()->rowCount(), historyPageSize);
    QCOMPARE(column(history, HistoryColumn::Description).mid(0, 3), (QStringList{"0", "1", "10"}));
}

// The tone settings are written with compare on, so the chart has targets. The three tone rows put
// 11, 12 and 13 percent into the first given value, read as the cyan second-patch series, and the
// newest row holds 11. Its band is 12 ± 2 = 10..14.
void tst_HistoryWindow::theChartShowsTheChosenSeriesWithItsBand()
{
    ToneSettings settings;
    settings.compare = true;
    settings.targets.cmy = {14, 12};
    settings.targets.black = {17, 15};
    settings.targets.tolerance = {3, 2};
    settings.targets.spread = {5, 4};
    QCOMPARE(writeToneSettings(m_fixture->folder() + toneSettingsFileName, settings), std::nullopt);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (int day = 1; day <= 3; ++day)
        QCOMPARE(
            store().record(toneMeasurement(QString::number(day), now.addDays(-day),
                                           {QStringLiteral("+%1%").arg(10 + day), "+17%", "+15%", "+20%"})),
            std::nullopt);
    QCOMPARE(store().record(inkMeasurement("farby", now)), std::nullopt);

    frmhistoria *history = showHistoryOf(MeasurementKind::Tone);
    auto *series = control<QComboBox>(history, "cboseria");
    QCOMPARE(series->count(), 12);
    chooseText(history, "cboseria", "Cyan: przyrost 2. pola");
    // This is a reference to the view's data, so later choices of series or kind show up here
    // without reading the data again.
    const TrendChartData &data = control<TrendChartView>(history, "wykreshist")->data();
    QCOMPARE(data.points.size(), 3);
    QCOMPARE(data.points.last().y(), 11.0);
    QCOMPARE(data.band, std::optional(TrendBand{10, 14}));
    chooseText(history, "cboseria", "Cyan: kontrast");
    QCOMPARE(data.band, std::nullopt);
    // Switching to ink offers its three series and charts the single ink row.
    chooseText(history, "cborodzaj", "parametry farb");
    QCOMPARE(series->count(), 3);
    QCOMPARE(data.points.size(), 1);

    // Colour ΔE: from 0 up to the tolerance of the row's kind in [barwa], none without one.
    ColourSettings colour;
    colour.tolerances.chromatic = 2.5;
    colour.tolerances.overprint.reset();
    QCOMPARE(writeColourSettings(m_fixture->folder() + iniFileName, colour), std::nullopt);
    Measurement measured = colourMeasurement("barwa", now);
    QCOMPARE(store().record(measured), std::nullopt);
    // The colour settings and the new row are written outside the window, so emitting changed
    // makes the window read them again before the colour kind is chosen.
    Q_EMIT historyService(m_fixture->workspace).changed();
    chooseText(history, "cborodzaj", "pomiar barwy");
    QCOMPARE(series->count(), 8);
    chooseText(history, "cboseria", "ΔE Cyan");
    QCOMPARE(data.points, (QList<QPointF>{{double(measured.saved.toSecsSinceEpoch()), 3.5}}));
    // Cyan's ΔE band is 0 up to the chromatic tolerance of 2.5. Green is an overprint, and with no
    // overprint tolerance set it has no band.
    QCOMPARE(data.band, std::optional(TrendBand{0, 2.5}));
    chooseText(history, "cboseria", "ΔE Green (C+Y)");
    QCOMPARE(data.band, std::nullopt);
}

void tst_HistoryWindow::exportWritesTheFilteredRows()
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const Measurement &each :
         {toneMeasurement("zlecenie; \"A\"\nstrona 2", now.addDays(-1)),
          inkMeasurement("farby", now.addDays(-2)), toneMeasurement("stary", now.addDays(-100))})
        QCOMPARE(store().record(each), std::nullopt);
    const QString target = m_fixture->folder() + "eksport.csv";
    // The first dialog returns an empty name, so export asks once and writes nothing.
    auto chosen = std::make_unique<ChosenCsv>(QString());
    ChosenCsv *dialog = chosen.get();
    setHistoryFileDialog(m_fixture->workspace, std::move(chosen));

    frmhistoria *history = showHistoryOf(std::nullopt);
    clickOn(history, "cmdeksport");
    QCOMPARE(dialog->asked, 1);
    QVERIFY(!QFile::exists(target));

    setHistoryFileDialog(m_fixture->workspace, std::make_unique<ChosenCsv>(target));
    clickOn(history, "cmdeksport");
    const QByteArray csv = m_fixture->readFile("eksport.csv");
    // The file must match historyCsv for the store's rows under the window's current filter. It
    // starts with a UTF-8 BOM and a semicolon-separated header.
    QCOMPARE(csv, historyCsv(store().measurements(history->model()->filter(), HistorySort{})));
    QVERIFY(csv.startsWith("\xEF\xBB\xBFzapisano;rodzaj;opis;"));
    // The embedded newline in the description is a bare LF, so it is not counted with the CRLF
    // line ends.
    QCOMPARE(csv.count("\r\n"), 3); // the head and the two rows of the last 90 days
    // A field with a semicolon, quotes or a newline is wrapped in quotes, and its inner quotes are
    // doubled.
    QVERIFY(csv.contains(";\"zlecenie; \"\"A\"\"\nstrona 2\";"));
    QVERIFY(!csv.contains("stary"));

    // A file that cannot be written says so.
    setHistoryFileDialog(m_fixture->workspace,
                         std::make_unique<ChosenCsv>(m_fixture->folder() + "nie ma/a.csv"));
    // The folder "nie ma" is not created, so writing fails and export shows an error message
    // instead of writing.
    clickOn(history, "cmdeksport");
    const QList<ShownMessage> shown = m_fixture->dialogs->takeShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].title, QStringLiteral("Uwaga"));
    QVERIFY(shown[0].text.startsWith("Przy zapisywaniu wystąpił błąd\n"));
}

void tst_HistoryWindow::deletingAsksFirst_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("No keeps them") << false << QStringList{"a", "b", "c"};
    QTest::newRow("Yes deletes them") << true << QStringList{"b"};
}

// Rows are listed newest first, so selecting rows 0 and 2 picks "a" and "c". The question gives
// the count of two. Yes leaves only "b" in both the window and the store, and No leaves all three.
void tst_HistoryWindow::deletingAsksFirst()
{
    QFETCH(bool, yes);
    QFETCH(QStringList, left);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const Measurement &each : {toneMeasurement("a", now), inkMeasurement("b", now.addSecs(-60)),
                                    colourMeasurement("c", now.addSecs(-120))})
        QCOMPARE(store().record(each), std::nullopt);
    frmhistoria *history = showHistoryOf(std::nullopt);
    selectRows(history, {0, 2});
    m_fixture->dialogs->answers = {yes};
    clickOn(history, "cmdusun");
    QCOMPARE(m_fixture->dialogs->takeShown(),
             (QList<ShownMessage>{{"Uwaga", "Usunąć zaznaczone pomiary (2)?", true}}));
    QCOMPARE(column(history, HistoryColumn::Description), left);
    QCOMPARE(store().rows(HistoryFilter{}, HistorySort{}, std::nullopt, 10).size(), left.size());

    // Nothing selected, nothing asked.
    control<QTableView>(history, "tblhistoria")->clearSelection();
    clickOn(history, "cmdusun");
}

TISKAL_TEST_CLASS(tst_HistoryWindow)
#include "tst_historywindow.moc"
