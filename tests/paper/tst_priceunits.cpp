// The paper window's price units and the scan's price units are two types of one program; both
// headers in one translation unit keep them from sharing a name again, which the linker would
// not report.
#include "measures/scan.h"
#include "paper/paperprice.h"

#include <QTest>

using namespace tiskal;

class tst_PriceUnits : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachSubsystemPricesInItsOwnUnits();
};

void tst_PriceUnits::eachSubsystemPricesInItsOwnUnits()
{
    const NumberFormat polish = NumberFormat::polish();
    const PriceInput paper{QStringLiteral("2"), PriceUnit::Sheet, false, 22.0,
                           QStringLiteral("3"), QString()};
    QCOMPARE(obliczCene(paper, polish), QStringLiteral("6,00"));

    const ScanInput scan{QStringLiteral("100"),
                         QStringLiteral("10"),
                         QStringLiteral("300"),
                         QStringLiteral("CMYK"),
                         QStringLiteral("2"),
                         ScanPriceUnit::SquareCentimetre,
                         false,
                         22.0};
    QCOMPARE(obliczSkan(scan, polish).lblCena, QStringLiteral("20,00 zł"));
}

TISKAL_TEST_CLASS_APPLESS(tst_PriceUnits)
#include "tst_priceunits.moc"
