/*
 * Checks printReport end to end: the scripted dialogs hand it a PDF printer, then pdftotext reads
 * the PDF back in fixed-pitch layout mode and pdfinfo counts its pages. initTestCase sets a
 * monospaced application font and works out the width of one character column in points. printed
 * passes that width to pdftotext, so printed positions come back as columns, then shifts the text
 * left so the title sits at index 13. Each test starts from a fresh workspace fixture whose
 * windows print into raport.pdf in its folder.
 */
#include "report/reportactions.h"
#include "standins.h"
#include "testsupport.h"

#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPrintDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>

using namespace tiskal;
using namespace tiskal::test;

// Prints to PDF files and reads them back with pdftotext (poppler-utils). The application font,
// which the printer takes as its default, is set to a fixed-pitch one so that pdftotext can map
// the printed positions back to character columns exactly.
class tst_ReportPrinting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void printsTheLinesAtTheirColumns();
    void aReportFromTheToneWindowAloneHoldsItsOwnSections();
    void aNewPageStartsOnlyWhenTheLinesDoNotFit();
    void cancellingThePrinterDialogPrintsNothing();
    void theProgramAsksForThePrinterInAPrintDialog();
    void aJobThatCannotStartShowsTheError_data();
    void aJobThatCannotStartShowsTheError();

private:
    std::unique_ptr<WorkspaceFixture> m_fixture;
    ScriptedReportDialogs *m_reportDialogs = nullptr;
    QFont m_oldFont;
    qreal m_columnPoints = 0;
    Workspace &workspace() { return m_fixture->workspace; }
    StandInTone *tone() { return dynamic_cast<StandInTone *>(workspace().ensure(Calculator::Tone)); }
    StandInInk *ink() { return dynamic_cast<StandInInk *>(workspace().ensure(Calculator::Ink)); }
    QString path(const QString &name) const { return m_fixture->folder() + name; }
    // Prints the report into a PDF file and returns the file's text, pages separated by form
    // feeds, every line moved left so that the title starts at index 13 (column 14).
    QString printed(QWidget *window, bool raportFarb);
};

namespace {

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // If the program cannot start, runs past waitForFinished's default wait or exits non-zero, the
    // result is an empty string. A missing tool therefore shows as empty text or as a page count
    // of 0.
    if (!process.waitForFinished() || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

int pageCount(const QString &pdf)
{
    // pdfinfo prints a line that starts with the label "Pages:"; mid(6) skips those six characters
    // before reading the count.
    for (const QString &line : run(QStringLiteral("pdfinfo"), {pdf}).split(u'\n')) {
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    }
    // With no such line, as when pdfinfo failed, the count is zero.
    return 0;
}

QString withoutTrailingBlanks(const QString &text)
{
    QStringList lines = text.split(u'\n');
    for (QString &line : lines) {
        while (line.endsWith(u' '))
            line.chop(1);
    }
    // pdftotext ends every page with a form feed, the last one too.
    while (!lines.isEmpty() && (lines.last().isEmpty() || lines.last() == QStringLiteral("\f")))
        lines.removeLast();
    return lines.join(u'\n');
}

} // namespace

void tst_ReportPrinting::initTestCase()
{
    // A failure in initTestCase stops every test in the class, so a missing tool is reported once.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        QFAIL("pdftotext and pdfinfo (poppler-utils) are needed to read the printed reports back");
    QFont fixed(QStringLiteral("DejaVu Sans Mono"), 12);
    fixed.setStyleHint(QFont::Monospace);
    QVERIFY2(QFontInfo(fixed).fixedPitch(), "a fixed-pitch font is needed");
    // The old font is saved so cleanupTestCase can put it back after all tests.
    m_oldFont = QApplication::font();
    QApplication::setFont(fixed);
    // The width of a column on the page, in points, for pdftotext.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // averageCharWidth is measured in the high-resolution printer's dots, and multiplying by 72
    // over dots per inch gives points. For example, 120 dots at 1200 dots per inch is 7.2 points.
    m_columnPoints = QFontMetricsF(fixed, &printer).averageCharWidth() * 72.0 / printer.resolution();
}

void tst_ReportPrinting::cleanupTestCase()
{
    QApplication::setFont(m_oldFont);
}

void tst_ReportPrinting::init()
{
    m_fixture = std::make_unique<WorkspaceFixture>();
    registerStandIns(workspace());
    m_reportDialogs = installScriptedReportDialogs(workspace());
    // Every print goes to this file unless a test points pdfFile elsewhere or clears it.
    m_reportDialogs->pdfFile = path(QStringLiteral("raport.pdf"));
}

void tst_ReportPrinting::cleanup()
{
    // Any message box that a test did not take was unexpected.
    QCOMPARE(m_fixture->dialogs->takeShown(), QList<ShownMessage>());
    m_fixture.reset();
}

QString tst_ReportPrinting::printed(QWidget *window, bool raportFarb)
{
    printReport(workspace(), window, raportFarb);
    // -fixed takes the column pitch in points, -layout keeps horizontal positions as runs of
    // blanks, and "-" sends the text to standard output.
    const QString text =
        run(QStringLiteral("pdftotext"),
            {QStringLiteral("-layout"), QStringLiteral("-fixed"), QString::number(m_columnPoints),
             m_reportDialogs->pdfFile, QStringLiteral("-")});
    QStringList lines = text.split(u'\n');
    const auto leadingBlanks = [](const QString &line) {
        qsizetype blanks = 0;
        while (blanks < line.size() && line.at(blanks) == u' ')
            ++blanks;
        return blanks;
    };
    const auto title = std::find_if(lines.cbegin(), lines.cend(), [](const QString &line) {
        return line.trimmed() == QStringLiteral("Raport (Tiskal 1.0)");
    });
    // Without the title line, for instance when nothing was printed, the raw text is returned so
    // that the comparison fails and shows what came out.
    if (title == lines.cend())
        return text;
    // The page margin appears as extra leading blanks; the title's blank count minus 13 is that
    // margin, e.g. 20 blanks before the title give a margin of 7.
    const qsizetype margin = leadingBlanks(*title) - 13;
    for (QString &line : lines) {
        // A form feed ends the previous page; the margin follows it.
        const qsizetype start = line.startsWith(u'\f') ? 1 : 0;
        // At most the margin's worth of blanks is removed, and fewer when the line starts with
        // fewer, so no visible character is cut.
        line.remove(start, std::min(margin, leadingBlanks(line.mid(start))));
    }
    return withoutTrailingBlanks(lines.join(u'\n'));
}

void tst_ReportPrinting::printsTheLinesAtTheirColumns()
{
    // From the ink window in order "CMY" with the tone values: hidden fields leave their columns
    // blank, and a long heading pushes the next one to its column on the next line.
    tone()->data.heading1 = QStringLiteral("37,25%");
    // includeTone on the ink window brings in the tone sections, which take their values from the
    // tone window, so its long heading appears in this report.
    ink()->data.includeTone = true;
    ink()->data.solids[0][1].text = QStringLiteral("0,12");
    // solids[0][0] is hidden in the start state, so its text must not be printed; solids[0][1] and
    // overprints[0][1] are shown.
    ink()->data.solids[0][0].text = QStringLiteral("hidden");
    ink()->data.overprints[0][1].text = QStringLiteral("1,05");
    ink()->data.trapping[0] = QStringLiteral("82%");
    ink()->data.perlenie[0] = QStringLiteral("-4%");

    const QString expected = QStringLiteral(R"(             Raport (Tiskal 1.0)
             ----------------------------------

             Opis: Próba łódź
             Data: 12.03.2024
             Maszyna: Heidelberg
             Farba: Huber

             Dane
             ----

             Gęstości optyczne pól kontrolnych

                         37,25% 80%    100%
             Cyan        0,4C   0,8C   1,C
             Magenta     0,4M   0,8M   1,M
             Yellow      0,4Y   0,8Y   1,Y
             Black       0,4K   0,8K   1,K

                        pole apli, filtr dla
                          C      M      Y
             Cyan               0,12
             Magenta
             Yellow
             C + M:             1,05
             C + Y:
             M + Y:


             Wyniki
             ------

             Przyrost wartości tonalnych i kontrast

                         pow. 37,25%
                                   pow. 80%  kontrast
             Cyan          +1C%      +2C%      Ck%
             Magenta       +1M%      +2M%      Mk%
             Yellow        +1Y%      +2Y%      Yk%
             Black         +1K%      +2K%      Kk%

             Parametry farb
             przy kolejności drukowania: CMY

                         przyjm.   perlenie
             Cyan         82%        -4%
             Magenta      -          -
             Yellow       -          -)");
    const QString text = printed(ink(), true);
    QCOMPARE(text, expected);
    // The whole report fits on one A4 page.
    QCOMPARE(pageCount(m_reportDialogs->pdfFile), 1);
}

void tst_ReportPrinting::aReportFromTheToneWindowAloneHoldsItsOwnSections()
{
    // The ink window is filled and has colour parameters, but the tone window's own box is left
    // unchecked, so none of the ink data may appear.
    ink()->data = inkFilled(true);
    const QString text = printed(tone(), false);
    QVERIFY2(text.contains(QStringLiteral("Gęstości optyczne pól kontrolnych")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Przyrost wartości tonalnych i kontrast")));
    QVERIFY(text.endsWith(QStringLiteral("\n             Black         +1K%      +2K%      Kk%")));
    // "Parametry" covers both "Parametry kolorów" and "Parametry farb".
    for (const QString &absent : {QStringLiteral("pole apli"), QStringLiteral("Parametry")})
        QVERIFY2(!text.contains(absent), qPrintable(absent));
}

void tst_ReportPrinting::aNewPageStartsOnlyWhenTheLinesDoNotFit()
{
    // The tone window's box plus a filled ink window with colour parameters gives the longest
    // report this window prints.
    tone()->data.includeInk = true;
    ink()->data = inkFilled(true);
    const QString onA4 = printed(tone(), false);
    QCOMPARE(pageCount(m_reportDialogs->pdfFile), 1);

    // As wide as A4, so no line is cut at the right edge, but about a third as high.
    m_reportDialogs->pdfFile = path(QStringLiteral("short.pdf"));
    m_reportDialogs->pageSize = QPageSize(QSizeF(210, 100), QPageSize::Millimeter, QStringLiteral("short"));
    const QString onShort = printed(tone(), false);
    const int pages = pageCount(m_reportDialogs->pdfFile);
    QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
    // pdftotext ends every page with a form feed and withoutTrailingBlanks drops the last one, so
    // the text holds one form feed fewer than there are pages.
    QCOMPARE(onShort.count(u'\f'), pages - 1);

    // Every printed line is there once, in order, whichever page it landed on.
    const auto printedLines = [](const QString &text) {
        QStringList lines;
        for (const QString &line : text.split(QRegularExpression(QStringLiteral("[\n\f]")))) {
            if (!line.trimmed().isEmpty())
                lines << line.trimmed();
        }
        return lines;
    };
    // Lines split at form feeds too, trimmed and with empty ones dropped, compare content only, so
    // a line lost or repeated at a page break shows here.
    QCOMPARE(printedLines(onShort), printedLines(onA4));
}

void tst_ReportPrinting::cancellingThePrinterDialogPrintsNothing()
{
    // An empty pdfFile makes preparePrinter return false, as when the dialog is cancelled.
    m_reportDialogs->pdfFile.clear();
    printReport(workspace(), tone(), false);
    printReport(workspace(), ink(), true);
    QCOMPARE(m_reportDialogs->printDialogs, 2);
    // No file at all in the fixture folder shows that neither call wrote a PDF.
    QCOMPARE(QDir(m_fixture->folder()).entryList(QDir::Files), QStringList());
}

void tst_ReportPrinting::theProgramAsksForThePrinterInAPrintDialog()
{
    // The real dialogs replace the scripted ones, so printReport opens an actual print dialog.
    setReportDialogs(workspace(), std::make_unique<QtReportDialogs>());
    bool seen = false;
    // The callback gets the modal widget opened during printReport; rejecting it cancels the
    // print, so no message follows and cleanup finds none.
    whenModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<QPrintDialog *>(modal);
        QVERIFY(dialog);
        seen = true;
        dialog->reject();
    });
    printReport(workspace(), tone(), false);
    QVERIFY(seen);
}

void tst_ReportPrinting::aJobThatCannotStartShowsTheError_data()
{
    QTest::addColumn<bool>("raportFarb");
    QTest::newRow("from the tone values window") << false;
    // Both windows report a failure to start under the same title.
    QTest::newRow("from the ink parameters window, under the same title") << true;
}

void tst_ReportPrinting::aJobThatCannotStartShowsTheError()
{
    QFETCH(bool, raportFarb);
    // The subfolder "brak" is not created in the fixture folder, so the PDF cannot be opened and
    // the job fails to start.
    m_reportDialogs->pdfFile = path(QStringLiteral("brak/raport.pdf"));
    // ignoreMessage expects QPainter's warning about the failed begin, and the test fails if that
    // warning is not emitted.
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    printReport(workspace(), raportFarb ? static_cast<QWidget *>(ink()) : tone(), raportFarb);

    const QList<ShownMessage> shown = m_fixture->dialogs->takeShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).title, QStringLiteral("Problem"));
    const QString failure = QStringLiteral("Przy drukowaniu wystąpił błąd\n");
    QVERIFY2(shown.at(0).text.startsWith(failure), qPrintable(shown.at(0).text));
    // Text longer than the fixed prefix means a description of the cause follows it.
    QVERIFY2(shown.at(0).text.size() > failure.size(), "the system's description follows");
}

TISKAL_TEST_CLASS(tst_ReportPrinting)
#include "tst_reportprinting.moc"
