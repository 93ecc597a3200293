/*
 * Checks the scan size and price computation without widgets. obliczSkan takes a ScanInput that
 * holds texts for width, height, resolution, type and price, plus the price unit, the VAT checkbox
 * and an optional VAT rate. It returns the texts of the size and price labels. The data rows cover
 * the size, the net price per megabyte or per square centimetre, the VAT surcharge and each input
 * that yields no value, shown as -. bitsPerPixel is tested on its own for each type entry text.
 */
#include "measures/scan.h"

#include <QTest>

using namespace tiskal;

// Lets ScanPriceUnit travel in a QTest data column.
Q_DECLARE_METATYPE(ScanPriceUnit)

namespace {

const NumberFormat polish = NumberFormat::polish();
const QString nbsp(QChar(0x00A0));

// An A4 page, 210 × 297 at 300 ppi, priced at 3,5 per megabyte without VAT and with a 22% rate;
// the tests change single fields from here.
ScanInput a4(const QString &type = QStringLiteral("CMYK"))
{
    return {QStringLiteral("210"),
            QStringLiteral("297"),
            QStringLiteral("300"),
            type,
            QStringLiteral("3,5"),
            ScanPriceUnit::Megabyte,
            false,
            22.0};
}

} // namespace

class tst_Scan : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sizeAndPrice_data();
    void sizeAndPrice();
    void bitsComeFromTheEntryText_data();
    void bitsComeFromTheEntryText();
    void anUnreadVatRateGivesNoGrossPrice();
    void aVatRateBelowMinusHundredPercentGivesNoGrossPrice();
};

void tst_Scan::sizeAndPrice_data()
{
    QTest::addColumn<QStringList>("sizeTypeResolution"); // width, height, resolution, type
    QTest::addColumn<QString>("price");
    QTest::addColumn<ScanPriceUnit>("unit");
    QTest::addColumn<bool>("vat");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("cost");

    const QStringList a4 = {"210", "297", "300", "CMYK"};
    const auto mb = ScanPriceUnit::Megabyte;
    const auto cm2 = ScanPriceUnit::SquareCentimetre;

    // 210 × 297 mm at 300 ppi with 4 bytes per pixel is about 34,8 million bytes; ÷ 1024 ÷ 1000 =
    // 33,9868 MB, and × 3,5 = 118,95 zł.
    QTest::newRow("A4 at 300 ppi CMYK per Mb") << a4 << "3,5" << mb << false << "33,99 MB"
                                               << "118,95 zł";
    QTest::newRow("A4 per Mb with 22% VAT") << a4 << "3,5" << mb << true << "33,99 MB"
                                            << "145,12 zł";
    // Per cm² the price is 623,7 × 3,5 = 2182,95, grouped with a no-break space.
    QTest::newRow("A4 per cm² is grouped") << a4 << "3,5" << cm2 << false << "33,99 MB"
                                           << "2" + nbsp + "182,95 zł";
    // 2182,95 × 1,22 = 2663,20, so the grouped net text is read back as a number before VAT is
    // added.
    QTest::newRow("A4 per cm² with VAT reads the grouped price back")
        << a4 << "3,5" << cm2 << true << "33,99 MB"
        << "2" + nbsp + "663,20 zł";
    QTest::newRow("50 × 50 mm at 1 bit in whole kilobytes")
        << QStringList{"50", "50", "300", "1 bit/pixel"} << "3,5" << mb << false << "43 KB"
        << "0,15 zł";
    // 60 × 122,3 mm at 8 bits gives 999,66 KB, which is shown rounded as 1000 KB rather than in
    // MB; 0,99966 × 3,5 = 3,50 zł.
    QTest::newRow("999,66 KB stays in kilobytes and rounds to 1000 KB")
        << QStringList{"60", "122,3", "300", "Szarości"} << "3,5" << mb << false << "1000 KB"
        << "3,50 zł";
    QTest::newRow("RGB counts 24 bits")
        << QStringList{"100", "100", "300", "RGB"} << "1" << mb << false << "4,09 MB"
        << "4,09 zł";
    // 1 cm² × 1,0049 = 1,0049, shown as 1,00, and 1,00 × 1,22 = 1,22, whereas the unrounded 1,226
    // would give 1,23.
    QTest::newRow("VAT is added to the net price as shown, not as computed")
        << QStringList{"10", "10", "300", "CMYK"} << "1,0049" << cm2 << true << "54 KB"
        << "1,22 zł";
    QTest::newRow("zero width per Mb")
        << QStringList{"0", "297", "300", "CMYK"} << "3,5" << mb << false << "0,00 MB"
        << "0,00 zł";
    QTest::newRow("zero height per cm²")
        << QStringList{"210", "0", "300", "CMYK"} << "3,5" << cm2 << false << "0,00 MB"
        << "0,00 zł";
    // Type matching is exact, so the lower-case text counts 0 bits and the size is 0.
    QTest::newRow("an unknown type counts no bits")
        << QStringList{"210", "297", "300", "cmyk"} << "3,5" << mb << false << "0,00 MB"
        << "0,00 zł";
    QTest::newRow("an empty width shows nothing")
        << QStringList{"", "297", "300", "CMYK"} << "3,5" << mb << false << "-"
        << "-";
    QTest::newRow("letters in the resolution show nothing")
        << QStringList{"210", "297", "abc", "CMYK"} << "3,5" << mb << false << "-"
        << "-";
    QTest::newRow("a lone separator as height shows nothing")
        << QStringList{"210", ",", "300", "CMYK"} << "3,5" << mb << false << "-"
        << "-";
    // A single negative side makes the size negative, which shows nothing.
    QTest::newRow("a negative width shows nothing")
        << QStringList{"-10", "10", "300", "Szarości"} << "3,5" << mb << false << "-"
        << "-";
    // The two signs cancel: 118,11 px squared at 8 bits is 13950 bytes, or 14 KB, and per cm² 1 ×
    // 3,5 = 3,50 zł.
    QTest::newRow("a negative width and height give a positive size")
        << QStringList{"-10", "-10", "300", "Szarości"} << "3,5" << cm2 << false << "14 KB"
        << "3,50 zł";
    // The resolution enters squared, so its sign drops out; 0,0136 MB × 3,5 = 0,05 zł.
    QTest::newRow("a negative resolution is squared")
        << QStringList{"10", "10", "-300", "Szarości"} << "3,5" << mb << false << "14 KB"
        << "0,05 zł";
    // A resolution of 10^200, squared, goes beyond the double range.
    QTest::newRow("a size beyond a double shows nothing")
        << QStringList{"210", "297", u'1' + QString(200, u'0'), "CMYK"} << "3,5" << mb << false << "-"
        << "-";
    QTest::newRow("a negative price keeps the size") << a4 << "-3,5" << mb << false << "33,99 MB"
                                                     << "-";
    QTest::newRow("an empty price keeps the size") << a4 << "" << cm2 << true << "33,99 MB"
                                                   << "-";
    // Resolution 0 gives size 0, but the per-cm² price is -1 × 3,5 = -3,5, which shows nothing.
    QTest::newRow("a negative width per cm² gives a negative price, which is none")
        << QStringList{"-10", "10", "0", "CMYK"} << "3,5" << cm2 << false << "0,00 MB"
        << "-";
    // -0,001 cm² × 3,5 = -0,0035 would round to zero, yet it is still refused for its sign.
    QTest::newRow("a negative area below a grosz per cm² is no price either")
        << QStringList{"-0,01", "10", "0", "CMYK"} << "3,5" << cm2 << false << "0,00 MB"
        << "-";
    QTest::newRow("a negative width and height per cm² give a positive price")
        << QStringList{"-10", "-10", "300", "CMYK"} << "3,5" << cm2 << false << "54 KB"
        << "3,50 zł";
    // 10^307 × 33,99 goes beyond the double range, with or without the factor 1,22.
    QTest::newRow("a price beyond a double shows no price, also with VAT")
        << a4 << u'1' + QString(307, u'0') << mb << true << "33,99 MB"
        << "-";
}

void tst_Scan::sizeAndPrice()
{
    QFETCH(QStringList, sizeTypeResolution);
    QFETCH(QString, price);
    QFETCH(ScanPriceUnit, unit);
    QFETCH(bool, vat);
    QFETCH(QString, size);
    QFETCH(QString, cost);

    const ScanInput input{sizeTypeResolution.at(0),
                          sizeTypeResolution.at(1),
                          sizeTypeResolution.at(2),
                          sizeTypeResolution.at(3),
                          price,
                          unit,
                          vat,
                          22.0};
    QCOMPARE(obliczSkan(input, polish), (ScanResult{size, cost}));
}

void tst_Scan::bitsComeFromTheEntryText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("bits");

    QTest::newRow("1 bit/pixel") << "1 bit/pixel" << 1;
    QTest::newRow("2 bity/pixel") << "2 bity/pixel" << 2;
    QTest::newRow("4 bity/pixel") << "4 bity/pixel" << 4;
    QTest::newRow("Kreska") << "Kreska" << 1;
    QTest::newRow("Szarości") << "Szarości" << 8;
    QTest::newRow("RGB") << "RGB" << 24;
    QTest::newRow("CMYK") << "CMYK" << 32;
    // A trailing space is enough for no entry to match, which gives 0 bits.
    QTest::newRow("a text that is no entry") << "CMYK " << 0;
}

void tst_Scan::bitsComeFromTheEntryText()
{
    QFETCH(QString, text);
    QFETCH(int, bits);

    QCOMPARE(bitsPerPixel(text), bits);
}

void tst_Scan::anUnreadVatRateGivesNoGrossPrice()
{
    ScanInput input = a4();
    input.chkvat = true;
    // With the rate unset no gross price can be formed, while the size is still shown.
    input.vatNaswietl.reset();
    QCOMPARE(obliczSkan(input, polish), (ScanResult{QStringLiteral("33,99 MB"), noValue}));
    input.vatNaswietl = 8.0;
    // 118,95 × 1,08 = 128,47.
    QCOMPARE(obliczSkan(input, polish).lblCena, QStringLiteral("128,47 zł"));
}

void tst_Scan::aVatRateBelowMinusHundredPercentGivesNoGrossPrice()
{
    ScanInput input = a4();
    input.chkvat = true;
    input.vatNaswietl = -150.0; // only a hand-edited settings file holds such a rate
    QCOMPARE(obliczSkan(input, polish), (ScanResult{QStringLiteral("33,99 MB"), noValue}));
    input.vatNaswietl = -100.0;
    // At exactly -100% the gross price is 118,95 × 0 = 0,00 zł.
    QCOMPARE(obliczSkan(input, polish).lblCena, QStringLiteral("0,00 zł"));
}

TISKAL_TEST_CLASS_APPLESS(tst_Scan)
#include "tst_scan.moc"
