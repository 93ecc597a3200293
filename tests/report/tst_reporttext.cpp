/*
 * Checks the text budujRaport builds: which sections appear for each source window and set of
 * check boxes, every line and label of a full report, the empty cells left by hidden fields or an
 * empty description, the file bytes from reportFileBytes and the shared header. Lines are compared
 * as the report writes them, with cells split by tabs and each line ended by a bare CR. sectionsOf
 * reduces a report to the order of its section openers.
 */
#include "report/reporttext.h"
#include "reportfixtures.h"

#include <QTest>

using namespace tiskal;
using namespace tiskal::test;

class tst_ReportText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sectionsFollowTheSourceAndTheCheckBoxes_data();
    void sectionsFollowTheSourceAndTheCheckBoxes();
    void everyLineAndLabel();
    void hiddenFieldsGiveEmptyCells_data();
    void hiddenFieldsGiveEmptyCells();
    void anEmptyDescriptionLeavesAnEmptyCell();
    void fileBytes_data();
    void fileBytes();
    void everyReportOpensWithTheJobHeader();
};

namespace {

// The lines that open the header and each section, named by the section.
QStringList sectionsOf(const QString &raport)
{
    // An opener counts only as a whole line. Each match adds its short name in line order, so a
    // section shown twice would appear twice.
    static const QList<std::pair<QString, QString>> openers = {
        {QStringLiteral("Dane"), QStringLiteral("header")},
        {QStringLiteral("Gęstości optyczne pól kontrolnych"), QStringLiteral("A")},
        {QStringLiteral("\tpole apli, filtr dla"), QStringLiteral("B")},
        {QStringLiteral("Wyniki"), QStringLiteral("results")},
        {QStringLiteral("Przyrost wartości tonalnych i kontrast"), QStringLiteral("C")},
        {QStringLiteral("Parametry kolorów"), QStringLiteral("D")},
        {QStringLiteral("Parametry farb"), QStringLiteral("E")},
    };
    QStringList found;
    for (const QString &line : raport.split(u'\r')) {
        for (const auto &[opener, name] : openers) {
            if (line == opener)
                found << name;
        }
    }
    return found;
}

QString textOf(const QStringList &lines)
{
    // The last line also gets a CR, as in the report: {"a", "b"} gives "a\rb\r".
    return lines.join(u'\r') + u'\r';
}

} // namespace

void tst_ReportText::sectionsFollowTheSourceAndTheCheckBoxes_data()
{
    QTest::addColumn<bool>("raportFarb");
    QTest::addColumn<bool>("toneBox");
    QTest::addColumn<bool>("inkBox");
    QTest::addColumn<bool>("colourParameters");
    QTest::addColumn<QStringList>("sections");

    // From the tone window the tone box adds B and E, and from the ink window the ink box adds A
    // and C. D appears only alongside the ink sections, and the other window's boxes are ignored.
    const QStringList toneOnly{"header", "A", "results", "C"};
    const QStringList inkOnly{"header", "B", "results", "E"};
    const QStringList inkOnlyWithColours{"header", "B", "results", "D", "E"};
    const QStringList both{"header", "A", "B", "results", "C", "E"};
    const QStringList all{"header", "A", "B", "results", "C", "D", "E"};

    QTest::newRow("from the tone window alone") << false << false << false << false << toneOnly;
    QTest::newRow("from the tone window the ink window's boxes count for nothing")
        << false << false << true << true << toneOnly;
    QTest::newRow("from the tone window with the ink parameters") << false << true << false << false << both;
    QTest::newRow("from the tone window with the ink and colour parameters")
        << false << true << false << true << all;
    QTest::newRow("from the ink window alone") << true << false << false << false << inkOnly;
    QTest::newRow("from the ink window alone with colour parameters")
        << true << false << false << true << inkOnlyWithColours;
    QTest::newRow("from the ink window the tone window's box counts for nothing")
        << true << true << false << false << inkOnly;
    QTest::newRow("from the ink window with the tone values") << true << false << true << false << both;
    QTest::newRow("from the ink window with the tone values and colour parameters")
        << true << false << true << true << all;
}

void tst_ReportText::sectionsFollowTheSourceAndTheCheckBoxes()
{
    QFETCH(bool, raportFarb);
    QFETCH(bool, toneBox);
    QFETCH(bool, inkBox);
    QFETCH(bool, colourParameters);
    QFETCH(QStringList, sections);

    QCOMPARE(sectionsOf(budujRaport(filledInput(raportFarb, toneBox, inkBox, colourParameters))), sections);
}

void tst_ReportText::everyLineAndLabel()
{
    // Each filled value carries its row's colour letter, so a cell shifted into the wrong row or
    // column stands out.
    const QStringList expected{
        "opis:\tPróba łódź",
        "data:\t12.03.2024",
        "maszyna\tHeidelberg",
        "farba:\tHuber",
        "",
        "",
        "Dane",
        "",
        "Gęstości optyczne pól kontrolnych",
        "\t40%\t80%\t100%",
        "Cyan\t0,4C\t0,8C\t1,C",
        "Magenta\t0,4M\t0,8M\t1,M",
        "Yellow\t0,4Y\t0,8Y\t1,Y",
        "Black\t0,4K\t0,8K\t1,K",
        "",
        "\tpole apli, filtr dla",
        "\tC\tM\tY",
        "Cyan\tCC\tCM\tCY",
        "Magenta\tMC\tMM\tMY",
        "Yellow\tYC\tYM\tYY",
        "C + M:\t\t1M\t",
        "C + Y:\t\t\t2Y",
        "M + Y:\t\t\t3Y",
        "",
        "",
        "Wyniki",
        "",
        "Przyrost wartości tonalnych i kontrast",
        "\tpow. 40%\tpow. 80%\tkontrast",
        "Cyan\t+1C%\t+2C%\tCk%",
        "Magenta\t+1M%\t+2M%\tMk%",
        "Yellow\t+1Y%\t+2Y%\tYk%",
        "Black\t+1K%\t+2K%\tKk%",
        "",
        "Parametry kolorów",
        "\tuchyb\tzszarzenie",
        "Cyan\tuC\tzC",
        "Magenta\tuM\tzM",
        "Yellow\tuY\tzY",
        "",
        "Parametry farb",
        "kolejność drukowania: CMY",
        "\tprzyjm.\tperlenie",
        "Cyan\tp1\te1",
        "Magenta\tp2\te2",
        "Yellow\tp3\te3",
    };
    // From the tone window with the tone box and colour parameters on, the report holds every
    // section.
    QCOMPARE(budujRaport(filledInput(false, true, false, true)), textOf(expected));
}

void tst_ReportText::hiddenFieldsGiveEmptyCells_data()
{
    QTest::addColumn<QString>("line");

    // Order "CMY" without colour parameters shows only the eight fields it uses.
    QTest::newRow("the Cyan solid row has no cyan filter cell") << QStringLiteral("Cyan\t\tCM\tCY");
    QTest::newRow("the Magenta solid row has no cyan filter cell") << QStringLiteral("Magenta\t\tMM\tMY");
    QTest::newRow("the Yellow solid row has only the yellow filter") << QStringLiteral("Yellow\t\t\tYY");
    // The label plus three cells, with the cyan and yellow cells empty, hence the trailing tab.
    QTest::newRow("the C + M row has only the magenta filter, four cells")
        << QStringLiteral("C + M:\t\t1M\t");
    QTest::newRow("the C + Y row has only the yellow filter") << QStringLiteral("C + Y:\t\t\t2Y");
    QTest::newRow("the M + Y row has only the yellow filter") << QStringLiteral("M + Y:\t\t\t3Y");
}

void tst_ReportText::hiddenFieldsGiveEmptyCells()
{
    QFETCH(QString, line);
    const QStringList lines = budujRaport(filledInput(true, false, false, false)).split(u'\r');
    // On failure the whole report is printed, one line per row.
    QVERIFY2(lines.contains(line), qPrintable(lines.join(u'\n')));
}

void tst_ReportText::anEmptyDescriptionLeavesAnEmptyCell()
{
    ReportInput input;
    input.tone = toneFilled();
    input.tone.opis.clear();
    input.ink = inkStartState();
    const QString raport = budujRaport(input);
    // The empty description still keeps its tab, which leaves an empty cell.
    QVERIFY(raport.startsWith(QStringLiteral("opis:\t\rdata:\t12.03.2024\r")));
    QVERIFY(!raport.contains(u'\n'));
    // The report ends with the Black row of the tone results, and no ink section follows.
    QVERIFY(raport.endsWith(QStringLiteral("Black\t+1K%\t+2K%\tKk%\r")));
}

void tst_ReportText::fileBytes_data()
{
    QTest::addColumn<QString>("raport");
    QTest::addColumn<QByteArray>("bytes");

    // The expected bytes are written out literally; the one added CR LF comes after the report's
    // own last CR.
    QTest::newRow("Polish letters are stored in Windows-1250, one CR LF is added")
        << QStringLiteral("Gęstości\tłódź\r")
        << QByteArray("G\xeasto\x9c"
                      "ci\t\xb3\xf3"
                      "d\x9f\r\r\n");
    QTest::newRow("a character the code page cannot hold becomes a question mark")
        << QStringLiteral("opis:\tЖ€\r") << QByteArray("opis:\t?\x80\r\r\n");
    // Even an empty report gets the CR LF.
    QTest::newRow("an empty text is the CR LF alone") << QString() << QByteArray("\r\n");
}

void tst_ReportText::fileBytes()
{
    QFETCH(QString, raport);
    QFETCH(QByteArray, bytes);
    QCOMPARE(reportFileBytes(raport), bytes);
}

void tst_ReportText::everyReportOpensWithTheJobHeader()
{
    const ToneReportData tone = toneFilled();
    // The four job fields, two empty lines and the "Dane" line open every report.
    const QString header = reportHeader(tone);
    QCOMPARE(header, textOf({"opis:\tPróba łódź", "data:\t12.03.2024", "maszyna\tHeidelberg", "farba:\tHuber",
                             "", "", "Dane"}));
    QVERIFY(budujRaport(filledInput(false, false, false, false)).startsWith(header));
    // reportLine joins cells with tabs and ends the line with a CR, so an empty cell leaves two
    // tabs side by side.
    QCOMPARE(reportLine({"a", "", "b"}), QStringLiteral("a\t\tb\r"));
}

QTEST_APPLESS_MAIN(tst_ReportText)
#include "tst_reporttext.moc"
