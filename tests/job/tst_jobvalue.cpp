/*
 * Checks the shared rules for reading the job's entries. It rounds a quantity up to whole sheets,
 * and reads a typed text under an EntryRule: whole, positive or non-negative, with bounds and an
 * optional empty-as-zero. Each entries row runs readEntry and then shownValue with the "0.0"
 * pattern. An empty entry shows "", an invalid one "-", and a valid one its value to one decimal.
 */
#include "job/jobvalue.h"

#include <QTest>

using namespace tiskal;

// EntryRule is a column of the data table, so it must be a metatype.
Q_DECLARE_METATYPE(tiskal::EntryRule)

namespace {

const NumberFormat polish = NumberFormat::polish();

} // namespace

class tst_JobValue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wholeSheets_data();
    void wholeSheets();
    void entries_data();
    void entries();
};

void tst_JobValue::wholeSheets_data()
{
    QTest::addColumn<double>("quantity");
    QTest::addColumn<double>("sheets");
    QTest::newRow("nothing needs no sheet") << 0.0 << 0.0;
    // Any part of a sheet needs a whole sheet, even 1e-7 of one.
    QTest::newRow("a sliver of a sheet is a sheet") << 1e-7 << 1.0;
    QTest::newRow("a whole number stays") << 264.0 << 264.0;
    // In doubles this product need not be exactly 264. With the next rows, it shows that rounding
    // up ignores such a tiny excess but not a millionth.
    QTest::newRow("12 000 · 2,2 / 100 is 264") << 12000 * 2.2 / 100 << 264.0;
    QTest::newRow("a tenth above 264 is 265") << 264.1 << 265.0;
    QTest::newRow("a millionth above 264 is 265") << 264.000001 << 265.0;
    QTest::newRow("a large whole number stays") << 3e9 << 3e9;
}

void tst_JobValue::wholeSheets()
{
    QFETCH(double, quantity);
    QFETCH(double, sheets);
    QCOMPARE(tiskal::wholeSheets(quantity), sheets);
}

void tst_JobValue::entries_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<EntryRule>("rule");
    QTest::addColumn<QString>("shown"); // with "0.0"

    const EntryRule copies = wholeRule(1);
    const EntryRule colours = wholeRule(0, 8);
    const EntryRule makeReady = wholeRule(0, std::nullopt, true);
    QTest::newRow("a whole number") << "5000" << copies << "5000,0";
    QTest::newRow("a whole number written with a decimal") << "5000,0" << copies << "5000,0";
    QTest::newRow("a fraction is no whole number") << "2,5" << copies << "-";
    QTest::newRow("below the least") << "0" << copies << "-";
    // 2147483647 is the largest 32-bit int; one more is rejected rather than wrapped.
    QTest::newRow("the largest whole number") << "2147483647" << copies << "2147483647,0";
    QTest::newRow("beyond the largest whole number") << "2147483648" << copies << "-";
    QTest::newRow("the most colours") << "8" << colours << "8,0";
    QTest::newRow("beyond the most colours") << "9" << colours << "-";
    QTest::newRow("empty without a default of 0") << "" << copies << "";
    QTest::newRow("empty with a default of 0") << "" << makeReady << "0,0";
    // Negative zero is shown without its minus sign.
    QTest::newRow("minus zero is zero") << "-0" << makeReady << "0,0";
    QTest::newRow("positive: 0 is out") << "0" << positiveRule() << "-";
    // Shown to one decimal, 0,001 reads 0,0 even though it passed the positive check.
    QTest::newRow("positive: a little more is in") << "0,001" << positiveRule() << "0,0";
    QTest::newRow("not negative: 0 is in") << "0" << nonNegativeRule() << "0,0";
    QTest::newRow("not negative, up to 400: 400,5 is out") << "400,5" << nonNegativeRule(true, 400) << "-";
    QTest::newRow("a hyphen is no number") << "-" << nonNegativeRule(true) << "-";
}

void tst_JobValue::entries()
{
    QFETCH(QString, text);
    QFETCH(EntryRule, rule);
    QFETCH(QString, shown);
    QCOMPARE(shownValue(readEntry(text, rule, polish), u"0.0", polish), shown);
}

TISKAL_TEST_CLASS_APPLESS(tst_JobValue)
#include "tst_jobvalue.moc"
