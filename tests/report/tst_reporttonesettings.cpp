/*
 * Covers the optional tone settings in both the saved text and the printed report: a paper-white
 * column, a Yule-Nielsen note in the tone-results heading and a block that assesses the tone-value
 * gains against targets. The defaults from filledInput must add none of them. Each setting is then
 * switched on alone, and then all together. printed flattens printedReport into strings of
 * column:text items, so printed layout can be compared as text.
 */
#include "report/reportprint.h"
#include "report/reporttext.h"
#include "reportfixtures.h"

#include <QTest>

using namespace tiskal;
using namespace tiskal::test;

namespace {

// There are two columns, 40% and 80%; the four withinTolerance rows are Cyan, Magenta, Yellow and
// Black, and std::nullopt gives "-". Traced: the third row {std::nullopt, false} becomes
// "Yellow\t-\tpoza tolerancją", and targetCmy "16" with tolerance "3" becomes "16 ±3".
ToneAssessmentReport assessment()
{
    ToneAssessmentReport report;
    report.targetCmy = {QStringLiteral("16"), QStringLiteral("12,5")};
    report.targetBlack = {QStringLiteral("18"), QStringLiteral("14")};
    report.tolerance = {QStringLiteral("3"), QStringLiteral("2")};
    report.spreadLimit = {QStringLiteral("4"), QStringLiteral("3")};
    report.withinTolerance = {{{true, false}, {true, true}, {std::nullopt, false}, {false, std::nullopt}}};
    report.spread = {QStringLiteral("-"), QStringLiteral("5%")};
    return report;
}

// The lines of the text from `first` on, `count` of them.
QStringList linesFrom(const QString &raport, const QString &first, qsizetype count)
{
    // A missing first line gives an empty list, so the compare fails with both lists shown; mid
    // stops early if fewer than count lines remain.
    const QStringList lines = raport.split(u'\r');
    const qsizetype at = lines.indexOf(first);
    return at < 0 ? QStringList() : lines.mid(at, count);
}

QStringList printed(const ReportInput &input)
{
    QStringList out;
    for (const PrintLine &line : printedReport(input)) {
        QStringList items;
        for (const PrintItem &item : line)
            items << QString::number(item.column) + u':' + item.text;
        out << items.join(u' ');
    }
    return out;
}

// The leading empty string is the blank line before the heading. The Black target takes the same
// tolerance as CMY, giving "18 ±3".
const QStringList assessmentLines = {
    "",
    "Ocena przyrostu wartości tonalnych",
    "\tpow. 40%\tpow. 80%",
    "cel CMY\t16 ±3\t12,5 ±2",
    "cel Black\t18 ±3\t14 ±2",
    "Cyan\tw tolerancji\tpoza tolerancją",
    "Magenta\tw tolerancji\tw tolerancji",
    "Yellow\t-\tpoza tolerancją",
    "Black\tpoza tolerancją\t-",
    "rozrzut CMY\t- (do 4)\t5% (do 3)",
};

} // namespace

class tst_ReportToneSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theDefaultsAddNothing_data();
    void theDefaultsAddNothing();
    void paperWhiteAddsACell();
    void yuleNielsenNamesTheFormula();
    void theAssessmentFollowsTheToneResults_data();
    void theAssessmentFollowsTheToneResults();
    void everythingTogether();
    void thePrintedReportCarriesThemToo();
};

void tst_ReportToneSettings::theDefaultsAddNothing_data()
{
    QTest::addColumn<bool>("raportFarb");
    QTest::addColumn<bool>("toneBox");
    QTest::addColumn<bool>("inkBox");

    QTest::newRow("from the tone window alone") << false << false << false;
    QTest::newRow("from the tone window with the ink parameters") << false << true << false;
    QTest::newRow("from the ink window with the tone values") << true << false << true;
}

void tst_ReportToneSettings::theDefaultsAddNothing()
{
    QFETCH(bool, raportFarb);
    QFETCH(bool, toneBox);
    QFETCH(bool, inkBox);

    // Colour parameters are on, so the check covers the ink sections too.
    const ReportInput input = filledInput(raportFarb, toneBox, inkBox, true);
    const QString raport = budujRaport(input);
    for (const char *word : {"papier", "Yule", "Ocena", "tolerancj", "rozrzut"})
        QVERIFY2(!raport.contains(QString::fromUtf8(word)), word);
    // The tone header row ends at 100% with no paper column.
    QVERIFY(raport.contains(QStringLiteral("\r\t40%\t80%\t100%\rCyan\t0,4C\t0,8C\t1,C\r")));
    QVERIFY(raport.contains(QStringLiteral("\rPrzyrost wartości tonalnych i kontrast\r")));
    const QString print = printed(input).join(u'\n');
    for (const char *word : {"papier", "Yule", "Ocena"})
        QVERIFY2(!print.contains(QString::fromUtf8(word)), word);
}

void tst_ReportToneSettings::paperWhiteAddsACell()
{
    ReportInput input = filledInput(false, false, false, false);
    // The empty third entry leaves an empty last cell on the Yellow row, while the column stays
    // for the others.
    input.tone.paper = std::array<QString, 4>{"0,07", "0,08", "", "0,1"};
    QCOMPARE(linesFrom(budujRaport(input), "Gęstości optyczne pól kontrolnych", 6),
             (QStringList{"Gęstości optyczne pól kontrolnych", "\t40%\t80%\t100%\tpapier",
                          "Cyan\t0,4C\t0,8C\t1,C\t0,07", "Magenta\t0,4M\t0,8M\t1,M\t0,08",
                          "Yellow\t0,4Y\t0,8Y\t1,Y\t", "Black\t0,4K\t0,8K\t1,K\t0,1"}));
}

void tst_ReportToneSettings::yuleNielsenNamesTheFormula()
{
    ReportInput input = filledInput(false, false, false, false);
    // The value goes into the heading as written, comma included.
    input.tone.yuleN = QStringLiteral("1,7");
    const QString raport = budujRaport(input);
    QCOMPARE(linesFrom(raport, "Przyrost wartości tonalnych i kontrast (Yule-Nielsen, n = 1,7)", 2),
             (QStringList{"Przyrost wartości tonalnych i kontrast (Yule-Nielsen, n = 1,7)",
                          "\tpow. 40%\tpow. 80%\tkontrast"}));
}

void tst_ReportToneSettings::theAssessmentFollowsTheToneResults_data()
{
    QTest::addColumn<bool>("raportFarb");
    QTest::addColumn<bool>("toneBox");
    QTest::addColumn<bool>("inkBox");
    QTest::addColumn<bool>("included");

    // The assessment comes with the tone results, so it is left out only where those are: from the
    // ink window without the tone box.
    QTest::newRow("from the tone window") << false << false << false << true;
    QTest::newRow("from the tone window with the ink parameters after it") << false << true << false << true;
    QTest::newRow("from the ink window with the tone values") << true << false << true << true;
    QTest::newRow("not from the ink window without the tone values") << true << false << false << false;
}

void tst_ReportToneSettings::theAssessmentFollowsTheToneResults()
{
    QFETCH(bool, raportFarb);
    QFETCH(bool, toneBox);
    QFETCH(bool, inkBox);
    QFETCH(bool, included);

    ReportInput input = filledInput(raportFarb, toneBox, inkBox, false);
    input.tone.assessment = assessment();
    const QString raport = budujRaport(input);
    if (!included) {
        QVERIFY(!raport.contains(QStringLiteral("Ocena")));
        return;
    }
    // Right after the Black row of the tone results, before whatever section comes next.
    QCOMPARE(linesFrom(raport, "Black\t+1K%\t+2K%\tKk%", 11),
             QStringList{"Black\t+1K%\t+2K%\tKk%"} + assessmentLines);
    const QStringList lines = raport.split(u'\r');
    const qsizetype after = lines.indexOf("rozrzut CMY\t- (do 4)\t5% (do 3)") + 1;
    QCOMPARE(lines.at(after), QString()); // the next section or the end of the report
    QVERIFY(raport.endsWith(u'\r'));
    QVERIFY(!raport.contains(u'\n'));
}

void tst_ReportToneSettings::everythingTogether()
{
    ReportInput input = filledInput(false, false, false, false);
    // yuleN "2" shows up in the heading as "n = 2".
    input.tone.paper = std::array<QString, 4>{"0,07", "0,07", "0,07", "0,07"};
    input.tone.yuleN = QStringLiteral("2");
    input.tone.assessment = assessment();
    const QString raport = budujRaport(input);
    QVERIFY(raport.contains(QStringLiteral("\t40%\t80%\t100%\tpapier\r")));
    QVERIFY(
        raport.contains(QStringLiteral("\rPrzyrost wartości tonalnych i kontrast (Yule-Nielsen, n = 2)\r")));
    // From the tone window alone the assessment is the last block, so the report ends with it.
    QVERIFY(raport.endsWith(assessmentLines.join(u'\r') + u'\r'));
    // Saved like any other line: Windows-1250, CR LF after the report.
    const QByteArray bytes = reportFileBytes(raport);
    QVERIFY(bytes.endsWith("5% (do 3)\r\r\n"));
    // The expected bytes are spelled out literally, so the special characters are checked in their
    // encoded form.
    QVERIFY(bytes.contains("poza tolerancj\xb9"));
    QVERIFY(bytes.contains("16 \xb1"
                           "3"));
}

void tst_ReportToneSettings::thePrintedReportCarriesThemToo()
{
    ReportInput input = filledInput(false, false, false, false);
    input.tone.paper = std::array<QString, 4>{"0,07", "0,08", "", "0,1"};
    input.tone.yuleN = QStringLiteral("1,7");
    input.tone.assessment = assessment();
    const QStringList lines = printed(input);
    // The four density cells step by 7 from column 26, so the paper cell lands at 47; the
    // assessment block uses 26 and 44.
    QVERIFY(lines.contains("26:40% 33:80% 40:100% 47:papier"));
    QVERIFY(lines.contains("14:Cyan 26:0,4C 33:0,8C 40:1,C 47:0,07"));
    QVERIFY(lines.contains("14:Przyrost wartości tonalnych i kontrast (Yule-Nielsen, n = 1,7)"));
    const qsizetype at = lines.indexOf("14:Ocena przyrostu wartości tonalnych");
    // at > 0 also means the heading is not the first line, so the line before it can be read.
    QVERIFY(at > 0);
    QCOMPARE(lines.at(at - 1), QString());
    // Everything after the heading is compared, so the assessment must end the printed report.
    QCOMPARE(lines.mid(at + 1),
             (QStringList{"", "26:pow. 40% 44:pow. 80%", "14:cel CMY 26:16 ±3 44:12,5 ±2",
                          "14:cel Black 26:18 ±3 44:14 ±2", "14:Cyan 26:w tolerancji 44:poza tolerancją",
                          "14:Magenta 26:w tolerancji 44:w tolerancji", "14:Yellow 26:- 44:poza tolerancją",
                          "14:Black 26:poza tolerancją 44:-", "14:rozrzut CMY 26:- (do 4) 44:5% (do 3)"}));
}

TISKAL_TEST_CLASS_APPLESS(tst_ReportToneSettings)
#include "tst_reporttonesettings.moc"
