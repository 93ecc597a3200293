/*
 * Checks the paper price calculation. price_data builds rows of inputs: the unit price text, the
 * chosen price unit, the VAT switch, the VAT rate, the sheet count text and the mass text, each
 * with the displayed result. price packs each row into a PriceInput and compares what obliczCene
 * formats with NumberFormat::polish(). Texts use a decimal comma, and a dash is the expected
 * result wherever no price can be given. unitCaptions pins the listed captions and their order.
 */
#include "paper/paperprice.h"

#include <QTest>

#include <cmath>

using namespace tiskal;

// Registers std::optional<PriceUnit> with the meta-type system so it can be a QTest column read by
// QFETCH; an empty optional means no unit is chosen.
Q_DECLARE_METATYPE(std::optional<PriceUnit>)

class tst_PaperPrice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void unitCaptions();
    void price_data();
    void price();
};

void tst_PaperPrice::unitCaptions()
{
    // Comparing whole lists checks the order of the captions as well as their texts.
    QCOMPARE(priceUnitCaptions(),
             (QStringList{QStringLiteral("1000 ark."), QStringLiteral("500 ark."), QStringLiteral("250 ark."),
                          QStringLiteral("1 ark."), QStringLiteral("1 kg")}));
}

void tst_PaperPrice::price_data()
{
    QTest::addColumn<QString>("cena");
    QTest::addColumn<std::optional<PriceUnit>>("unit");
    QTest::addColumn<bool>("vat");
    QTest::addColumn<double>("rate"); // NaN: the paper VAT rate is unknown
    QTest::addColumn<QString>("ilosc");
    QTest::addColumn<QString>("masa");
    QTest::addColumn<QString>("expected");

    using U = std::optional<PriceUnit>;
    const U per1000 = PriceUnit::Sheets1000;
    // std::nan("") marks an unknown rate in the double column; price turns it into an empty
    // optional, so no row can pass NaN as a real rate.
    const double unknown = std::nan("");

    QTest::newRow("an empty unit price gives no price") << "" << per1000 << false << 22.0 << "1000"
                                                        << ""
                                                        << "-";
    // 240 per 1000 sheets × 1002,1 sheets / 1000 = 240,504, shown with two decimals as 240,50.
    QTest::newRow("1002,1 sheets at 240 zł per 1000 cost 240,50")
        << "240" << per1000 << false << 22.0 << "1002,1"
        << ""
        << "240,50";
    // The gross price builds on that: 240,50 × 1,22 = 293,41.
    QTest::newRow("with 22% VAT they cost 293,41") << "240" << per1000 << true << 22.0 << "1002,1"
                                                   << ""
                                                   << "293,41";
    // 1000 sheets at 10 per 500 are 2 units, so 20,00; the next row at 10 per 250 gives 4 units,
    // 40,00.
    QTest::newRow("per 500 sheets") << "10" << U(PriceUnit::Sheets500) << false << 22.0 << "1000"
                                    << ""
                                    << "20,00";
    QTest::newRow("per 250 sheets") << "10" << U(PriceUnit::Sheets250) << false << 22.0 << "1000"
                                    << ""
                                    << "40,00";
    QTest::newRow("per sheet") << "0,05" << U(PriceUnit::Sheet) << false << 22.0 << "1000"
                               << ""
                               << "50,00";
    // 3 × 4,9896 kg = 14,9688, rounded to 14,97; for the kilogram unit the mass text is used, and
    // a dash in the sheet count does not matter, as a later row shows.
    QTest::newRow("per kilogram 4,9896 kg at 3 zł cost 14,97")
        << "3" << U(PriceUnit::Kilogram) << false << 22.0 << ""
        << "4,9896"
        << "14,97";
    QTest::newRow("a unit price of zero costs 0,00") << "0" << per1000 << false << 22.0 << "1000"
                                                     << ""
                                                     << "0,00";
    QTest::newRow("a negative unit price gives no price") << "-240" << per1000 << false << 22.0 << "1000"
                                                          << ""
                                                          << "-";
    QTest::newRow("a unit price that is no number gives no price")
        << "24o" << per1000 << false << 22.0 << "1000"
        << ""
        << "-";
    QTest::newRow("a dash for sheets gives no price per sheets") << "240" << per1000 << false << 22.0 << "-"
                                                                 << "5"
                                                                 << "-";
    QTest::newRow("a dash for sheets still prices per kilogram")
        << "3" << U(PriceUnit::Kilogram) << false << 22.0 << "-"
        << "4,9896"
        << "14,97";
    QTest::newRow("a dash for the mass gives no price per kilogram")
        << "3" << U(PriceUnit::Kilogram) << false << 22.0 << "1000"
        << "-"
        << "-";
    QTest::newRow("a negative sheet count gives no price") << "4" << per1000 << false << 22.0 << "-1000"
                                                           << ""
                                                           << "-";
    // 4 per 1000 × −1 sheet = −0,004 would display as zero, yet the row expects a dash, so a
    // negative result is refused even when rounding hides its sign; "-0" sheets still give 0,00.
    QTest::newRow("a negative price that rounds to zero gives no price either")
        << "4" << per1000 << false << 22.0 << "-1"
        << ""
        << "-";
    QTest::newRow("with VAT, a negative price that rounds to zero gives no price")
        << "4" << per1000 << true << 22.0 << "-1"
        << ""
        << "-";
    QTest::newRow("minus zero sheets cost 0,00") << "4" << per1000 << false << 22.0 << "-0"
                                                 << ""
                                                 << "0,00";
    QTest::newRow("no unit selected gives no price") << "4" << U() << false << 22.0 << "1000"
                                                     << ""
                                                     << "-";
    // The net 0,125 displays as 0,13, and 0,13 × 1,22 = 0,1586 gives 0,16, while 0,125 × 1,22 =
    // 0,1525 would give 0,15, so VAT is applied to the rounded net.
    QTest::newRow("VAT is added to the net price as displayed")
        << "0,125" << U(PriceUnit::Sheet) << true << 22.0 << "1"
        << ""
        << "0,16";
    QTest::newRow("an unknown VAT rate gives no gross price") << "240" << per1000 << true << unknown << "1000"
                                                              << ""
                                                              << "-";
    QTest::newRow("an unknown VAT rate does not matter without VAT")
        << "240" << per1000 << false << unknown << "1000"
        << ""
        << "240,00";
    // A rate of −150 % gives 10 × (1 − 1,5) = −5, refused like any negative price.
    QTest::newRow("a VAT rate that makes the gross price negative gives no price")
        << "10" << per1000 << true << -150.0 << "1000"
        << ""
        << "-";
    // "1" followed by 308 zeros is 1e308 sheets, and 99999999 per sheet times that leaves the
    // double range; the expected dash shows such a result is refused.
    QTest::newRow("a price beyond the range of a double gives no price")
        << "99999999" << U(PriceUnit::Sheet) << false << 22.0 << QStringLiteral("1") + QString(308, u'0')
        << ""
        << "-";
}

void tst_PaperPrice::price()
{
    QFETCH(QString, cena);
    QFETCH(std::optional<PriceUnit>, unit);
    QFETCH(bool, vat);
    QFETCH(double, rate);
    QFETCH(QString, ilosc);
    QFETCH(QString, masa);
    QFETCH(QString, expected);

    // Fields go in PriceInput order: unit price, unit, VAT switch, the optional rate (empty for
    // the NaN marker), sheet count text, mass text.
    const PriceInput input{cena,  unit, vat, std::isnan(rate) ? std::nullopt : std::optional<double>(rate),
                           ilosc, masa};
    QCOMPARE(obliczCene(input, NumberFormat::polish()), expected);
}

TISKAL_TEST_CLASS_APPLESS(tst_PaperPrice)
#include "tst_paperprice.moc"
