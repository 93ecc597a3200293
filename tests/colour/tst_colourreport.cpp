/*
 * Checks how the colour report is built from a ColourReportData snapshot. colourReportLines turns
 * the data into lines of cells, printedColourReport places the same cells at fixed character
 * columns for printing, and colourReport joins them under the job header into one CR-separated
 * text. The shared snapshot has three measured rows, one Blue row without an aim and four rows
 * with only an aim, so each test sees filled, partial and empty rows together. The optional SCTV
 * line and the agreement line are switched on or off by setting or clearing single fields of the
 * data.
 */
#include "colour/colourreport.h"
#include "report/reporttext.h"

#include <QTest>

using namespace tiskal;

namespace {

// The window after typing the aims for paper and cyan, magenta with a bad field, and a sheet
// without a Blue aim.
ColourReportData snapshot()
{
    ColourReportData data;
    data.reference = QStringLiteral("arkusz wzorcowy");
    data.formula = DeltaEFormula::DE94;
    // A row holds the three measured texts, the aim text, the difference text and a verdict; the
    // aim text is split on its double spaces into three cells, so "95,0  1,5  -6,0" becomes
    // "95,0", "1,5" and "-6,0" in lines[3].
    data.rows[0] = {{"95,00", "1,50", "-6,00"}, "95,0  1,5  -6,0", "0,0", Verdict::Within};
    data.rows[1] = {{"60", "-34,9", "-52,52"}, "56,1  -34,9  -52,5", "3,9", Verdict::Outside};
    // The measured texts are kept as typed, including the unreadable "x" and the empty b*; both
    // the "-" difference and Verdict::None come out as "-" cells in lines[5].
    data.rows[2] = {{"48", "x", ""}, "48,1  75,3  -5,2", "-", Verdict::None};
    // An aim of "-" expands to three "-" cells, while the empty difference stays an empty cell, as
    // lines[10] shows.
    data.rows[7] = {{"24", "21", "-47"}, "-", "", Verdict::None};
    for (const std::size_t row : {3, 4, 5, 6})
        data.rows[row].lblcel = QStringLiteral("1,0  2,0  3,0");
    // The agreement text is split after its colon into two cells, "w tolerancji:" and "1 z 2".
    data.lblzgodnosc = QStringLiteral("w tolerancji: 1 z 2");
    return data;
}

} // namespace

class tst_ColourReport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theLinesAfterTheHeader();
    void theSpotColourToneValueLine_data();
    void theSpotColourToneValueLine();
    void thePrintedTable();
    void theWholeTextUnderTheJobHeader();
};

void tst_ColourReport::theLinesAfterTheHeader()
{
    const QList<QStringList> lines = colourReportLines(snapshot());
    // 12 = one blank line + the title + the column header + eight patch rows + the agreement line.
    QCOMPARE(lines.size(), 12);
    QCOMPARE(lines[0], QStringList());
    // The title joins the reference name and formulaName of the formula.
    QCOMPARE(lines[1], QStringList{"Pomiar barwy (wzorzec: arkusz wzorcowy, wzór: dE94)"});
    QCOMPARE(lines[2], (QStringList{"", "L*", "a*", "b*", "wz. L*", "wz. a*", "wz. b*", "dE", "ocena"}));
    QCOMPARE(lines[3],
             (QStringList{"papier", "95,00", "1,50", "-6,00", "95,0", "1,5", "-6,0", "0,0", "w tolerancji"}));
    QCOMPARE(lines[4], (QStringList{"Cyan", "60", "-34,9", "-52,52", "56,1", "-34,9", "-52,5", "3,9",
                                    "poza tolerancją"}));
    QCOMPARE(lines[5], (QStringList{"Magenta", "48", "x", "", "48,1", "75,3", "-5,2", "-", "-"}));
    QCOMPARE(lines[6][0], QStringLiteral("Yellow"));
    QCOMPARE(lines[9][0], QStringLiteral("Green (C+Y)"));
    QCOMPARE(lines[10], (QStringList{"Blue (C+M)", "24", "21", "-47", "-", "-", "-", "", "-"}));
    QCOMPARE(lines[11], (QStringList{"w tolerancji:", "1 z 2"}));

    ColourReportData none = snapshot();
    none.lblzgodnosc.clear();
    // With no agreement text the last line is dropped, leaving 11.
    QCOMPARE(colourReportLines(none).size(), 11);
}

void tst_ColourReport::theSpotColourToneValueLine_data()
{
    // An empty expected line means the report must carry no SCTV line at all.
    QTest::addColumn<QString>("nominal");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("deviation");
    QTest::addColumn<QStringList>("line");

    // The nominal tone gets a "%" appended and the deviation loses its "odchyłka: " prefix.
    QTest::newRow("a value with its deviation")
        << "50"
        << "50,8%"
        << "odchyłka: +0,8" << QStringList{"SCTV", "50%", "50,8%", "+0,8"};
    QTest::newRow("a value without a nominal tone") << ""
                                                    << "50,8%"
                                                    << "" << QStringList{"SCTV", "", "50,8%", ""};
    QTest::newRow("a bad nominal tone") << "100"
                                        << "50,8%"
                                        << "odchyłka: -" << QStringList{"SCTV", "100%", "50,8%", "-"};
    // A value of "-" or an empty value produces no line, whatever the nominal and deviation say.
    QTest::newRow("no line for -") << "50"
                                   << "-"
                                   << "odchyłka: -" << QStringList();
    QTest::newRow("no line without a value") << "50"
                                             << ""
                                             << "" << QStringList();
}

void tst_ColourReport::theSpotColourToneValueLine()
{
    QFETCH(QString, nominal);
    QFETCH(QString, value);
    QFETCH(QString, deviation);
    QFETCH(QStringList, line);

    ColourReportData data = snapshot();
    data.nominal = nominal;
    data.lblSCTV = value;
    data.lblSCTVodch = deviation;
    const QList<QStringList> lines = colourReportLines(data);
    // Without an SCTV line the report still ends with the agreement line.
    if (line.isEmpty()) {
        QCOMPARE(lines.size(), 12);
        QCOMPARE(lines.last().first(), QStringLiteral("w tolerancji:"));
    } else {
        // 13 = the 12 lines of the snapshot plus the SCTV line at the end.
        QCOMPARE(lines.size(), 13);
        QCOMPARE(lines.last(), line);
    }
}

void tst_ColourReport::thePrintedTable()
{
    ColourReportData data = snapshot();
    data.nominal = QStringLiteral("40");
    data.lblSCTV = QStringLiteral("41,2%");
    data.lblSCTVodch = QStringLiteral("odchyłka: +1,2");
    const QList<PrintLine> lines = printedColourReport(data);
    QCOMPARE(lines.size(), 16);
    // Each PrintItem pairs a column position with its text; the title starts at column 14, where
    // the row names also start.
    QCOMPARE(lines[1], (PrintLine{{14, "Pomiar barwy (wzorzec: arkusz wzorcowy, wzór: dE94)"}}));
    QCOMPARE(lines[3].first(), (PrintItem{26, "L*"}));
    QCOMPARE(lines[3].last(), (PrintItem{77, "ocena"}));
    // Cells go to the columns 14, 26, 34, 42, 50, 57, 64, 71 and 77, whatever their length.
    QCOMPARE(lines[5], (PrintLine{{14, "Cyan"},
                                  {26, "60"},
                                  {34, "-34,9"},
                                  {42, "-52,52"},
                                  {50, "56,1"},
                                  {57, "-34,9"},
                                  {64, "-52,5"},
                                  {71, "3,9"},
                                  {77, "poza tolerancją"}}));
    // In print the two agreement cells are joined into one item at column 14.
    QCOMPARE(lines[13], (PrintLine{{14, "w tolerancji: 1 z 2"}}));
    QCOMPARE(lines[15], (PrintLine{{14, "SCTV"}, {26, "40%"}, {34, "41,2%"}, {42, "+1,2"}}));
}

void tst_ColourReport::theWholeTextUnderTheJobHeader()
{
    ToneReportData job;
    job.opis = QStringLiteral("nakład 12");
    job.data = QStringLiteral("14.12.2026");
    job.maszyna = QStringLiteral("Roland");
    const QString text = colourReport(job, snapshot());
    // Header and report lines end with "\r" and cells are separated by "\t"; an empty header field
    // such as the ink still keeps its line.
    QVERIFY(text.startsWith("opis:\tnakład 12\rdata:\t14.12.2026\rmaszyna\tRoland\rfarba:\t\r\r\rDane\r\r"
                            "Pomiar barwy (wzorzec: arkusz wzorcowy, wzór: dE94)\r\tL*\ta*\tb*\twz. L*"));
    QVERIFY(text.endsWith("\rw tolerancji:\t1 z 2\r"));
    QVERIFY(!text.contains(u'\n'));
    // The job header adds 7 CRs, and each of the 12 report lines ends with one, the blank first
    // line included.
    QCOMPARE(text.count(u'\r'), 7 + 12);
    // The saved bytes hold every Polish letter of the text; there is no Greek letter to lose.
    QVERIFY(!reportFileBytes(text).contains('?'));
    QVERIFY(!text.contains(u'Δ'));

    const QList<PrintLine> printed = printedColourReport(job, snapshot());
    // The printed report with a job is exactly the printed job header followed by the report
    // printed without one.
    QCOMPARE(printed.mid(0, printedHeader(job).size()), printedHeader(job));
    QCOMPARE(printed.mid(printedHeader(job).size()), printedColourReport(snapshot()));
}

QTEST_APPLESS_MAIN(tst_ColourReport)
#include "tst_colourreport.moc"
