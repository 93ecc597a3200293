/*
 * Checks the exact bytes historyCsv makes from measurements: a head line of column names, one
 * semicolon-separated line per measurement ending in CR LF, quotes only where a field needs them,
 * and value fields that show the number a text holds. Fixtures pass through stored first, so their
 * numbers match what the history reads back. Each test then compares a whole file, or one line
 * picked out by lineOf.
 */
#include "historyfixtures.h"

#include "history/historycsv.h"

#include <QTest>

using namespace tiskal;
using namespace tiskal::test;

namespace {

// As the history reads a measurement back: the numbers the texts show.
Measurement stored(Measurement measurement)
{
    // Parses each text with the Polish format, as the history does: "+18%" gets 18, and "-" gets
    // no number.
    for (MeasuredValue &value : measurement.values)
        value.number = shownNumber(value.text, NumberFormat::polish());
    return measurement;
}

QByteArray lineOf(const QByteArray &csv, int index)
{
    // Drops the three bytes that precede the head line, then splits on '\n', so index 0 is the
    // head line and 1 is the first measurement. Each line keeps its '\r', and an index past the
    // end gives an empty array.
    return csv.mid(3).split('\n').value(index);
}

} // namespace

class tst_HistoryCsv : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theFileIsWhatASpreadsheetExpects();
    void fieldsAreQuotedOnlyWhenTheyMust_data();
    void fieldsAreQuotedOnlyWhenTheyMust();
    void valuesAreNumbersWhereTheyWereRecordedAsNumbers_data();
    void valuesAreNumbersWhereTheyWereRecordedAsNumbers();
    void nothingToExportIsTheHeadLine();
};

void tst_HistoryCsv::theFileIsWhatASpreadsheetExpects()
{
    Measurement tone = stored(toneMeasurement("zlecenie; \"pilne\"\nstrona 2", utc(2024, 5, 17, 14, 3)));
    Measurement ink = stored(inkMeasurement("farby", utc(2024, 5, 16, 9, 30)));
    // The file shows save times in the zone given: 14:03 UTC on 17 May is 16:03 in Warsaw summer
    // time.
    const QByteArray csv = historyCsv({tone, ink}, QTimeZone("Europe/Warsaw"));

    // The six fixed columns come first, then every value name in order of first appearance, here
    // tone names before ink names. Each line leaves empty fields for the names it lacks, so the
    // tone line ends in six empty fields and the ink line has an empty data field and eight empty
    // tone fields. Texts that show a number become that number, "1,40" as "1,4". The description
    // with a semicolon, quotes and a newline is quoted, with its quotes doubled.
    const QByteArray expected =
        "\xEF\xBB\xBF"
        "zapisano;rodzaj;opis;data;maszyna;farba;Label5;txtC100in;lblC80pout;lblM80pout;lblY80pout;"
        "lblK80pout;"
        "lblCkon;tony/wzor;cmbkoldr;lblMM;lbl1M;lblprzCM;lblprzCY;lblprzMY\r\n"
        "2024-05-17 16:03:00;tony;\"zlecenie; \"\"pilne\"\"\nstrona "
        "2\";17.05.2024;Heidelberg;Huber;40;1,45;18;17;"
        "15;20;33;murray-davies;;;;;;\r\n"
        "2024-05-16 11:30:00;farby;farby;;Heidelberg;Siegwerk;;;;;;;;;CMY;1,4;1,6;78,6;80,1;-\r\n";
    QCOMPARE(csv, expected);
}

void tst_HistoryCsv::fieldsAreQuotedOnlyWhenTheyMust_data()
{
    QTest::addColumn<QString>("opis");
    QTest::addColumn<QByteArray>("field");

    // A comma is not the separator, so it needs no quotes.
    QTest::newRow("plain text stays bare") << "zlecenie 12, strona 3" << QByteArray("zlecenie 12, strona 3");
    QTest::newRow("Polish letters in UTF-8")
        << "żółta łąka" << QByteArray("\xC5\xBC\xC3\xB3\xC5\x82ta \xC5\x82\xC4\x85ka");
    QTest::newRow("a semicolon is quoted") << "a;b" << QByteArray("\"a;b\"");
    QTest::newRow("a quote is doubled inside quotes") << "ark \"OK\"" << QByteArray("\"ark \"\"OK\"\"\"");
    QTest::newRow("a carriage return is quoted") << "a\rb" << QByteArray("\"a\rb\"");
    // An empty description leaves nothing between its semicolons, like the empty data field next
    // to it.
    QTest::newRow("an empty description is an empty field") << "" << QByteArray();
}

void tst_HistoryCsv::fieldsAreQuotedOnlyWhenTheyMust()
{
    QFETCH(QString, opis);
    QFETCH(QByteArray, field);
    const QByteArray csv = historyCsv({stored(inkMeasurement(opis, utc(2024, 1, 1)))}, QTimeZone::utc());
    const QByteArray line = lineOf(csv, 1);
    // utc(2024, 1, 1) is noon and the zone is UTC, so the line must begin with that time and the
    // ink kind name.
    QVERIFY2(line.startsWith("2024-01-01 12:00:00;farby;" + field + ";;Heidelberg;"), line.constData());
}

void tst_HistoryCsv::valuesAreNumbersWhereTheyWereRecordedAsNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("field");

    QTest::newRow("an increase loses its sign and percent") << "+18%" << QByteArray("18");
    QTest::newRow("a negative one keeps its minus") << "-3%" << QByteArray("-3");
    // The sign of a zero is not kept.
    QTest::newRow("a shown -0% is 0") << "-0%" << QByteArray("0");
    QTest::newRow("a decimal comma stays a comma") << "78,6%" << QByteArray("78,6");
    QTest::newRow("a density") << "0,05" << QByteArray("0,05");
    // Texts that hold no single number are written as they stand.
    QTest::newRow("no value stays \"-\"") << "-" << QByteArray("-");
    QTest::newRow("a text of three numbers stays text")
        << "56,1  -34,9  -52,5" << QByteArray("56,1  -34,9  -52,5");
}

void tst_HistoryCsv::valuesAreNumbersWhereTheyWereRecordedAsNumbers()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, field);
    Measurement measurement;
    measurement.saved = utc(2024, 1, 1);
    measurement.add(QStringLiteral("lblC40pout"), text);
    const QByteArray csv = historyCsv({stored(measurement)}, QTimeZone::utc());
    // A default Measurement is written with the tone kind name and four empty job fields, and
    // lblC40pout is its only value column. The '\r' stays because lineOf splits on '\n' alone.
    QCOMPARE(lineOf(csv, 1), "2024-01-01 12:00:00;tony;;;;;" + field + '\r');
}

void tst_HistoryCsv::nothingToExportIsTheHeadLine()
{
    // With no measurements there are no value names, so the head line has just the six fixed
    // columns; the zone argument is left to its default.
    QCOMPARE(historyCsv({}), QByteArray("\xEF\xBB\xBFzapisano;rodzaj;opis;data;maszyna;farba\r\n"));
}

TISKAL_TEST_CLASS_APPLESS(tst_HistoryCsv)
#include "tst_historycsv.moc"
