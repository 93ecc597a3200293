/*
 * Qt test cases that fix how the tiskal number helpers read and write numbers. They cover strict
 * parsing under a given decimal and group separator pair, formatting through patterns with decimal
 * half-away-from-zero rounding, plain text with 15 significant digits, rounding to 32- and 16-bit
 * integers with ties going to even, and choosing a locale. Most checks are data-driven: each
 * *_data slot declares columns and rows, and QtTest runs the slot of the same name once per row,
 * reading the row through QFETCH. Most slots share the fixture's comma format, while the locale
 * tests build their own. Any value whose shown digits would leave the double range must come out
 * as the no-value text "-".
 */
#include "shell/numbers.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace tiskal;

// Fixture with no state besides the shared comma format, which the QtTest runner passes to the
// helpers in the slots that use it.
class tst_Numbers : public QObject
{
    Q_OBJECT

private:
    // The comma and the space of the examples; Polish proper groups with a no-break space.
    const NumberFormat comma{QStringLiteral(","), QStringLiteral(" ")};

private Q_SLOTS:
    // QtTest pairs each slot with the X_data slot of the same name, so renaming one of a pair
    // without the other stops its rows from being fed in.
    void parse_data();
    void parse();
    void parseFollowsTheSeparatorPair();
    void patterns_data();
    void patterns();
    void roundingIsDecimal_data();
    void roundingIsDecimal();
    void plainText_data();
    void plainText();
    void wholeNumbers_data();
    void wholeNumbers();
    void wholePartGoesDown();
    void localeFallsBackToPolish();
    void defaultTextsFollowAPointLocale();
    void shownTextsReadBack_data();
    void shownTextsReadBack();
    void patternsBeyondTheLargestDouble_data();
    void patternsBeyondTheLargestDouble();
    void plainTextBeyondTheLargestDouble_data();
    void plainTextBeyondTheLargestDouble();
};

// The rows define the accepted grammar: at most one leading sign, digits, and at most one decimal
// separator on either side of the digits. At least one digit must be present. Blanks, group
// separators, exponents and the other locale's separator are all rejected.
void tst_Numbers::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("value");

    QTest::newRow("a decimal comma") << "1,5" << true << 1.5;
    QTest::newRow("a whole number") << "40" << true << 40.0;
    QTest::newRow("a minus sign") << "-5" << true << -5.0;
    QTest::newRow("a plus sign") << "+2,25" << true << 2.25;
    QTest::newRow("a trailing separator, as while typing 0,5") << "5," << true << 5.0;
    QTest::newRow("a leading separator") << ",5" << true << 0.5;
    QTest::newRow("zero") << "0" << true << 0.0;
    QTest::newRow("the empty text") << "" << false << 0.0;
    QTest::newRow("a lone hyphen, the no-value text") << "-" << false << 0.0;
    QTest::newRow("a lone plus") << "+" << false << 0.0;
    QTest::newRow("a separator alone") << "," << false << 0.0;
    QTest::newRow("a letter") << "a" << false << 0.0;
    QTest::newRow("a number with a letter") << "2a" << false << 0.0;
    QTest::newRow("a leading blank") << " 1" << false << 0.0;
    QTest::newRow("a trailing blank") << "1 " << false << 0.0;
    QTest::newRow("a group separator") << "1 234" << false << 0.0;
    QTest::newRow("a second separator") << "1,2,3" << false << 0.0;
    QTest::newRow("a decimal point under a comma locale") << "1.5" << false << 0.0;
    QTest::newRow("an exponent") << "1e3" << false << 0.0;
    QTest::newRow("two signs") << "--1" << false << 0.0;
    QTest::newRow("a sign after the digits") << "1-" << false << 0.0;
    // Four hundred nines lie far above the largest double, which has 309 digits, so the text must
    // be rejected rather than read as infinity.
    QTest::newRow("beyond the range of a double") << QString(400, u'9') << false << 0.0;
}

// Checks that parseNumber and isNumber agree on every row, so changing one of them alone makes the
// test fail.
void tst_Numbers::parse()
{
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(double, value);

    const std::optional<double> parsed = parseNumber(text, comma);
    QCOMPARE(parsed.has_value(), isNumber);
    QCOMPARE(tiskal::isNumber(text, comma), isNumber);
    // The value is compared only for numbers, because dereferencing an empty optional is
    // undefined.
    if (isNumber)
        QCOMPARE(*parsed, value);
}

// With "." as the decimal separator and "," as the group separator, "1,5" fails: the group
// separator is not accepted by parseNumber, as the "1 234" row shows for the comma format.
void tst_Numbers::parseFollowsTheSeparatorPair()
{
    const NumberFormat point{QStringLiteral("."), QStringLiteral(",")};
    QCOMPARE(parseNumber(u"1.5", point), 1.5);
    QVERIFY(!parseNumber(u"1,5", point));
}

// In patterns, "0" forces a digit and "#" allows one. "." marks the decimal place whatever the
// output separator is, and "," asks for digit groups in the format's group separator. A trailing
// literal such as " KB" is copied as it stands. "\%" is a literal percent sign, while a bare "%"
// multiplies the value by 100. ";" splits a positive section from a negative one, and a value that
// is not finite gives "-".
void tst_Numbers::patterns_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("0: 12,5 rounds half away from zero") << "0" << 12.5 << "13";
    QTest::newRow("0: 2,5 gives 3") << "0" << 2.5 << "3";
    QTest::newRow("0: -2,5 gives -3") << "0" << -2.5 << "-3";
    QTest::newRow("0.0: 80 gives 80,0") << "0.0" << 80.0 << "80,0";
    // Here -0.04 shows as "-0,0" even though it rounds to zero, yet -0.0 itself shows without a
    // minus, so the sign comes from a nonzero negative value before rounding.
    QTest::newRow("0.0: a small negative keeps its minus") << "0.0" << -0.04 << "-0,0";
    QTest::newRow("0.0: zero") << "0.0" << 0.0 << "0,0";
    QTest::newRow("0.0: negative zero is zero") << "0.0" << -0.0 << "0,0";
    QTest::newRow("0.00: 3,456 gives 3,46") << "0.00" << 3.456 << "3,46";
    QTest::newRow("0.00: below one gets a leading zero") << "0.00" << 0.5 << "0,50";
    QTest::newRow("0.0##: 0,3937 gives 0,394") << "0.0##" << 0.3937 << "0,394";
    QTest::newRow("0.0##: 2 gives 2,0") << "0.0##" << 2.0 << "2,0";
    QTest::newRow("0.0##: 152,4 keeps one decimal") << "0.0##" << 152.4 << "152,4";
    QTest::newRow("0.0###: 2,54 gives 2,54") << "0.0###" << 2.54 << "2,54";
    QTest::newRow("0.0###: 0,123456 gives 0,1235") << "0.0###" << 0.123456 << "0,1235";
    QTest::newRow("0.0###: 0,5 gives 0,5") << "0.0###" << 0.5 << "0,5";
    QTest::newRow("0.0###: 2 gives 2,0") << "0.0###" << 2.0 << "2,0";
    QTest::newRow("0.0###: no grouping of large numbers") << "0.0###" << 32834250.0113 << "32834250,0113";
    QTest::newRow("0.0####: 1,05 gives 1,05") << "0.0####" << 1.05 << "1,05";
    QTest::newRow("0.0####: 0,1234567 gives 0,12346") << "0.0####" << 0.1234567 << "0,12346";
    QTest::newRow("0.0####: 4,9896 stays") << "0.0####" << 4.9896 << "4,9896";
    QTest::newRow("##0 KB: 512,4 gives 512 KB") << "##0 KB" << 512.4 << "512 KB";
    // Because "##0" has no "," in it, 999.6 rounds to 1000 and is shown with all four digits and
    // no group separator.
    QTest::newRow("##0 KB: 999,6 gives 1000 KB") << "##0 KB" << 999.6 << "1000 KB";
    QTest::newRow("###0.00 MB: 1,5 gives 1,50 MB") << "###0.00 MB" << 1.5 << "1,50 MB";
    QTest::newRow("###0.00 MB: no grouping") << "###0.00 MB" << 12345.678 << "12345,68 MB";
    QTest::newRow("##,##0.00 zł: 1234,5 is grouped") << "##,##0.00 zł" << 1234.5 << "1 234,50 zł";
    QTest::newRow("##,##0.00 zł: millions get two groups")
        << "##,##0.00 zł" << 1234567.891 << "1 234 567,89 zł";
    QTest::newRow("##,##0.00 zł: under a thousand") << "##,##0.00 zł" << 118.95 << "118,95 zł";
    QTest::newRow("##,##0.00 zł: zero") << "##,##0.00 zł" << 0.0 << "0,00 zł";
    // The C++ literal "0\\%" is the pattern 0\%, whose percent sign is escaped, so 52.4 is not
    // scaled.
    QTest::newRow("0\\%: 52,4 gives 52% unscaled") << "0\\%" << 52.4 << "52%";
    QTest::newRow("0\\%: negative") << "0\\%" << -20.0 << "-20%";
    QTest::newRow("+0\\%;-0\\%: 12,2 gives +12%") << "+0\\%;-0\\%" << 12.2 << "+12%";
    QTest::newRow("+0\\%;-0\\%: -3,7 gives -4%") << "+0\\%;-0\\%" << -3.7 << "-4%";
    QTest::newRow("+0\\%;-0\\%: 0 gives +0%") << "+0\\%;-0\\%" << 0.0 << "+0%";
    // The section is chosen from the value before rounding: -0.2 takes the "-0\%" section and
    // shows "-0%", while 0 and 0.2 take the first section.
    QTest::newRow("+0\\%;-0\\%: -0,2 gives -0%") << "+0\\%;-0\\%" << -0.2 << "-0%";
    QTest::newRow("+0\\%;-0\\%: 0,2 gives +0%") << "+0\\%;-0\\%" << 0.2 << "+0%";
    QTest::newRow("0.0\\%: 12,34 gives 12,3%") << "0.0\\%" << 12.34 << "12,3%";
    QTest::newRow("0.0\\%: 0,5 gives 0,5%") << "0.0\\%" << 0.5 << "0,5%";
    // A bare "%" scales by 100, so 0.1234 becomes 12.34, which is shown with one decimal as
    // "12,3%".
    QTest::newRow("0.0%: 0,1234 gives 12,3%") << "0.0%" << 0.1234 << "12,3%";
    QTest::newRow("0.0%: 0,5 gives 50,0%") << "0.0%" << 0.5 << "50,0%";
    QTest::newRow("a value that is not finite has no text") << "0.00" << qInf() << "-";
}

void tst_Numbers::patterns()
{
    QFETCH(QString, pattern);
    QFETCH(double, value);
    QFETCH(QString, expected);

    QCOMPARE(formatPattern(value, pattern, comma), expected);
}

// These rows demand that rounding follow the shortest decimal form of the double rather than its
// exact binary value.
void tst_Numbers::roundingIsDecimal_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    // The binary doubles of these lie just below the half; the decimal the user typed does not.
    QTest::newRow("2,675 with two decimals gives 2,68") << "0.00" << 2.675 << "2,68";
    QTest::newRow("1,005 with two decimals gives 1,01") << "0.00" << 1.005 << "1,01";
    QTest::newRow("0,125 with two decimals gives 0,13") << "0.00" << 0.125 << "0,13";
    QTest::newRow("-1,005 rounds away from zero") << "0.00" << -1.005 << "-1,01";
    // A carry can add a digit in front: 9.96 rounds to 10.0.
    QTest::newRow("a carry into a new digit") << "0.0" << 9.96 << "10,0";
    QTest::newRow("a carry through the separator") << "0.00" << 99.995 << "100,00";
    QTest::newRow("a half at the first place of a tiny number") << "0.0" << 0.05 << "0,1";
    QTest::newRow("below half of the last place") << "0.0" << 0.049 << "0,0";
    QTest::newRow("far below the last place") << "0.00" << 1e-9 << "0,00";
    // 240.50 × 0.22 is 52.91, and adding 240.50 gives 293.41. Whatever binary error the sum
    // carries, the expected text is the decimal result.
    QTest::newRow("a price with VAT: 240,50 plus 22%") << "0.00" << 240.50 + 240.50 * 0.22 << "293,41";
}

void tst_Numbers::roundingIsDecimal()
{
    QFETCH(QString, pattern);
    QFETCH(double, value);
    QFETCH(QString, expected);

    QCOMPARE(formatPattern(value, pattern, comma), expected);
}

// Plain text has no pattern. It keeps up to 15 significant digits, drops trailing zeros and shows
// a lone zero for both zeros. It never groups digits, and it switches to an exponent with at least
// two exponent digits for very large or very small values.
void tst_Numbers::plainText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("forty") << 40.0 << "40";
    QTest::newRow("three and a half") << 3.5 << "3,5";
    QTest::newRow("a quarter has a leading zero") << 0.25 << "0,25";
    QTest::newRow("negative") << -2.5 << "-2,5";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("no grouping") << 1234567.0 << "1234567";
    QTest::newRow("15 significant digits") << 1.0 / 3.0 << "0,333333333333333";
    // 0.1 + 0.2 is 0.30000000000000004 as a double, which cut to 15 significant digits shows as
    // 0,3.
    QTest::newRow("binary noise disappears") << 0.1 + 0.2 << "0,3";
    QTest::newRow("fifteen digits before the separator") << 123456789012345.0 << "123456789012345";
    QTest::newRow("large values use an exponent") << 1e20 << "1E+20";
    QTest::newRow("tiny values use an exponent") << 1.5e-7 << "1,5E-07";
    QTest::newRow("small values stay plain") << 0.0001 << "0,0001";
}

void tst_Numbers::plainText()
{
    QFETCH(double, value);
    QFETCH(QString, expected);

    QCOMPARE(plainNumber(value, comma), expected);
}

// Here ties go to even, so 2.5 gives 2 and 3.5 gives 4, unlike the half-away-from-zero rounding of
// the pattern formatter.
void tst_Numbers::wholeNumbers_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("fits16");

    QTest::newRow("2,5 gives the even 2") << 2.5 << 2 << true;
    QTest::newRow("3,5 gives the even 4") << 3.5 << 4 << true;
    QTest::newRow("-2,5 gives -2") << -2.5 << -2 << true;
    QTest::newRow("297,4 gives 297") << 297.4 << 297 << true;
    QTest::newRow("299,6 gives 300") << 299.6 << 300 << true;
    QTest::newRow("the largest 16-bit value") << 32767.4 << 32767 << true;
    // The 16-bit check comes after rounding: 32767.5 rounds to the even 32768, which is past
    // 32767, so roundToInt16 gives nothing.
    QTest::newRow("past the 16-bit range") << 32767.5 << 32768 << false;
    QTest::newRow("the smallest 16-bit value") << -32768.0 << -32768 << true;
}

void tst_Numbers::wholeNumbers()
{
    QFETCH(double, value);
    QFETCH(int, expected);
    QFETCH(bool, fits16);

    QCOMPARE(roundToInt32(value), expected);
    QCOMPARE(roundToInt16(value).has_value(), fits16);
    if (fits16)
        QCOMPARE(int(*roundToInt16(value)), expected);
    // 3e9 exceeds the 32-bit maximum of 2147483647, and NaN has no integer, so both give an empty
    // optional.
    QVERIFY(!roundToInt32(3e9));
    QVERIFY(!roundToInt32(qQNaN()));
    // The same 2,5 shows as 3 but rounds to 2 for a computation.
    QCOMPARE(formatPattern(2.5, u"0", comma), QStringLiteral("3"));
}

// wholePart rounds toward negative infinity, so -2.3 gives -3 and not -2.
void tst_Numbers::wholePartGoesDown()
{
    QCOMPARE(wholePart(2.7), 2.0);
    QCOMPARE(wholePart(-2.3), -3.0);
    QCOMPARE(wholePart(5.0), 5.0);
}

// The C locale is swapped for Polish, while a real locale such as German is kept. The Polish
// format groups digits with a no-break space (U+00A0), not the plain space of the fixture's comma
// format.
void tst_Numbers::localeFallsBackToPolish()
{
    QCOMPARE(userLocale(QLocale::c()).language(), QLocale::Polish);
    QCOMPARE(userLocale(QLocale(QLocale::German)).language(), QLocale::German);
    QCOMPARE(NumberFormat::fromLocale(userLocale(QLocale::c())), NumberFormat::polish());
    QCOMPARE(formatPattern(1234.5, u"##,##0.00 zł", NumberFormat::polish()),
             QStringLiteral("1\u00a0234,50 zł"));
}

// For a point locale, the "." of a pattern still marks the decimal place and is written as ".".
// The "," of a pattern is written as the locale's "," group separator. Text formatted with the
// format also parses back with it.
void tst_Numbers::defaultTextsFollowAPointLocale()
{
    const NumberFormat english = NumberFormat::fromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString price = formatPattern(3.5, u"0.00", english);
    QCOMPARE(price, QStringLiteral("3.50"));
    QCOMPARE(parseNumber(price, english), 3.5);
    QCOMPARE(formatPattern(1234.5, u"##,##0.00 zł", english), QStringLiteral("1,234.50 zł"));
}

// parseShown must strip the given suffix and accept the format's group separator, which
// parseNumber rejects. A different suffix or the no-value text "-" gives nothing.
void tst_Numbers::shownTextsReadBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("value");

    QTest::newRow("a price with digit groups")
        << QString::fromUtf8("1\u00a0234,50 zł") << " zł" << true << 1234.5;
    QTest::newRow("a size in MB") << "33,99 MB"
                                  << " MB" << true << 33.99;
    QTest::newRow("a negative number") << "-3,50 zł"
                                       << " zł" << true << -3.5;
    QTest::newRow("no value") << "-"
                              << " zł" << false << 0.0;
    QTest::newRow("another suffix") << "54 KB"
                                    << " MB" << false << 0.0;
}

void tst_Numbers::shownTextsReadBack()
{
    QFETCH(QString, text);
    QFETCH(QString, suffix);
    QFETCH(bool, isNumber);
    QFETCH(double, value);

    const std::optional<double> shown = parseShown(text, suffix, NumberFormat::polish());
    QCOMPARE(shown.has_value(), isNumber);
    if (isNumber)
        QCOMPARE(*shown, value);
}

namespace {

constexpr double largest = std::numeric_limits<double>::max(); // 1.7976931348623157e308

// The largest whole number of 309 digits that 15 significant digits show within the range.
QString largestInRange()
{
    // 15 kept digits followed by 294 zeros make 309 digits, the same length as the largest double
    // but below it.
    return QStringLiteral("179769313486231") + QString(294, u'0');
}

} // namespace

// Rounded to 15 significant digits, the largest double and its neighbour below both become
// 1.79769313486232e308, which is above the range, so they must show "-". A bare "%" multiplies by
// 100, so largest/100 comes back to the largest double and largest/10 overflows. Both therefore
// show "-". 1.79769313486231e308 keeps its digits and stays in range.
void tst_Numbers::patternsBeyondTheLargestDouble_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    // Rounded to 15 digits these show 179769313486232 and 294 zeros, beyond the largest double.
    QTest::newRow("the largest double as a price") << "##,##0.00 zł" << largest << "-";
    QTest::newRow("the double just below it, as a product can give")
        << "0.00" << std::nextafter(largest, 0.0) << "-";
    QTest::newRow("the negative largest double") << "0" << -largest << "-";
    QTest::newRow("the negative largest in a section without sign") << "+0\\%;-0\\%" << -largest << "-";
    QTest::newRow("a bare % scaling a hundredth of it back up") << "0.0%" << largest / 100 << "-";
    QTest::newRow("a bare % scaling it beyond the range") << "0.0%" << largest / 10 << "-";
    QTest::newRow("the largest value that 15 digits keep in range")
        << "0" << 1.79769313486231e308 << largestInRange();
    QTest::newRow("the same value scaled by a bare %")
        << "0%" << 1.79769313486231e306 << largestInRange() + QStringLiteral("%");
}

void tst_Numbers::patternsBeyondTheLargestDouble()
{
    QFETCH(QString, pattern);
    QFETCH(double, value);
    QFETCH(QString, expected);

    const QString shown = formatPattern(value, pattern, comma);
    QCOMPARE(shown, expected);
    // What is shown reads back as a number, or is the text of no value.
    if (shown != noValue)
        QVERIFY(parseShown(shown, shown.endsWith(u'%') ? u"%" : u"", comma).has_value());
}

// Plain text follows the same rule: a value whose 15-digit form would round past the largest
// double shows "-".
void tst_Numbers::plainTextBeyondTheLargestDouble_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("the largest double would read 1,79769313486232E+308") << largest << "-";
    QTest::newRow("the negative largest double") << -largest << "-";
    QTest::newRow("the double just below it") << std::nextafter(largest, 0.0) << "-";
    QTest::newRow("the largest value that 15 digits keep in range")
        << 1.79769313486231e308 << "1,79769313486231E+308";
}

void tst_Numbers::plainTextBeyondTheLargestDouble()
{
    QFETCH(double, value);
    QFETCH(QString, expected);

    QCOMPARE(plainNumber(value, comma), expected);
}

// QTEST_APPLESS_MAIN builds a main that runs the fixture without creating an application object.
// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_APPLESS_MAIN(tst_Numbers)
#include "tst_numbers.moc"
