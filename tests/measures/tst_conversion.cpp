/*
 * Checks the length and ruling converter as a pure function: each row hands przelicz the edited
 * field, its text and the Polish number format, and compares the returned Conversion with its
 * expectations. The written helper flattens the written texts to "name=text" strings, and
 * redFields keeps the names of red backgrounds. Both keep the order in which przelicz returns its
 * entries, so every expected list also fixes that order. Length rows cover values, failed input
 * and the red marking of long texts; ruling rows cover values and check that no backgrounds come
 * back.
 */
#include "measures/conversion.h"

#include <QTest>

using namespace tiskal;

// Lets ConverterField travel in a QTest data column.
Q_DECLARE_METATYPE(ConverterField)

namespace {

// The texts written into the targets, keyed "cale", "punkty", ... for readable expectations.
QString fieldName(ConverterField field)
{
    switch (field) {
    case ConverterField::Mm:
        return QStringLiteral("mm");
    case ConverterField::Cm:
        return QStringLiteral("cm");
    case ConverterField::Cale:
        return QStringLiteral("cale");
    case ConverterField::Punkty:
        return QStringLiteral("punkty");
    case ConverterField::Lcm:
        return QStringLiteral("lcm");
    case ConverterField::Lcal:
        return QStringLiteral("lcal");
    case ConverterField::Stala:
        return QStringLiteral("stala");
    }
    // Reached only for a value outside the seven enumerators, and gives an empty name.
    return {};
}

// Joins each written text to its field name, so a text 0,1 in the Cm field becomes cm=0,1.
QStringList written(const Conversion &conversion)
{
    QStringList texts;
    for (const WrittenText &text : conversion.texts)
        texts << fieldName(text.field) + u'=' + text.text;
    return texts;
}

// Keeps only the names of red backgrounds; white ones drop out, so an all-white conversion gives
// an empty list.
QStringList redFields(const Conversion &conversion)
{
    QStringList red;
    for (const FieldBackground &background : conversion.backgrounds) {
        if (background.background == Background::Red)
            red << fieldName(background.field);
    }
    return red;
}

// Shared by all tests; its comma separator is the one the expected texts are written with.
const NumberFormat polish = NumberFormat::polish();

} // namespace

class tst_Conversion : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lengths_data();
    void lengths();
    void longLengthsTurnRed_data();
    void longLengthsTurnRed();
    void lengthBackgroundsComeInTheirOrder();
    void rulings_data();
    void rulings();
};

void tst_Conversion::lengths_data()
{
    QTest::addColumn<ConverterField>("edited");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");

    // 1 mm gives 2,6596 points, which matches 1/0,376 to four decimals, and 0,1 cm.
    QTest::newRow("1 mm") << ConverterField::Mm << "1"
                          << QStringList{"cale=0,0394", "punkty=2,6596", "cm=0,1"};
    QTest::newRow("1 inch") << ConverterField::Cale << "1"
                            << QStringList{"cm=2,54", "punkty=67,5532", "mm=25,4"};
    QTest::newRow("100 points") << ConverterField::Punkty << "100"
                                << QStringList{"cale=1,4803", "cm=3,76", "mm=37,6"};
    // 10 cm is 3,93700787... inches, written as 3,937, while the whole 100 mm keeps a trailing ,0.
    QTest::newRow("10 cm keeps one decimal on whole millimetres")
        << ConverterField::Cm << "10" << QStringList{"cale=3,937", "punkty=265,9574", "mm=100,0"};
    QTest::newRow("a negative length converts like a positive one")
        << ConverterField::Mm << "-1" << QStringList{"cale=-0,0394", "punkty=-2,6596", "cm=-0,1"};
    QTest::newRow("a decimal comma is read")
        << ConverterField::Cm << "2,54" << QStringList{"cale=1,0", "punkty=67,5532", "mm=25,4"};
    // 1000000 × 2,659574469 = 2659574,469, whereas 1000000 / 0,376 would end in ,468, so this row
    // pins the factor przelicz uses.
    QTest::newRow("the points factor is the rounded constant, not 1/0,376")
        << ConverterField::Mm << "1000000"
        << QStringList{"cale=39370,0787", "punkty=2659574,469", "cm=100000,0"};
    // Failed input writes empty texts to the three other fields instead of leaving their old
    // values in place.
    QTest::newRow("an empty field empties the other three")
        << ConverterField::Mm << "" << QStringList{"cale=", "punkty=", "cm="};
    QTest::newRow("letters empty the other three")
        << ConverterField::Punkty << "abc" << QStringList{"cale=", "cm=", "mm="};
    QTest::newRow("a lone separator is no number")
        << ConverterField::Cale << "," << QStringList{"cm=", "punkty=", "mm="};
    // 5 × 10^306 inches in points leaves the range of a double, in millimetres not: the points
    // keep the working value, the centimetres just written.
    const QString huge = u'5' + QString(306, u'0');
    // 5 × 10^306 × 2,54 = 1,27 × 10^307 cm and × 25,4 = 1,27 × 10^308 mm, both still below the
    // double maximum of about 1,8 × 10^308.
    const QString hugeCm = QStringLiteral("127") + QString(305, u'0') + QStringLiteral(",0");
    const QString hugeMm = QStringLiteral("127") + QString(306, u'0') + QStringLiteral(",0");
    QTest::newRow("an overflow writes the working value as it stands")
        << ConverterField::Cale << huge << QStringList{"cm=" + hugeCm, "punkty=" + hugeCm, "mm=" + hugeMm};
}

void tst_Conversion::lengths()
{
    QFETCH(ConverterField, edited);
    QFETCH(QString, text);
    QFETCH(QStringList, expected);

    // Only the written texts are compared here; backgrounds are checked by the tests that follow.
    QCOMPARE(written(przelicz(edited, text, polish)), expected);
}

void tst_Conversion::longLengthsTurnRed_data()
{
    QTest::addColumn<ConverterField>("edited");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("red");

    // 32834250,0113 has 13 characters and turns red, while 486050,315 (10 characters) and
    // 1234567,8 (9) stay white.
    QTest::newRow("12345678 mm: only the 13 characters of the points")
        << ConverterField::Mm << "12345678" << QStringList{"punkty"};
    QTest::newRow("1 mm: all white") << ConverterField::Mm << "1" << QStringList{};
    // The edited text has 11 characters and turns red; its converted values are short and stay
    // white.
    QTest::newRow("a long edited text turns its own field red")
        << ConverterField::Cm << "00000000001" << QStringList{"cm"};
    // The edited text is measured even when it does not parse, so its twelve characters turn it
    // red.
    QTest::newRow("no number: the empty texts are white, the edited text is measured")
        << ConverterField::Cale << "not a number" << QStringList{"cale"};
}

void tst_Conversion::longLengthsTurnRed()
{
    QFETCH(ConverterField, edited);
    QFETCH(QString, text);
    QFETCH(QStringList, red);

    QCOMPARE(redFields(przelicz(edited, text, polish)), red);
}

void tst_Conversion::lengthBackgroundsComeInTheirOrder()
{
    // 12345678 mm is the case whose points text exceeds the length limit.
    const Conversion conversion = przelicz(ConverterField::Mm, u"12345678", polish);
    QCOMPARE(written(conversion), (QStringList{"cale=486050,315", "punkty=32834250,0113", "cm=1234567,8"}));
    // The edited Mm field gets a background too, placed second after Cm, and Punkty comes last.
    const QList<FieldBackground> expected = {
        {ConverterField::Cm, Background::White},
        {ConverterField::Mm, Background::White},
        {ConverterField::Cale, Background::White},
        {ConverterField::Punkty, Background::Red},
    };
    QCOMPARE(conversion.backgrounds, expected);
}

void tst_Conversion::rulings_data()
{
    QTest::addColumn<ConverterField>("edited");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");

    // 60 × 2,54 = 152,4, and the period is 10 / 60 = 0,1667.
    QTest::newRow("60 lines per cm") << ConverterField::Lcm << "60"
                                     << QStringList{"lcal=152,4", "stala=0,1667"};
    QTest::newRow("150 lpi") << ConverterField::Lcal << "150" << QStringList{"lcm=59,055", "stala=0,1693"};
    // 10 / 0,2 = 50 and 25,4 / 0,2 = 127; both are whole numbers and so are written with ,0.
    QTest::newRow("a period of 0,2 mm")
        << ConverterField::Stala << "0,2" << QStringList{"lcm=50,0", "lcal=127,0"};
    // A zero ruling would be the divisor of the period; the expected 0,0 shows that no infinity is
    // written.
    QTest::newRow("0 lines per cm: the period keeps the working value 0")
        << ConverterField::Lcm << "0" << QStringList{"lcal=0,0", "stala=0,0"};
    QTest::newRow("0 lpi: the period keeps the working value 0")
        << ConverterField::Lcal << "0" << QStringList{"lcm=0,0", "stala=0,0"};
    // Here the zero is the divisor of both outputs, so both are emptied.
    QTest::newRow("a period of 0 fails every output")
        << ConverterField::Stala << "0" << QStringList{"lcm=", "lcal="};
    QTest::newRow("an empty ruling fails every output")
        << ConverterField::Lcm << "" << QStringList{"lcal=", "stala="};
    QTest::newRow("letters in the period fail every output")
        << ConverterField::Stala << "x" << QStringList{"lcm=", "lcal="};
    QTest::newRow("a negative ruling converts")
        << ConverterField::Lcal << "-150" << QStringList{"lcm=-59,055", "stala=-0,1693"};
}

void tst_Conversion::rulings()
{
    QFETCH(ConverterField, edited);
    QFETCH(QString, text);
    QFETCH(QStringList, expected);

    const Conversion conversion = przelicz(edited, text, polish);
    QCOMPARE(written(conversion), expected);
    // None of the ruling rows produces a background.
    QVERIFY(conversion.backgrounds.isEmpty());
}

TISKAL_TEST_CLASS_APPLESS(tst_Conversion)
#include "tst_conversion.moc"
