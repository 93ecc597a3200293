/*
 * Checks findNearestFormat, which reads a piece's two sides, and optionally bleed and gutter, as
 * text with the polish number format. It returns an Outcome together with a sheet series, an index
 * and a SheetFormat. In the rows, the result is the A sheet with the same index as the found B
 * sheet when that A sheet holds the piece, and otherwise the B sheet. Bad, missing or oversized
 * input gives BadPiece, NoNumber or TooLarge instead of Found, and message() gives a title and
 * text for the failure outcomes and none for Found.
 */
#include "formats/nearestformat.h"

#include <QTest>

using namespace tiskal;

// Registers both enums so they can serve as test-data columns.
Q_DECLARE_METATYPE(tiskal::NearestFormat::Outcome)
Q_DECLARE_METATYPE(tiskal::SheetSeriesName)

class tst_NearestFormat : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void search_data();
    void search();
    void searchWithBleedAndGutter_data();
    void searchWithBleedAndGutter();
    void messages();
};

void tst_NearestFormat::search_data()
{
    QTest::addColumn<QString>("pieceShort");
    QTest::addColumn<QString>("pieceLong");
    QTest::addColumn<bool>("grossA");
    QTest::addColumn<NearestFormat::Outcome>("outcome");
    QTest::addColumn<SheetSeriesName>("series");
    QTest::addColumn<int>("index");
    QTest::addColumn<SheetFormat>("sheet");

    const auto found = NearestFormat::Outcome::Found;
    const auto A = SheetSeriesName::A;
    const auto B = SheetSeriesName::B;
    // The row names give the B sheet found first; A4 has B4's index and holds 210 × 297 exactly,
    // so A4 is the result.
    QTest::newRow("an A4 piece: B4 found, A4 holds it exactly")
        << "210"
        << "297" << false << found << A << 4 << SheetFormat{210, 297};
    QTest::newRow("420 × 594: B2 found, A2 chosen")
        << "420"
        << "594" << false << found << A << 2 << SheetFormat{420, 594};
    // setGrossA(true) makes the same index give A2 as 430 × 610 instead of 420 × 594.
    QTest::newRow("420 × 594 with the untrimmed A series: A2 chosen")
        << "420"
        << "594" << true << found << A << 2 << SheetFormat{430, 610};
    QTest::newRow("594 × 840: B1 found, A1 holds it")
        << "594"
        << "840" << false << found << A << 1 << SheetFormat{594, 841};
    // A0 is 841 wide, less than 1000, so the B0 that was found stays.
    QTest::newRow("1000 × 1001: A0 is too narrow, B0 chosen")
        << "1000"
        << "1001" << false << found << B << 0 << SheetFormat{1000, 1400};
    // Each side is checked on its own: 300 fits A0's short side, but 1200 is longer than A0, so B0
    // stays.
    QTest::newRow("300 × 1200: the long side goes on to B0; A0 is too short")
        << "300"
        << "1200" << false << found << B << 0 << SheetFormat{1000, 1400};
    QTest::newRow("700 × 1000 is B1 itself") << "700"
                                             << "1000" << false << found << B << 1 << SheetFormat{700, 1000};
    QTest::newRow("a small piece takes A8") << "10"
                                            << "10" << false << found << A << 8 << SheetFormat{52, 74};
    // 210,5 is read as 210.5, which is wider than A4's 210, so B4 stays and A3 is not chosen.
    QTest::newRow("fractions are read with the decimal comma")
        << "210,5"
        << "297" << false << found << B << 4 << SheetFormat{250, 350};
    // 1001 is wider than B0's 1000, and in the next row 1500 is longer than its 1400, so no sheet
    // fits.
    QTest::newRow("1001 × 1100 is too wide for any sheet")
        << "1001"
        << "1100" << false << NearestFormat::Outcome::TooLarge << B << -1 << SheetFormat{};
    QTest::newRow("300 × 1500 is too long for any sheet")
        << "300"
        << "1500" << false << NearestFormat::Outcome::TooLarge << B << -1 << SheetFormat{};
    // Zero and negative sides give BadPiece, while an empty text gives NoNumber.
    QTest::newRow("a negative side is a bad piece")
        << "-210"
        << "297" << false << NearestFormat::Outcome::BadPiece << B << -1 << SheetFormat{};
    QTest::newRow("a side of 0 is a bad piece")
        << "0"
        << "297" << false << NearestFormat::Outcome::BadPiece << B << -1 << SheetFormat{};
    QTest::newRow("a label without a number ends the search")
        << ""
        << "297" << false << NearestFormat::Outcome::NoNumber << B << -1 << SheetFormat{};
}

void tst_NearestFormat::search()
{
    QFETCH(QString, pieceShort);
    QFETCH(QString, pieceLong);
    QFETCH(bool, grossA);
    QFETCH(NearestFormat::Outcome, outcome);
    QFETCH(SheetSeriesName, series);
    QFETCH(int, index);
    QFETCH(SheetFormat, sheet);

    // A fresh SheetSeries in each row, so setGrossA affects only that row.
    SheetSeries tables;
    tables.setGrossA(grossA);
    const NearestFormat result = findNearestFormat(pieceShort, pieceLong, tables, NumberFormat::polish());
    QCOMPARE(result.outcome, outcome);
    // Only Found rows go on to check series, index and sheet.
    if (outcome != NearestFormat::Outcome::Found)
        return;
    QCOMPARE(result.series, series);
    QCOMPARE(result.index, index);
    QCOMPARE(result.sheet, sheet);
}

void tst_NearestFormat::searchWithBleedAndGutter_data()
{
    QTest::addColumn<QString>("pieceShort");
    QTest::addColumn<QString>("pieceLong");
    QTest::addColumn<QString>("bleed");
    QTest::addColumn<QString>("gutter");
    QTest::addColumn<NearestFormat::Outcome>("outcome");
    QTest::addColumn<SheetFormat>("sheet");

    const auto found = NearestFormat::Outcome::Found;
    const auto silent = NearestFormat::Outcome::NoNumber;
    QTest::newRow("an A4 piece without bleed takes A4") << "210"
                                                        << "297"
                                                        << "0"
                                                        << "" << found << SheetFormat{210, 297};
    // Bleed is added to the piece before the search: even 1 mm takes it past A4's 210, so the
    // result is B4, 250 × 350.
    QTest::newRow("an A4 piece with 1 mm bleed needs B4") << "210"
                                                          << "297"
                                                          << "1"
                                                          << "" << found << SheetFormat{250, 350};
    QTest::newRow("an A5 piece with 2 mm bleed needs B5") << "148"
                                                          << "210"
                                                          << "2"
                                                          << "" << found << SheetFormat{175, 250};
    // With 3 mm of bleed and a 4 mm gutter, the 200 × 290 piece still fits within A4.
    QTest::newRow("200 × 290 with 3 mm bleed and a 4 mm gutter still takes A4")
        << "200"
        << "290"
        << "3"
        << "4" << found << SheetFormat{210, 297};
    // A 20 mm gutter leaves a 210 × 297 piece on A4 exactly, so a gutter is not added around a
    // single piece.
    QTest::newRow("a gutter alone does not count around one piece") << "210"
                                                                    << "297"
                                                                    << ""
                                                                    << "20" << found << SheetFormat{210, 297};
    // A gutter this large is still read and leaves the outcome to the 5000 × 5000 piece, which is
    // TooLarge on its own.
    QTest::newRow("a huge gutter does not make a piece too large for any sheet fit")
        << "5000"
        << "5000"
        << ""
        << "100000000000000000000000000000" << NearestFormat::Outcome::TooLarge << SheetFormat{};
    // 6 mm of bleed takes the 1000 side past B0's 1000.
    QTest::newRow("bleed can make a piece too large for any sheet")
        << "1000"
        << "1390"
        << "6"
        << "" << NearestFormat::Outcome::TooLarge << SheetFormat{};
    // A bleed that is not a number, like a negative gutter in the next row, gives NoNumber, the
    // outcome held in silent.
    QTest::newRow("a bleed that is no number ends the search") << "210"
                                                               << "297"
                                                               << "x"
                                                               << "" << silent << SheetFormat{};
    QTest::newRow("a negative gutter ends the search") << "210"
                                                       << "297"
                                                       << ""
                                                       << "-1" << silent << SheetFormat{};
}

void tst_NearestFormat::searchWithBleedAndGutter()
{
    QFETCH(QString, pieceShort);
    QFETCH(QString, pieceLong);
    QFETCH(QString, bleed);
    QFETCH(QString, gutter);
    QFETCH(NearestFormat::Outcome, outcome);
    QFETCH(SheetFormat, sheet);

    // Uses a default SheetSeries; bleed and gutter go in as the last two arguments.
    const NearestFormat result =
        findNearestFormat(pieceShort, pieceLong, SheetSeries(), NumberFormat::polish(), bleed, gutter);
    QCOMPARE(result.outcome, outcome);
    if (outcome == NearestFormat::Outcome::Found)
        QCOMPARE(result.sheet, sheet);
}

void tst_NearestFormat::messages()
{
    NearestFormat result;
    result.outcome = NearestFormat::Outcome::BadPiece;
    // The two failure outcomes each map to a fixed title and text, compared here as one
    // SearchMessage.
    QCOMPARE(result.message(),
             (SearchMessage{QStringLiteral("Coś nie gra"), QStringLiteral("Zły format użytku")}));
    result.outcome = NearestFormat::Outcome::TooLarge;
    QCOMPARE(result.message(),
             (SearchMessage{QStringLiteral("Przesadziłeś"),
                            QStringLiteral("No,no, z takim wielkim formatem to będziesz mieć kłopoty")}));
    // Found carries no message at all.
    result.outcome = NearestFormat::Outcome::Found;
    QCOMPARE(result.message(), std::nullopt);
}

TISKAL_TEST_CLASS_APPLESS(tst_NearestFormat)
#include "tst_nearestformat.moc"
